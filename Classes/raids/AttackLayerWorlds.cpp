// The attack menu's world war: how the player's world stands against each of the others.

#include <fmt/printf.h>

#include <algorithm>

#include "core/Common.h"
#include "core/Deed.h"
#include "core/ui/Ui.h"
#include "engine/widgets/ScrollView.h"
#include "raids/AttackLayer.h"
#include "raids/BattleWorldDummyLayer.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr float kRowHeight = 100;
// Longer lists make the content taller and bring up the scroll hint.
constexpr int kRowsInView = 3;

// The two sets of results that the server sends.
constexpr int kTotalResults = 0;
constexpr int kCurrentResults = 1;

/// The server may know a world that we have no flag for.
void addFlag(Node& parent, int worldno, Point at, float scale = 1) {
    const std::string flag = fmt::sprintf("flag1_%d.png", worldno);
    if (pictures::exists(flag)) parent.add(Sprite::create(flag), {.at = at}).setScale(scale);
}

// Draws one pairing, with the player's world on the left and its rival on the right. `score`
// supplies both flags and the share from which the meter and the percentages come.
Ref<Sprite> worldCard(const WorldScore& score) {
    auto card = Sprite::create("button_battle.png");
    const Point centre = card->contentSize().centre();
    card->add(Sprite::create("vs.png"), {.at = centre + Point{0, 14}});
    addFlag(*card, score.myworldno, {70, centre.y + 14});
    addFlag(*card, score.otherworldno, {230, centre.y + 14});

    const auto addMeter = [&](Color color, float fraction) {
        // Anchored at its left end, the meter shrinks towards the left when its width is scaled.
        Sprite& meter =
            card->add(Sprite::create("meter_world.png"), {.at = {12, centre.y - 24}, .anchor = anchor::left});
        meter.setColor(color);
        meter.setScaleX(fraction);
    };
    const raid::WinShare share = raid::ownShare(score);
    // The full blue bar goes down first and the red one over it. At a fraction of 0.6 red covers
    // the left 60% and blue shows through on the remaining 40%, so swapping the two calls would
    // hide the red.
    addMeter(kInfoBlue, 1);
    addMeter(kRustRed, share.fraction);
    ui::addCaption(*card, fmt::sprintf("%d%%", share.percent), ui::bold(16), {-100, -24});
    // Taken from the rounded left figure rather than worked out afresh, so the two always add up
    // to 100.
    ui::addCaption(*card, fmt::sprintf("%d%%", 100 - share.percent), ui::bold(16), {100, -24});
    return card;
}

}  // namespace

void AttackLayer::pushWorldBattleMenuBtn() {
    Common::soundData(Sound::Select);
    if (showsLock(kWorldLevel, "惡名Lv100還沒有達成\n說去挑戰世界還未免為時過早")) return;
    // The totals decide whether there is a war to show, as the page builds its list from them
    // under either tab.
    if (DB::getWorldBattleResult(Common::getWorldno(), kTotalResults).empty()) {
        return showNotice("準備中・・・", "正在準備中\n請稍後");
    }
    // `showWorldPage` looks the sub-menu up by its tag and needs it to exist, so it runs only when
    // one has just been opened.
    if (openSubMenu()) showWorldPage(WorldTab::Current);
}

// Rebuilds the page inside the open sub-menu, which itself stays in place. The old page goes
// first, so that the tag belongs to one page at a time.
void AttackLayer::showWorldPage(WorldTab tab) {
    Node& subMenu = *child(kSubMenuTag);
    subMenu.removeChildByTag(kWorldPageTag);
    Node& page = subMenu.add(make<Node>(), {.tag = kWorldPageTag});
    makeWorldBattleMenu(page, tab);
    setWorldBattleTab(page, tab);
}

