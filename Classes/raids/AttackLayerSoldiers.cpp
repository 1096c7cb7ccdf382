// The attack menu's soldier reserve, and buying soldiers for it.

#include <fmt/printf.h>

#include <algorithm>
#include <array>

#include "core/Common.h"
#include "core/GuardedWrite.h"
#include "core/Random.h"
#include "core/StatusSprite.h"
#include "core/ui/Cues.h"
#include "core/ui/HeroCard.h"
#include "core/ui/Ui.h"
#include "raids/AttackLayer.h"
#include "raids/SoldierStrip.h"

namespace vexhold {

using namespace engine;

struct AttackLayer::BuyBar {
    ui::Face face;
    HeroFilter filter;
    Attribute attribute;
};

namespace {

constexpr int kPrice = 10'000;
constexpr int kSoldiersBought = 20;
/// The one hero whose card links to a web page.
constexpr int kGuestHero = 51;

/// Only heroes that the player has met are for sale.
std::vector<EnemyKind> heroesForSale(HeroFilter filter) {
    const auto met = DB::getMyZukanList(ZukanType::Enemy, false);
    auto kinds = DB::getenemyFlagitious(pref::flagitious.get(), filter);
    std::erase_if(kinds, [&](const EnemyKind& kind) {
        return std::ranges::find(met, kind.enemyno, &ZukanEntry::itemno) == met.end();
    });
    return kinds;
}

/// Pays for the soldiers and enlists them, in one deed. None when the gold does not reach.
std::vector<int> buySoldiers(const std::vector<EnemyKind>& candidates) {
    const GuardedWrite guard(Guard::UserInfo);
    if (pref::point.get() < kPrice) return {};
    pref::point.add(-kPrice);
    std::vector<int> bought;
    for (int i = 0; i < kSoldiersBought; ++i) {
        const EnemyKind& kind = candidates[draw::below(static_cast<int>(candidates.size()))];
        DB::regBrainwashList(kind.enemyno, kind.hp);
        bought.push_back(kind.enemyno);
    }
    DB::delBrainwashOverList();
    return bought;
}

}  // namespace

Node& AttackLayer::makeBrainWashArea() {
    auto& strip = add(make<SoldierStrip>(SoldierStrip::Style{.nudge = 1, .tapSlack = 5},
                                         [this](const EnemyKind& kind) { pushDetail(kind); }),
                      {.tag = kStripTag});
    // Whatever lies under the strip, as the hidden king does, is not to be tapped through it.
    strip.setSwallowsTouches(true);
    strip.addTab("tab5.png", 270, [this] { pushTabBtn(); });
    strip.addTab("tab3.png", 70, [this] { pushTabBtn(); });
    stripShown = true;
    return strip;
}

void AttackLayer::pushTabBtn() {
    Common::soundData(Sound::Select);
    child(kStripTag)->runAction(act::moveBy(0.5f, {0, stripShown ? -80 : 80}));
    stripShown = !stripShown;
}

void AttackLayer::pushDetail(const EnemyKind& kind) {
    if (child(kDetailTag)) return;
    Common::soundData(Sound::Select);
    const auto card = ui::heroCard(ui::backdrop(*this, {.z = kDialogZ, .tag = kDetailTag}), kind, 16);
    // A soldier goes into battle twice as strong as the hero he was.
    card.text(ui::heroValues(kind, 2), ui::bold(14, kAlertRed), {0, -100});
    card.text("※能量上升中", ui::bold(14, kAlertRed), {0, -120});
    if (kind.enemyno == kGuestHero) {
        card.button(
            {"who.png"}, {card.size().width / 2 - 20, 50}, [] { PushTarvoBtn(); }, kPopupExtraPriority);
    }
    // Inside the frame's lower edge: any lower, it would lie on the menu bar.
    card.ok({0, -146}, [this] { pushModalCloseBtn(); });
}

void AttackLayer::pushModalCloseBtn() {
    Common::soundData(Sound::Select);
    removeChildByTag(kDetailTag);
}

void AttackLayer::PushTarvoBtn() {
    Common::soundData(Sound::Select);
    ui::openPage(WebPage::TarvoStore);
}

void AttackLayer::pushBrainWashMenuBtn() {
    static constexpr std::array kBars{
        BuyBar{{"titlebar21_1.png", "titlebar21_2.png"}, HeroFilter::Ranged, Attribute::Ranged},
        BuyBar{{"titlebar23_1.png", "titlebar23_2.png"}, HeroFilter::Melee, Attribute::Melee},
        BuyBar{{"titlebar22_1.png", "titlebar22_2.png"}, HeroFilter::Quick, Attribute::Quick},
    };
    Common::soundData(Sound::Select);
    if (showsLock(kBuyLevel, "惡名Lv50時\n洗腦者可以通過金幣來購買")) return;
    Node* subMenu = openSubMenu();
    if (!subMenu) return;
    subMenu->add(ui::label("圖鑑中顯示的洗腦者\n可以隨機購入20人", ui::regular(12, kAlertRed)),
                 {.at = ui::fromCentre(0, 120)});
    ui::Buttons bars;
    for (const BuyBar& bar : kBars)
        bars.push_back(ui::button(bar.face, [this, &bar] { pushBrainWashBtn(bar); }));
    ui::addColumn(*subMenu, bars, {.at = windowCentre(), .padding = 30});
}

void AttackLayer::pushBrainWashBtn(const BuyBar& bar) {
    Common::soundData(Sound::Select);
    const auto popup = ui::Popup::framed(Frame::C, *this, {.z = kDialogZ, .tag = kBuyTag});
    if (pref::point.get() < kPrice) {
        popup.text("購入洗腦者時\n需要10000金幣", ui::bold(20, kInk), {0, 60});
        popup.text("金幣（G）不足", ui::regular(16, kAlertRed), {0, 0});
        popup.goldHeld({0, -30}, [] { addPoint(); });
        popup.ok({0, -80}, [this] { pushBrainWashNGBtn(); });
        return;
    }
    popup.text("購買洗腦者", ui::bold(20, kAlertRed), {0, 70});
    popup.picture(fmt::sprintf("type_badge%d.png", code(bar.attribute)), {-60, 40});
    popup.text("類別", ui::bold(14, kInk), {-20, 40});
    popup.text("[20人]", ui::bold(16, kInk), {40, 40});
    popup.text("10000G", ui::bold(18, kRed), {0, 0});
    popup.text("使用金幣\n購買洗腦者嗎？", ui::bold(16, kInk), {0, -34});
    popup.yesNo(
        {0, -80}, [this, filter = bar.filter] { pushBrainWashOKBtn(filter); },
        [this] { pushBrainWashNGBtn(); }, ui::Pressed::Shifted);
}

void AttackLayer::pushBrainWashOKBtn(HeroFilter filter) {
    Common::soundData(Sound::Select);
    removeChildByTag(kBuyTag);
    const auto candidates = heroesForSale(filter);
    if (candidates.empty()) return showPurchase({});
    const std::vector<int> bought = buySoldiers(candidates);
    // A purchase that could not be saved is put back, and the failure's popup says so.
    if (bought.empty() || !Deed::lastLanded()) return;
    notifications::post(kMyStatus);
    showPurchase(bought);
}

void AttackLayer::showPurchase(const std::vector<int>& bought) {
    // Taller than the room between the bars of a short screen, it lies over them: the shade shows that they
    // are out of play.
    const auto popup = ui::Popup::framed(
        Frame::B,
        ui::backdrop(*this, {.z = 100, .tag = kBuyTag}, ui::isTall() ? ui::Shade::Clear : ui::Shade::Dark));
    popup.picture("ribbon5.png", {0, 150});
    if (bought.empty())
        popup.text("圖鑑中沒有這個類別的洗腦者\n沒有使用金幣", ui::regular(16, kInk), {0, 10});
    for (int i = 0; i < std::ssize(bought); ++i) {
        const auto thumb = ThumEnemy::create(bought[i]);
        if (!thumb) continue;
        popup.add(thumb, {-80 + 40 * (i % 5), 80 - 50 * (i / 5)}).setScale(0.6f);
        ui::showAfter(*thumb, 0.6f + 0.3f * static_cast<float>(i), {act::call(enemyGetSound)});
    }
    popup.ok({0, -120}, [this] { pushBrainWashNGBtn(); });
}

void AttackLayer::enemyGetSound() {
    Common::soundData(Sound::Pop);
}

void AttackLayer::pushBrainWashNGBtn() {
    Common::soundData(Sound::Back);
    removeChildByTag(kBuyTag);
}

void AttackLayer::addPoint() {
    Common::soundData(Sound::Select);
    nav::toGoldPurchase(GoldOrigin::Attack);
}

}  // namespace vexhold
