// What the show ends on: one monster's card, or the list of several.

#include <algorithm>

#include "collection/RevealLayer.h"
#include "core/Common.h"
#include "core/ThumMons.h"
#include "core/ui/MonsterCard.h"
#include "core/ui/Share.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kBackdropTag = 50;
constexpr int kSavedTag = 55;
constexpr int kCardTag = 400;
constexpr int kListTag = 710;

constexpr int kThumbnailsInARow = 5;

/// What the card promises for a personality, in per cent. The fights have figures of their own.
struct Promise {
    Personality personality;
    int hp = 0;
    int attack = 0;
    int guard = 0;
    bool faster = false;
};

constexpr Promise kPromises[] = {
    {.personality = Personality::Airhead, .hp = 10},
    {.personality = Personality::Dark, .guard = 10},
    {.personality = Personality::Prankster, .attack = 10},
    {.personality = Personality::Cool, .attack = 30, .guard = -30},
    {.personality = Personality::Coward, .faster = true},
    {.personality = Personality::Eccentric, .hp = 50, .attack = 50},
    {.personality = Personality::Romantic, .guard = 50, .faster = true},
};

/// Rounded away from zero. A loss of nothing is not worth printing.
std::optional<int> bonus(int value, int percent) {
    // Adding 99 before the integer division rounds the amount up: 10 per cent of 45 gives 549 /
    // 100 = 5, not 4.
    const int amount = (value * std::abs(percent) + 99) / 100;
    // Only a loss can be dropped for being nothing. A promised gain on a value of 0 still returns
    // 0, and so gets printed.
    if (percent == 0 || (percent < 0 && amount == 0)) return std::nullopt;
    return percent < 0 ? -amount : amount;
}

ui::CardTraits traitsOf(const MonsterKind& kind, Personality personality) {
    // The table holds every personality that can be drawn.
    const Promise& promise = *std::ranges::find(kPromises, personality, &Promise::personality);
    // A lower speed number is the better one, so `faster` takes 1 off: 3 becomes 2. A speed of 1
    // stays as it is but is marked all the same. `smallPrint` goes by the order of the
    // `Personality` enum, so a personality inserted there can change which ones get it.
    return {.personality = personality,
            .hp = bonus(kind.hp, promise.hp),
            .attack = bonus(kind.attack, promise.attack),
            .guard = bonus(kind.guard, promise.guard),
            .speed = promise.faster && kind.speed > 1 ? kind.speed - 1 : kind.speed,
            .speedMarked = promise.faster,
            .smallPrint = personality >= Personality::Eccentric};
}

}  // namespace

void RevealLayer::downDetail() {
    // `openDoor` comes here only when `hired` holds exactly one monster, so `front()` exists.
    const auto& [kind, personality] = hired.front();
    ui::CardTraits traits = traitsOf(kind, personality);
    traits.captionColor = staging.personalityCaption;

    auto& backdrop = ui::backdrop(*this, {.z = 23, .tag = kBackdropTag});
    const auto card = ui::monsterCard(
        backdrop, kind, {.tag = kCardTag, .traits = traits, .nicknameCaptionX = staging.nicknameCaptionX});
    card.button(ui::kClose, ui::kCardClosePlace, [this] { closeModalBtn(); });
    Common::soundData(Sound::PageTurn);

    // Only a tall screen gets the share row. The place of the notice is worked out now and
    // captured by value, because `card` is a local that the button outlives.
    if (ui::isTall()) {
        ui::addShareRow(
            card, ui::kCardSharePlace, [this](ui::ShareApp app) { pushSNSBtn(app); },
            staging.canSave
                ? ui::button(ui::kSaveIcon,
                             [this, noticeAt = ui::cardNoticePlace(card)] { pushSaveButton(noticeAt); })
                : nullptr);
    }

    // The card starts hidden at 16 times its size, and its first action shows it. It shrinks into
    // place within 0.2 s, and the stamp follows a second later, 1.2 s after the start.
    card.node().setVisible(false);
    card.node().setScale(16);
    card.node().runAction(act::sequence({act::show(), act::scaleTo(0.2f, 1), act::delay(1), act::call([this] {
                                             setStamp({windowSize().width - 50, 140});
                                         })}));
}

void RevealLayer::getListView() {
    const auto popup = ui::Popup::framed(Frame::C, *this, {.z = 23, .tag = kListTag});
    Sprite& ribbon = popup.picture("ribbon6.png", {0, 100});
    for (int place = 0; place < std::ssize(hired); ++place) {
        // A monster without a thumbnail leaves its slot empty, as the position goes by `place` and
        // not by the pictures added so far.
        const auto thumbnail = ThumMons::create(hired[place].kind.monsterno);
        if (!thumbnail) continue;
        // Place 7 is the third in the second row: x = -80 + 40 × 2 = 0, y = -30. Two rows of five
        // hold ten, the most that `ScoutLayer` sells at once.
        const Point at{-80 + 40 * (place % kThumbnailsInARow), place < kThumbnailsInARow ? 40 : -30};
        popup.add(thumbnail, at).setScale(0.6f);
    }
    popup.ok({0, -80}, [this] { closeModalBtn(); });
    // The ribbon only lends its action queue to the wait.
    ribbon.runAction(
        act::sequence({act::delay(1.2f), act::call([this] { setStamp(ui::fromCentre(110, -60)); })}));
}

void RevealLayer::setStamp(Point at) {
    // z 24 puts the stamp over the card or the list, which both lie at z 23.
    Sprite& stamp = add(Sprite::create("gacha_saiyou.png"), {.at = at, .z = 24});
    stamp.setScale(4);
    stamp.runAction(act::scaleTo(0.1f, 1));
    Common::soundData(Sound::Pop);
}

void RevealLayer::pushSNSBtn(ui::ShareApp app) {
    // The share row belongs to the single monster's card, so the first entry is the one on show.
    ui::shareScreen(app, ui::kShareCatchLine + ("僱傭了[" + hired.front().kind.name + "]部下\n"));
}

void RevealLayer::pushSaveButton(Point noticeAt) {
    ui::savePicture(*this, kSavedTag, {}, noticeAt);
}

}  // namespace vexhold
