#include "castle/MonsterResume.h"

#include <algorithm>
#include <utility>

#include "castle/CutIn.h"
#include "castle/combat/Arithmetic.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/Random.h"
#include "core/ui/MonsterCard.h"
#include "core/ui/Ui.h"
#include "engine/widgets/ScrollView.h"

namespace vexhold {

using namespace engine;

namespace {

enum Tag { kStripTag = 351, kIconsTag, kCardTag, kDraggedTag = 410 };

constexpr int kButtonPriority = MonsterResume::kPriority - 1;
constexpr ui::Face kDismiss{"button10_1.png", "button10_2.png", ui::Pressed::Shifted};
/// On a short screen the hammer strip takes the top 50 points, and the card stands with its top edge under
/// it; the dismiss button stands a little higher on it, clear of the menu bar.
constexpr float kShortCardLift = 15;

/// A hammer gives the personality of its own number, except the one that draws an ordinary personality.
Personality personalityFrom(int itemno) {
    const bool byChance = itemno == code(Personality::Reroll);
    return static_cast<Personality>(byChance ? draw::below(code(Personality::Romantic)) + 1 : itemno);
}

/// How much `factor` adds to a value or takes from it, rounded away from 0; nothing when it changes nothing.
std::optional<int> bonus(int value, float factor) {
    // Whole tenths, because 1.2f - 1 is not 0.2f and would round some bonuses one too high.
    const float share = std::round((factor - 1) * 10) / 10;
    const auto amount = static_cast<int>(std::ceil(static_cast<float>(value) * std::abs(share)));
    if (share > 0) return amount;
    return amount != 0 ? std::optional(-amount) : std::nullopt;
}

bool isWordy(Personality personality) {
    return personality == Personality::Cool ||
           (personality >= Personality::Eccentric && personality <= Personality::Enlightened);
}

ui::CardTraits traitsOf(const MonsterKind& kind, Personality personality) {
    const combat::Temper temper = combat::temperOf(personality);
    return {.personality = personality,
            .hp = bonus(kind.hp, temper.hp),
            .attack = bonus(kind.attack, temper.attack),
            .guard = bonus(kind.guard, temper.guard),
            .speed = combat::withPersonality({.speed = kind.speed}, personality).speed,
            .speedMarked = personality == Personality::Coward || personality == Personality::Romantic,
            .smallPrint = isWordy(personality) || personality >= Personality::Stubborn,
            .bonusX = -30};
}

}  // namespace

MonsterResume::MonsterResume(int listNo, std::function<void()> onClose, std::function<void()> onDismiss)
    : listNo(listNo), onClose(std::move(onClose)), onDismiss(std::move(onDismiss)), page(add(make<Layer>())) {
    setTouchPriority(kPriority);
    showCard(false);
}

void MonsterResume::clearPage() {
    page.removeAllChildren();
    hammerIcons.clear();
    dragged = nullptr;
}

void MonsterResume::showCard(bool popIn) {
    clearPage();
    const OwnedMonster monster = DB::getMonsList(listNo).value_or(OwnedMonster{});
    const MonsterKind kind = DB::getMonsterDataZukan(monster.monsterno);
    const auto card = ui::monsterCard(
        page, kind,
        {.tag = kCardTag, .traits = traitsOf(kind, monster.personality), .shortLift = kShortCardLift});
    card.button(ui::kClose, ui::kCardClosePlace, onClose, kButtonPriority);
    card.button(kDismiss, {card.size().width / 2 - 50, ui::byHeight(-150, -140)}, onDismiss, kButtonPriority);
    if (popIn) {
        card.node().setScale(0.4f);
        card.node().runAction(act::sequence({act::scaleTo(0.2f, 1.2f), act::scaleTo(0.1f, 1)}));
    }
    addHammerStrip();
}

void MonsterResume::addHammerStrip() {
    const auto icons = make<Node>();
    icons->setTag(kIconsTag);
    for (const OwnedHammer& owned : DB::getMyHammerList(0)) {
        const auto icon = DB::getHammerData(owned.itemno).no != 0 ? Hammer::create(owned.itemno) : nullptr;
        if (!icon) continue;
        icon->itemno = owned.itemno;
        icon->index = static_cast<int>(hammerIcons.size());
        icon->listNo = listNo;
        icon->num = owned.num;
        icon->hammerNumView(true);
        icons->add(icon,
                   {.at = {8 + 54 * icon->index, 2}, .anchor = anchor::bottomLeft, .tag = owned.itemno});
        hammerIcons.push_back(icon);
    }
    icons->setContentSize({hammerIcons.size() < 7 ? 320 : 60 * hammerIcons.size() - 40, 60});

    const auto resumeScroll = ScrollView::create({320, 60}, ScrollView::Direction::Horizontal, icons);
    resumeScroll->setTouchPriority(kButtonPriority);
    // A short screen has no room above the card; the card stands lower instead.
    page.add(resumeScroll,
             {.at = {0, windowSize().height - ui::byHeight(80, 50)}, .z = 100, .tag = kStripTag});
}

const Node* MonsterResume::pressableAt(Point world) const {
    const auto hit =
        std::ranges::find_if(hammerIcons, [world](const auto& icon) { return icon->isHitAt(world); });
    return hit != hammerIcons.end() ? hit->get() : nullptr;
}

bool MonsterResume::onTouchBegan(const Touch& touch) {
    const auto hit =
        std::ranges::find_if(hammerIcons, [&](const auto& icon) { return icon->isHitAt(touch.location); });
    if (hit == hammerIcons.end()) return true;

    Hammer& icon = **hit;
    icon.setVisible(false);
    dragged = Hammer::create(icon.itemno);
    dragged->index = icon.index;
    dragged->itemno = icon.itemno;
    page.add(dragged, {.at = touch.location, .z = 101, .tag = kDraggedTag}).setScale(1.1f);
    return true;
}

void MonsterResume::onTouchMoved(const Touch& touch) {
    if (dragged) dragged->setPosition(touch.location);
}

void MonsterResume::onTouchEnded(const Touch&) {
    const auto hammer = std::exchange(dragged, nullptr);
    if (!hammer) return;
    hammer->removeFromParent();
    // On a short screen the drop line would cross the strip, and scrolling it must not count as a drop.
    const float dropLine =
        std::min(page.child(kCardTag)->position().y + 194, page.child(kStripTag)->position().y);
    if (hammer->position().y < dropLine) {
        Common::soundData(Sound::Select);
        hammerSelectArea(hammer->itemno);
    } else {
        hammerIcons[static_cast<std::size_t>(hammer->index)]->setVisible(true);
    }
}

void MonsterResume::hammerSelectArea(int itemno) {
    clearPage();
    const HammerKind hammer = DB::getHammerData(itemno);
    const auto effect = static_cast<Personality>(hammer.type);

    const auto popup = ui::Popup::plain(Frame::C, page, {.tag = kCardTag});
    popup.add(Hammer::create(itemno), {0, 50});
    popup.text(hammer.name, ui::bold(14, {200, 60, 0}), {0, 84});
    popup.text(ui::withLineBreaks(hammer.comment), ui::bold(12, kDimGrey), {0, 10});
    popup.text(Common::monsPersonalityDetail(effect),
               ui::bold(isWordy(effect) ? 12 : 14, kInfoBlue).boxed({208, 16}), {0, -30});
    popup.text("是否使用？", ui::bold(14, kInk), {0, -50});
    popup.button(
        ui::kYes.shifted(), {-50, -80}, [this, itemno] { pushHammerOKBtn(itemno); }, kButtonPriority);
    popup.button(
        ui::kNo.shifted(), {50, -80}, [this] { pushHammerNGBtn(); }, kButtonPriority);
}

void MonsterResume::pushHammerOKBtn(int itemno) {
    if (striking) return;
    Common::soundData(Sound::Select);
    const auto owned = DB::getMyHammerList(itemno);
    if (owned.empty() || owned.front().num < 1) {
        showCard(false);
        return;
    }
    {
        // The new personality and the hammer spent on it land together.
        const Deed deed;
        DB::setMonsPersonality(listNo, personalityFrom(itemno));
        DB::setHammerData(itemno, 1);
    }
    // The popup of the failed save covers the résumé, and the hammer does not strike.
    if (!Deed::lastLanded()) return;

    striking = true;
    CutIn{.picture = "hammer_cutin.png",
          .delay = 0.6f,
          .entrySeconds = 0.2f,
          .staySeconds = 0.6f,
          .onArrival = cutInSound}
        .playOn(*this, 1);
    after(2, [this] {
        striking = false;
        showCard(true);
    });
}

void MonsterResume::pushHammerNGBtn() {
    if (striking) return;
    Common::soundData(Sound::Back);
    showCard(false);
}

void MonsterResume::cutInSound() {
    Common::soundData(Sound::CutIn);
}

}  // namespace vexhold
