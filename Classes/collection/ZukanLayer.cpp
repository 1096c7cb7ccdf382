/*
 * Shows one tab of the encyclopedia at a time and hands out costumes for complete collections. The
 * constructor and the tab buttons both go through `openTab`, which stores the tab, builds its
 * normal side and then looks for an award. Pulling the list too far only rebuilds the grid on the
 * other side. The members `tab` and `side` say what is on screen and have to be set before the
 * list and the header are built. An award is announced first and saved when its popup is closed.
 */
#include "collection/ZukanLayer.h"

#include <fmt/printf.h>

#include "collection/CharmStory.h"
#include "collection/ThumbnailGrid.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kAwardTag = 49;
constexpr int kListTag = 101;
constexpr int kArrowTag = 400;

// Complete when there are as many photos as brides; the entries themselves are not compared.
bool hasEveryPhoto() {
    return DB::getMyZukanList(ZukanType::Photo, false).size() == charm::kBrides.size();
}

/// An unreadable master table has no kinds, and must not make a complete collection of nothing.
bool hasEvery(ZukanType type, std::size_t kinds) {
    return kinds > 0 && DB::getMyZukanList(type, true).size() == kinds;
}

bool hasEveryMonster() {
    return hasEvery(ZukanType::Monster, DB::getMonsAllData(Side::Normal).size());
}

bool hasEveryHero() {
    return hasEvery(ZukanType::Enemy, DB::getEnemyAllData(Side::Normal).size());
}

}  // namespace

// One reward: the tab where it is announced, the test for it, the words and the costume of its
// popup, and the mark that it was given.
struct ZukanLayer::Award {
    ZukanTab tab;
    bool (*isEarned)();
    const char* collection;
    int costume;
    const char* costumeName;
    pref::Bool given;
};

ZukanLayer::ZukanLayer(ZukanTab firstTab) {
    ui::addBackground(*this);
    ui::addBars(*this, Route::Encyclopedia);
    // It lies behind the list, and shows when that is pulled down.
    add(Sprite::create("arrow.png"), {.at = ui::fromCentre(0, 90), .z = 1, .tag = kArrowTag}).setFlipY(true);
    add(Sprite::create("scroll.png"), {.at = ui::fromCentre(150, ui::byHeight(-20, -10)), .z = 10})
        .setScale(ui::byHeight(1.5f, 1.2f));
    openTab(firstTab);
}

void ZukanLayer::pushTabBtn(ZukanTab chosen) {
    Common::soundData(Sound::Select);
    openTab(chosen);
}

void ZukanLayer::openTab(ZukanTab chosen) {
    tab = chosen;
    makeZukan(Side::Normal);
    checkCompletion();
}

// Monsters and heroes always have a hidden side and costumes never do. That of the levels depends
// on two saved values, either of which is enough if it is not 0.
bool ZukanLayer::hasHiddenSide() const {
    if (tab == ZukanTab::Levels) return pref::isMode.get() != 0 || pref::motenum.get() != 0;
    return tab != ZukanTab::Costumes;
}

void ZukanLayer::turnOver() {
    Common::soundData(Sound::CutIn);
    makeZukan(side == Side::Normal ? Side::Hidden : Side::Normal);
}

// `side` is set first because `setTabMenu` picks its picture by it. The old list goes before the
// new one takes its tag; when the call comes from `turnOver`, that old list is the one whose
// handler is running.
void ZukanLayer::makeZukan(Side shown) {
    side = shown;
    removeChildByTag(kListTag);
    ThumbnailGrid& grid = add(makeGrid(), {.z = 9, .tag = kListTag});
    child(kArrowTag)->setVisible(hasHiddenSide());
    if (hasHiddenSide()) {
        // A short screen leaves less room under the last row.
        grid.content().add(Sprite::create("arrow.png"), {.at = {160, ui::byHeight(60, 20)}, .z = 8});
        // Only a tab with a hidden side gets this handler, so `turnOver` needs no check of its
        // own.
        grid.onOverpull = [this] { turnOver(); };
    }
    setTabMenu();
}

void ZukanLayer::setTabMenu() {
    const std::string picture =
        fmt::sprintf(side == Side::Hidden ? "tab4x_%d.png" : "tab4_%d.png", code(tab));
    // The header holds only a view of `picture`, so the string has to live until `show` returns.
    // The numbers 1 to 4 that come back match the values of `ZukanTab`.
    const TabHeader header{.picture = picture, .hitArea = "tab4_area.png", .tabs = 4, .padding = 20};
    header.show(*this, [this](int number) { pushTabBtn(ZukanTab{number}); });
}

void ZukanLayer::checkCompletion() {
    // The costume tab has no row, so opening it never announces an award.
    static constexpr Award kAwards[] = {
        {ZukanTab::Heroes, hasEveryHero, "洗腦", 12, "魔族戰鬥服", pref::king12},
        {ZukanTab::Monsters, hasEveryMonster, "部下", 14, "赤裸魔王", pref::king14},
        {ZukanTab::Levels, hasEveryPhoto, "魅力寫真", 19, "終極魔王", pref::king19},
    };
    for (const Award& award : kAwards) {
        // The tab and the mark are checked first, which spares the database queries of `isEarned`
        // when they cannot matter.
        if (award.tab == tab && !award.given.get() && award.isEarned()) kingGetView(award);
    }
}

// Nothing is saved here. If the game ends while the popup is open, the mark stays unset, and the
// award is announced again the next time the tab is opened. Costume 12 shows "king12_1.png".
void ZukanLayer::kingGetView(const Award& award) {
    const auto popup = ui::Popup::plain(Frame::B, ui::backdrop(*this, {.z = 51, .tag = kAwardTag}));
    popup.picture("ribbon4.png", {0, 140});
    popup.text(fmt::sprintf("%s圖鑑集齊", award.collection), ui::bold(18, {200, 60, 0}), {0, 80});
    popup.picture(fmt::sprintf("king%02d_1.png", award.costume), {0, 20});
    popup.text(fmt::sprintf("獲得了%s", award.costumeName), ui::bold(16, kInk), {0, -60});
    popup.button(ui::kClose, {0, -110}, [this, award] { kingTweetView(award); });
}

void ZukanLayer::kingTweetView(const Award& award) {
    Common::soundData(Sound::Revival);
    removeChildByTag(kAwardTag);
    // The costume, its entry in the encyclopedia and the mark that it was given land together.
    const GuardedWrite guard(Guard::Param);
    DB::regKingListData(award.costume);
    DB::setZukanList(award.costume, ZukanType::King);
    award.given.set(true);
}

}  // namespace vexhold
