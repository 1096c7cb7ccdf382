/*
 * Plays the game by pressing what is on the screen, and measures the time on the game's clock.
 * playUntil and lookAway let time pass and clear popups; a look after the castle hires, shops,
 * fills the floors and lets the waves start. Decisions read the preferences and the database
 * afresh, since the presses change both. hunt and raidRival each fight one battle away from the
 * castle and return to it. jumpTo is different: it writes an advanced state straight into the
 * save.
 */
#include "Bot.h"

#include "castle/MainGameLayer.h"
#include "castle/TimedEffects.h"
#include "core/Common.h"
#include "core/Navigation.h"
#include "drive/Stage.h"
#include "engine/system/Clock.h"
#include "raids/BattleDummyLayer.h"
#include "raids/HeadHuntLayer.h"

namespace vexhold::bench {
namespace {

using engine::Point;
using shop::Item;

// closePopups presses the first of these that it finds, so the order decides when several are
// shown. The button that agrees to an offer is not among them.
constexpr const char* kWaysOut[] = {Bot::kOk, Bot::kClose, Bot::kNo, Bot::kSkip};

// placeMonsters uses the number of monsters on a floor as the index here, so there must be a spot
// for each place: 3 and one for each of the two extensions.
constexpr Point kMonsterSpots[] = {{160, 280}, {110, 240}, {210, 240}, {120, 310}, {200, 310}};
constexpr Point kTrapSpots[] = {{160, 205}, {220, 205}};

constexpr int kGoldForATrap = 700;
constexpr int kLargestArmy = 50;

int level() {
    return pref::flagitious.get();
}

int gold() {
    return pref::point.get();
}

int placesOnAFloor() {
    return 3 + pref::extend1.get() + pref::extend2.get();
}

int monstersOn(int floorNo) {
    return static_cast<int>(DB::getMonsListData(MonsStatus::NotDead, floorNo).size());
}

// Monsters resting off the floors are not deducted; recruitMonsters does that. With 4 places on
// each of three floors and 3, 4 and 2 monsters on them, the result is 1 + 0 + 2 = 3.
int vacancies() {
    int count = 0;
    for (int floorNo = 1; floorNo <= pref::maxfloor.get(); ++floorNo) {
        count += placesOnAFloor() - monstersOn(floorNo);
    }
    return count;
}

/// Roughly what it would cost to hire the likes of the resting monsters.
int worthOfTheFallen() {
    // The rarity is the index, so it must lie between 0 and 5. One fallen monster of rarity 2 and
    // one of rarity 3 are worth 200 + 600 = 800.
    constexpr int kByRarity[] = {0, 50, 200, 600, 2000, 5000};
    int worth = 0;
    for (const OwnedMonster& monster : DB::getMonsListData(MonsStatus::Dead, kOffFloor)) {
        worth += kByRarity[DB::getMonsterDataZukan(monster.monsterno).rare];
    }
    return worth;
}

struct Rank {
    const char* bar;
    int price;
};

/// The best rank that is open and leaves gold for the other vacancies.
std::optional<Rank> affordableRank(int hires) {
    constexpr Rank kA{"titlebar14_1.png", 2000}, kB{"titlebar15_1.png", 500}, kC{"titlebar16_1.png", 100};
    // For 3 hires, the first rank needs 2000 * 4 = 8000 gold and the second 500 * 3 = 1500. The
    // last needs only its own price, so the final gold can still fill a place.
    if (pref::delcnt.get() >= 1000 && gold() >= kA.price * (hires + 1)) return kA;
    if (level() >= 20 && gold() >= kB.price * hires) return kB;
    return gold() >= kC.price ? std::optional(kC) : std::nullopt;
}

}  // namespace

Bot::Bot(int seed, int minutesBetweenLooks) : secondsBetweenLooks(60 * minutesBetweenLooks) {
    // Each seed starts a whole number of days later. The clock moves before the start time and the
    // login date are taken, so both carry the shifted day.
    engine::clock::advance(seed * 86'400.0);
    begin();
    startTime = engine::clock::now();
    pref::login_time.set(Common::nowDateStr());
    nav::toRouter(Route::Castle);
    until("MainGameLayer");
}

double Bot::minutes() const {
    return static_cast<double>(engine::clock::now() - startTime) / 60;
}

void Bot::jumpTo(int newLevel, int rarity) {
    skipTutorials();
    {
        const GuardedWrite guard({Guard::UserInfo, Guard::Param});
        pref::flagitious.set(newLevel);
        // The experience is taken from the table for the new level, so that the two agree.
        pref::exp.set(DB::getFlagitiousData(newLevel).exp);
        // This is the count from which affordableRank considers the first rank.
        pref::delcnt.set(1000);
        pref::point.set(100 * newLevel);
        pref::maxfloor.set(3);
        pref::extend1.set(true);
        pref::extend2.set(newLevel >= 70);
        pref::monsbox.set(30);
    }
    // Draws are thrown away until the rarity fits, so it must be one that rank A can yield, or the
    // loop never ends.
    while (DB::getMyMonsCnt(0) < vacancies()) {
        const MonsterKind kind = DB::getRecruitMons(RecruitRank::A).value();
        if (kind.rare != rarity) continue;
        DB::regMonsStatus(kind.monsterno, kind.hp, getPersonalType(), kind.attribute, kind.rare);
    }
    for (const EnemyKind& hero : DB::getenemyFlagitious(newLevel, HeroFilter::Regular)) {
        // The division drops the remainder: level 50 gives 2 of each hero, and a level below 20
        // gives none.
        recruit(hero.enemyno, newLevel / 20);
    }
    open(MainGameLayer::scene());
}

void Bot::playUntil(int goal, double mostMinutes) {
    const double end = minutes() + mostMinutes;
    for (int second = 0; level() < goal && minutes() < end; ++second) {
        closePopups();
        // The first look comes at once. The interval must be at least a minute, because zero would
        // be a division by zero here.
        if (second % secondsBetweenLooks == 0) lookAfterCastle();
        wait(1);
    }
}

double Bot::lookAway(double mostMinutes) {
    lookAfterCastle();
    const double start = minutes();
    while (!timed::isActive(pref::deadtime) && minutes() < start + mostMinutes) {
        closePopups();
        wait(1);
    }
    // A result below mostMinutes means that deadtime became active before the time was up.
    return minutes() - start;
}

void Bot::closePopups() {
    // Closing one popup may uncover another, so the search starts over after each press. A
    // level-up on the castle screen without such a button is waited out.
    for (;;) {
        const auto* wayOut = std::ranges::find_if(kWaysOut, drive::stage::findPicture);
        if (wayOut != std::end(kWaysOut)) {
            press(*wayOut);
        } else if (screen() == "MainGameLayer" && current().child(CastleTag::LevelUp)) {
            wait(1);
        } else {
            return;
        }
    }
}

// Hiring comes before shopping and so has first call on the gold. Both may leave the castle, and
// the strip and the floors are handled there, hence the return home before anything is placed.
void Bot::lookAfterCastle() {
    recruitMonsters();
    goShopping();
    goHome();
    placeMonsters();
    if (!DB::getTrapListData(kOffFloor).empty()) layTraps();
    startWaves();
}

void Bot::visit(Route target, const std::string& screenClass) {
    if (screen() == screenClass) return;
    // A level may come up just as the finger goes down.
    for (const std::string from = screen(); screen() == from;) {
        closePopups();
        press(fmt::format("menu_button{}_2.png", target == Route::Castle ? 1 : code(target) + 1));
    }
    until(screenClass);
    closePopups();
}

void Bot::goHome() {
    visit(Route::Castle, "MainGameLayer");
}

void Bot::recruitMonsters() {
    if (pref::rticket.get() > 0) hire("titlebar13_1.png");
    // A revival has to be needed and has to pay: there are more vacancies than resting monsters,
    // and hiring the like of the fallen would cost more than the item.
    if (vacancies() > monstersOn(kOffFloor) &&
        worthOfTheFallen() > DB::getItemData(code(Item::MonsterRevival)).point) {
        notes.revivals += buyIfAffordable(Item::MonsterRevival, 0);
    }
    // The count is taken once and falls with each pass, so affordableRank sets gold aside only for
    // the hires still to come.
    for (int hires = vacancies() - monstersOn(kOffFloor); hires > 0; --hires) {
        if (const auto rank = affordableRank(hires)) hire(rank->bar);
    }
}

void Bot::hire(const std::string& rankBar) {
    // A full box is first enlarged, if 2000 gold would remain, and otherwise thinned out. Either
    // way the bot may end up on another screen, so the visit to the lottery has to follow.
    if (DB::getMyMonsCnt(0) >= pref::monsbox.get() && !buyIfAffordable(Item::MonsterRoom, 2000)) {
        while (DB::getMyMonsCnt(0) >= pref::monsbox.get()) dismissWeakest();
    }
    visit(Route::Lottery, "ScoutLayer");
    press(rankBar);
    press(kYes);
    untilPicture("gacha_saiyou.png");
    press("button09_1.png");
    until("ScoutLayer");
    closePopups();
    ++notes.hires;
}

// Four thumbnails count as visible at first and each drag as three more: with 10 monsters, 4 and 7
// fall short, so two drags are made.
void Bot::dismissWeakest() {
    goHome();
    showStrip(Tab::Monsters);
    // Sorted by rarity, with the fallen behind the ready, the strip ends in the one least missed.
    for (int shown = 4; shown < DB::getMyMonsCnt(0); shown += 3) drag({300, 108}, {20, 108});
    wait(1);
    const auto inView = drive::stage::nodesInView();
    const auto last = std::find_if(inView.rbegin(), inView.rend(),
                                   [](engine::Node* node) { return dynamic_cast<ThumMons*>(node); });
    hold((*last)->worldBox().centre(), 0.6);
    press("button10_1.png");
    press(kYes);
}

void Bot::goShopping() {
    if (timed::isActive(pref::deadtime)) buyIfAffordable(Item::KingRevival, 300);
    // Extensions are bought only if 50 gold per level remain, which is 600 at level 12.
    const int spare = 50 * level();
    for (const Item listed : {Item::WiderFloors, Item::SecondFloor}) {
        buyIfAffordable(shop::shownFor(listed), spare);
    }
    // The loop ends at two traps, counting those on every floor, or when the gold falls below the
    // threshold. A reserve of 50 soldiers stops the buying too.
    while (level() >= 7 && gold() >= kGoldForATrap && soldiers(SoldierGroup::Reserve) < kLargestArmy &&
           DB::getTrapListData(DB::kEveryFloor).size() < std::size(kTrapSpots)) {
        buy(ShopTab::Traps, fmt::format("thumbnail_trap{:02}.png", level() < 10 ? 1 : level() < 20 ? 2 : 3));
        ++notes.trapsBought;
    }
}

bool Bot::buyIfAffordable(Item item, int goldToKeep) {
    if (shop::isSoldOut(item) || gold() < DB::getItemData(code(item)).point + goldToKeep) return false;
    buy(ShopTab::Items, fmt::format("item{:02}.png", code(item)));
    return true;
}

void Bot::buy(ShopTab tab, const std::string& picture) {
    visit(Route::Shop, "ShopLayer");
    tap({tab == ShopTab::Traps ? 95 : 185, 434});
    press(picture);
    // The gift popup takes the place of the purchase, so it is acknowledged and the article
    // pressed again.
    if (showsText("贈送300G")) {
        press(kOk);
        press(picture);
    }
    press(kYes);
    press(kOk);
}

// The strip moves, so its points are converted when they are used. startWaves also tells from the
// converted origin whether the strip is down.
Point Bot::onStrip(Point at) const {
    return current().child(CastleTag::Area)->toWorld(at);
}

void Bot::showFloor(int floorNo) {
    while (std::abs(current().child(floorNo)->position().y) > 100) {
        closePopups();
        press("floorselect_button1.png");
        wait(0.5);
    }
}

void Bot::showStrip(Tab tab) {
    constexpr int kByRarity = 3;
    // The tap comes before the test, so the tab is chosen even if the order is already right. For
    // monsters it is repeated until they are sorted by rarity, on which dismissWeakest relies.
    do {
        closePopups();
        tap(onStrip({tab == Tab::Traps ? 130 : 40, 205}));
        wait(0.5);
    } while (tab == Tab::Monsters && pref::monssorttype.get() != kByRarity);
}

void Bot::placeMonsters() {
    // The highest floor is filled first, so a shortage leaves the lower ones open.
    for (int floorNo = pref::maxfloor.get(); floorNo >= 1 && monstersOn(kOffFloor) > 0; --floorNo) {
        if (monstersOn(floorNo) == placesOnAFloor()) continue;
        showStrip(Tab::Monsters);
        showFloor(floorNo);
        for (int placed = monstersOn(floorNo); placed < placesOnAFloor() && monstersOn(kOffFloor) > 0;) {
            // The index advances with each drag, landed or not, so a drag that misses cannot keep
            // the loop going.
            drag(kFirstThumbnail, kMonsterSpots[placed++]);
            closePopups();
        }
    }
}

void Bot::layTraps() {
    showStrip(Tab::Traps);
    showFloor(1);
    for (auto laid = DB::getTrapListData(1).size(); laid < std::size(kTrapSpots); ++laid) {
        drag(kFirstThumbnail, kTrapSpots[laid]);
    }
    // The open strip hides the door, where a trap meets the heroes before the monsters do.
    startWaves();
    // Each trap is dragged from 20 points above its spot to 30 below: the first goes from y 225 to
    // 175.
    for (const Point spot : kTrapSpots) drag(spot + Point{0, 20}, spot - Point{0, 30}, 0.2);
}

void Bot::startWaves() {
    // With the strip already down there is nothing to do. This makes the second call, after
    // layTraps, harmless.
    if (onStrip({}).y < 0) return;
    while (DB::getMyMonsCnt(0) > pref::monsbox.get()) dismissWeakest();
    tap(kOpenCloseTab);
    wait(0.5);
}

Bot::RaidResult Bot::hunt(int ground) {
    visit(Route::Attack, "AttackLayer");
    open<HeadHuntLayer>(ground);
    RaidResult result = fight("HeadHuntLayer");
    result.won = true;
    for (int floorNo = 1; floorNo <= DB::getHeadHuntData(ground).maxfloor; ++floorNo) {
        // The raid is won only if no floor of the ground has a wild monster left alive.
        result.won = result.won && DB::gettmpMonsListData(ground, floorNo, WildStatus::Alive).empty();
    }
    return comeBack(result);
}

Bot::RaidResult Bot::raidRival() {
    // The server picks a rival by the level that it heard at the last login.
    skip(600);
    // Going back through the loading screen repeats the login.
    nav::toHub();
    until("LoadingLayer");
    until("MainGameLayer");
    visit(Route::Attack, "AttackLayer");
    open<BattleDummyLayer>(OpponentLoader::kAnybody);
    RaidResult result = fight("BattleLayer");
    // The verdict is read off the result screen, so it must be taken before comeBack dismisses it.
    result.won = showsText("擊敗");
    return comeBack(result);
}

Bot::RaidResult Bot::fight(const std::string& screenClass) {
    until(screenClass);
    closePopups();
    const int sent = std::min(soldiers(SoldierGroup::Reserve), kLargestArmy);
    if (sent == 0) throw drive::Failure("no soldier has been caught");
    for (int i = 0; i < sent; ++i) tap(kFirstThumbnail);
    // Counted after the soldiers are deployed and before the attack: 120 owned now and 85
    // afterwards make 35 lost.
    const int owned = soldiers(SoldierGroup::All);
    attack();
    untilPicture("ribbon3.png", 620);
    wait(2);
    return {.sent = sent, .lost = owned - soldiers(SoldierGroup::All)};
}

Bot::RaidResult Bot::comeBack(const RaidResult& result) {
    press(kOk);
    until("AttackLayer");
    closePopups();
    goHome();
    return result;
}

}  // namespace vexhold::bench