void AttackLayer::makeWorldBattleMenu(Node& page, WorldTab tab) {
    const int ownWorld = Common::getWorldno();
    auto scores = DB::getWorldBattleResult(ownWorld, kTotalResults);
    // An entry whose other world is 0 gets no card. It is dropped before the rows are counted, so
    // it adds no height either.
    std::erase_if(scores, [](const WorldScore& score) { return score.otherworldno == 0; });

    // Five worlds give 2 rows beyond the three in view, which makes the content 200 units taller.
    // Three or fewer give 0.
    const float extraRows = std::max(0.f, static_cast<float>(scores.size()) - kRowsInView);
    const auto content =
        ColorLayer::create(kWhite, 255, {320, ui::byHeight(420, 340) + kRowHeight * extraRows});
    float y = content->contentSize().height - 60;
    // The vector holds references of its own, so the cards of the page just removed would
    // otherwise stay in it beside the new ones.
    worldCards.clear();
    for (const WorldScore& total : scores) {
        // The totals settle which worlds are listed and in what order, whichever tab is open. For
        // the current results, each world's score is then looked up singly.
        worldCards.push_back(
            worldCard(tab == WorldTab::Total
                          ? total
                          : DB::getWorldBattleResultData(ownWorld, total.otherworldno, kCurrentResults)));
        content->add(worldCards.back(), {.at = {windowCentre().x, y}, .tag = total.otherworldno});
        y -= kRowHeight;
    }
    // The list lies at 9, so that the tab buttons and scroll hint at 10 and the legend at 11 come
    // out above it.
    page.add(ScrollView::create({320, ui::byHeight(420, 260)}, ScrollView::Direction::Vertical, content),
             {.at = {0, ui::byHeight(0, 76)}, .z = 9})
        .scrollToTop();
    if (extraRows > 0) {
        page.add(Sprite::create("scroll.png"), {.at = ui::fromCentre(150, ui::byHeight(-20, -17)), .z = 10})
            .setScale(ui::byHeight(1.5f, 1.2f));
    }
    Label& legend = page.add(ui::label("※Vexhold", ui::bold(12, kInk)),
                             {.at = {windowCentre().x + 60, windowSize().height - 90}, .z = 11});
    addFlag(legend, ownWorld, {90, legend.contentSize().height / 2}, 0.5f);
}

void AttackLayer::setWorldBattleTab(Node& page, WorldTab tab) {
    // On a short screen the tabs, and the list under them, stand lower, clear of the back button.
    const float y = ui::byHeight(130, 96);
    // One picture holds the tabs, chosen by the open one: `tab7_1.png` for the current results and
    // `tab7_2.png` for the totals. The buttons laid over it take the presses.
    page.add(Sprite::create(fmt::sprintf("tab7_%d.png", code(tab))),
             {.at = ui::fromCentre(0, y), .anchor = anchor::bottom});
    ui::Buttons areas;
    for (const WorldTab target : {WorldTab::Current, WorldTab::Total}) {
        areas.push_back(ui::button(ui::Face{"tab1_area.png"}.shifted(),
                                   [this, target] { pushWorldBattleTabBtn(target); }));
        areas.back()->setAnchor(anchor::bottom);
    }
    ui::addRow(page, areas, {.at = ui::fromCentre(-20, y + 5), .z = 10});
}

void AttackLayer::pushWorldBattleTabBtn(WorldTab tab) {
    Common::soundData(Sound::Back);
    // Pressing the tab that is already open rebuilds its page as well, which takes the list back
    // to the top.
    showWorldPage(tab);
}

void AttackLayer::pushWorldBattleBtn(int worldno) {
    Common::soundData(Sound::Select);
    log("pushWorldBattleBtn isMove={:d}", touchMoved);
    // A drag that ends on a card was meant to scroll the list, so it opens nothing.
    if (touchMoved) return;
    if (!pref::tutorialworldbattle.get()) return tutorialPop(Tutorial::WorldBattle);
    // Asked after the tutorial, as for the ordinary battles. The notoriety was checked when the
    // sub-menu was opened.
    if (showsNoSoldiers()) return;

    const raid::Admission admission = raid::admission();
    const auto popup = dialog(Frame::C, windowCentre(), 20);
    popup.text("挑戰世界", ui::bold(20, kAlertRed), {0, 80});
    popup.text("其他國家限定且非常稀有的部下\n會獲得也說不定哦", ui::regular(14, kInk), {0, 40});
    if (admission.startable) {
        constexpr ui::TextStyle kQuestion = ui::bold(14, {30, 30, 30});
        popup.text("要去挑戰", kQuestion, {0, -30});
        // The flag stands in the leading space, as the world's name.
        Label& whose = popup.text("　的魔王嗎？", kQuestion, {0, -50});
        addFlag(whose, worldno, {0, whose.contentSize().height / 2}, 0.5f);
    }
    // With the question shown, the cost stands above it at 6. Without it, the shortage of gold
    // moves down to -32, into the space left free.
    addAdmission(popup, admission, admission.startable ? 6 : -32,
                 [this, worldno, admission] { pushWorldBattleOKBtn(worldno, admission); });
}

void AttackLayer::pushWorldBattleOKBtn(int worldno, const raid::Admission& admission) {
    removeChildByTag(kDialogTag);
    Common::soundData(Sound::Select);
    raid::setFeeAside(admission);
    // The world battle opens only once the fee has been saved; otherwise the player remains here
    // with the dialog closed.
    if (!Deed::lastLanded()) return;
    director().replaceScene(Scene::of<BattleWorldDummyLayer>(worldno));
}

}  // namespace vexhold
