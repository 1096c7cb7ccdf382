/*
 * Plays the castle scene from the outside: a test stores monsters, traps and heroes, opens the
 * castle with visit(), closes the area with toggleArea() to start the fight, and then lets time
 * pass. Results are read from the floor, the screen, the preferences and the database. Units have
 * to be stored before visit(), which builds the scene from them. The tests cover battles and
 * captures, the king's death and revival, saving and reloading, dialogs that pause the fight, and
 * the timed effects with their ticker.
 */
#include <array>
#include <fstream>
#include <set>

#include "castle/Castle.h"
#include "castle/TimedEffects.h"
#include "castle/combat/Effects.h"
#include "core/Random.h"
#include "engine/system/Audio.h"
#include "engine/system/Files.h"
#include "support/FakeHost.h"

namespace vexhold::test {
namespace {

using engine::Point;
using testing::Contains;
using testing::HasSubstr;

/// How many writes have landed in the player's database: SQLite counts them in the file's header.
int landedWrites() {
    // The counter is a big-endian number at byte 24. It moves with each landed transaction in
    // SQLite's rollback-journal mode; in WAL mode it need not, and this measure would then miss
    // writes. The file is opened anew on every call so that no buffered bytes are read twice.
    std::ifstream file(engine::files::writablePath(db_file_name), std::ios::binary);
    // Unsigned bytes matter: a signed 0x80 or above would be sign-extended by the shifts and spoil
    // the higher bits.
    std::array<unsigned char, 4> count{};
    file.seekg(24).read(reinterpret_cast<char*>(count.data()), count.size());
    return count[0] << 24 | count[1] << 16 | count[2] << 8 | count[3];
}

class Defence : public Castle {
protected:
    // Needs beginAt() first. The hero is stored before the visit and stands close enough to the
    // king to bring him down within 5 s of the area closing.
    void letTheKingFall() {
        invade(kVillager, 1, {170, 360});
        visit();
        toggleArea();
        untilText("魔王死亡", 5);
    }

    /// Visits with the draw that offers the second boost, on a visit that is not the review prompt's.
    void visitWithShareOffer() {
        pref::snsfire1time.set("");
        pref::isReview.set(true);
        // Lasts for this visit alone; once the method returns, the test's later draws are no
        // longer forced.
        const draw::Override high([] { return 0.9f; });
        visit();
    }
};

// Twenty seconds exceed the 16 s between waves at low notoriety, so the empty floor shows that an
// open area holds the waves back. The totals are lower bounds, at least 10 gold and 10 experience
// for each of five victories, since which heroes come is left to chance.
TEST_F(Defence, WavesFightAndPayOnlyWhileTheAreaIsClosed) {
    beginAt(3);
    for (const int x : {100, 160, 220}) own(kMinotaur, 1, {x, 160});
    visit();
    wait(20);
    EXPECT_TRUE(onFloor<Enemy>(1).empty());

    toggleArea();
    until("five victories", [] { return pref::delcnt.get() >= 5; });
    EXPECT_GE(pref::point.get(), 1000 + 5 * 10);
    EXPECT_GE(pref::exp.get(), DB::getFlagitiousData(3).exp + 5 * 10);
    EXPECT_TRUE(showsText(std::to_string(pref::point.get())));
    EXPECT_TRUE(Common::isValidStateUserInfo() && Common::isValidStateParam());

    toggleArea();
    // Gives beaten heroes time to leave, after which no out-of-play row may remain in the
    // database.
    wait(10);
    EXPECT_FALSE(castle().isFighting());
    EXPECT_TRUE(DB::getenemyList(kOutOfPlay).empty());
}

TEST_F(Defence, TheFirstTrapNeverMissesAndItsCaptiveBecomesASoldier) {
    beginAt(7);
    give(pref::maxfloor, 2);
    ownTrap(kChest, 1, {160, 250});
    invade(kGuardsman, 1, {160, 250});
    visit();
    // A draw of 0.99 would make an ordinary trap miss, so a capture can only come from the rule
    // for the first trap.
    const draw::Override unlucky([] { return 0.99f; });
    toggleArea();
    wait(1);
    ASSERT_EQ(DB::getBrainwashList(SoldierGroup::Reserve).size(), 1u);
    EXPECT_EQ(DB::getBrainwashList(SoldierGroup::Reserve)[0].enemyno, kGuardsman);
    EXPECT_FALSE(DB::getMyZukanCheck(ZukanType::Enemy, kGuardsman).empty());
    EXPECT_EQ(pref::point.get(), 1000 + DB::findEnemy(kGuardsman)->point);
    EXPECT_TRUE(pref::isFirstTrap.get());
    EXPECT_TRUE(DB::getenemyList(kOutOfPlay).empty());
}

TEST_F(Defence, AHeroWithTheTagOfATrapIsNotTakenForIt) {
    beginAt(3);
    give(pref::maxfloor, 2);
    ownTrap(kChest, 1, {60, 330});
    own(kMinotaur, 1, {220, 200});
    // Drives the heroes' row numbers up to 1000. The row deleted is the previous one, not the
    // newest, because SQLite could otherwise hand the freed highest number out again. The next
    // hero then gets 1001, whose tag equals that of trap 1, as the assertion below confirms.
    for (int row = 1; row <= 1000; ++row) {
        DB::regEnemyStatus(kVillager, 0);
        DB::delEnemyList(row - 1);
    }
    invade(kVillager, 1, {220, 200});
    DB::delEnemyList(1000);
    visit();
    ASSERT_EQ(onFloor<Enemy>(1).at(0)->tag(), onFloor<Trap>(1).at(0)->tag());

    toggleArea();
    until(
        "the victory", [] { return pref::delcnt.get() == 1; }, 3);
    EXPECT_EQ(onFloor<Trap>(1).size(), 1u);
    EXPECT_THAT(onFloor<Enemy>(1), testing::Each(testing::Field(&Enemy::listNo, testing::Ne(1001))));
    EXPECT_TRUE(DB::getenemyList(kOutOfPlay).empty()) << "no fade is waited for on a floor not shown";
}

TEST_F(Defence, AFallenMonsterRestsAndIsBackOnALaterVisit) {
    beginAt(17);
    const int listNo = own(kJelly, 1, {160, 250}, 1);
    invade(kGuardsman, 1, {160, 250}, 5000);
    visit();
    toggleArea();
    until(
        "the fall", [&] { return DB::getMonsList(listNo)->status == MonsStatus::Dead; }, 5);
    // The check is negative for a moment still to come: the monster is due back in 300 s, so
    // skipping 301 is just enough.
    EXPECT_EQ(Common::pastTimeCheck(DB::getMonsList(listNo)->activetime), -300);
    leave();
    skip(301);
    visit();
    EXPECT_EQ(DB::getMonsList(listNo)->status, MonsStatus::Normal);
}

TEST_F(Defence, TheKingDiesForAsManyMinutesAsHisLevelAndRevives) {
    beginAt(2);
    // Marks the lesson about dying as not yet given, which is why a second popup follows the death
    // notice.
    pref::tutorialdead.set(false);
    give(pref::gossiptime, Common::nowDateStr(0, 1));
    letTheKingFall();
    EXPECT_TRUE(showsText("2分鐘以後復活"));
    EXPECT_EQ(timed::tickerText(timed::Wording::Refresh), "魔王復活為止  還有02:00");
    EXPECT_FALSE(timed::isActive(pref::gossiptime));
    EXPECT_EQ(pref::losecnt.get(), 1);
    EXPECT_EQ(DB::getActionHistory().at(0).type, HistoryType::KingDeath);
    EXPECT_TRUE(engine::audio::isMusicPaused());

    press(kOk);
    EXPECT_TRUE(showsText("僱傭更多更強的部下"));
    press(kOk);
    // At level 2 the king is down for 120 s. After 110 he must still lie there with no heroes
    // about; the 30 s allowed below cover the last 10 and leave 20 for the next heroes to arrive.
    wait(110);
    EXPECT_TRUE(onFloor<Enemy>(1).empty());
    EXPECT_TRUE(showsPicture("king01_5.png"));

    until(
        "new heroes", [this] { return !onFloor<Enemy>(1).empty(); }, 30);
    EXPECT_FALSE(showsPicture("king01_5.png"));
    EXPECT_FALSE(engine::audio::isMusicPaused());
}

// Seventy minutes minus the few seconds since the fall reads 01:09:5x, so the last digit is left
// out of the expected text. The deadline survives leaving the castle, and reviving on a new visit
// does not close the area by itself.
TEST_F(Defence, ADeadKingIsStillDownOnTheNextVisitAndRevivesThere) {
    beginAt(70);
    letTheKingFall();
    press(kYes);
    EXPECT_EQ(screen(), "ShopLayer");
    visit();
    wait(4);
    EXPECT_TRUE(showsPicture("king01_5.png"));
    EXPECT_TRUE(showsText("魔王復活為止  還有01:09:5"));
    skip(70 * 60);
    // A little over one second, so that the once-a-second countdown runs again after the skipped
    // time.
    wait(1.1);
    EXPECT_FALSE(showsPicture("king01_5.png"));
    EXPECT_FALSE(castle().isFighting());
}

TEST_F(Defence, RebuildingTheFloorDuringTheBrawlDoesNotSaveTheKing) {
    beginAt(1);
    own(kSkeleton);
    invade(kVillager, 1, {170, 360});
    visit();
    toggleArea();
    tap({270, 125});
    wait(0.3);
    drag(slot(0), {60, 220}, 0.2);
    // Confirms that the monster really was placed, and the floor changed, before the king's fall
    // is awaited.
    ASSERT_EQ(onFloor<Monsters>(1).size(), 1u);
    untilText("魔王死亡", 1);
    // At level 1 the king is down for 60 s; one more second shows that he revives, his popup
    // closes and the music goes on.
    wait(61);
    EXPECT_FALSE(shows(CastleTag::KingDeath));
    EXPECT_FALSE(engine::audio::isMusicPaused());
}

// The rumour has one second left and runs out during the brawl. Its end must not be taken for the
// end of the king's death, which would set the battle going again.
TEST_F(Defence, ARumourThatEndsDuringTheBrawlRevivesNobody) {
    beginAt(1);
    give(pref::gossiptime, Common::nowDateStr(0, 0, 0, 1));
    invade(kVillager, 1, {150, 360});
    letTheKingFall();
    wait(3);
    EXPECT_EQ(pref::losecnt.get(), 1);
    EXPECT_FALSE(castle().isFighting());
}

TEST_F(Defence, TheMusicQuickensWhileAHeroIsNearTheKing) {
    beginAt(1);
    invade(kVillager, 1, {160, 290});
    visit();
    toggleArea();
    EXPECT_EQ(engine::audio::currentMusic(), "1180_tempo.mp3");
    leave();
    EXPECT_EQ(engine::audio::currentMusic(), "1568.mp3");
}

TEST_F(Defence, TheCastleComesBackAsItWasLeft) {
    beginAt(17);
    give(pref::maxfloor, 2);
    own(kWerewolf, 1, {160, 160});
    own(kSkeleton, 2, {100, 300}, 20);
    ownTrap(kChest, 2, {260, 200});
    invade(kGuardsman, 2, {60, 140}, 17, EnemyStatus::Poisoned);
    visit();
    toggleArea();
    wait(9);
    toggleArea();
    // Duels and walks that were under way come to their end.
    wait(12);
    // Describes the pieces on both floors by value, in a multiset so that their order does not
    // matter. Traps are not Units and get 0 for hit points and attack. Positions are compared
    // exactly, so they must come back from storage unchanged.
    const auto census = [this] {
        std::multiset<std::tuple<int, int, float, float, int, int>> units;
        for (const int floorNo : {1, 2}) {
            for (const FloorPiece* piece : onFloor<FloorPiece>(floorNo)) {
                const auto* unit = dynamic_cast<const Unit*>(piece);
                units.emplace(floorNo, piece->tag(), piece->position().x, piece->position().y,
                              unit ? unit->hp : 0, unit ? unit->attack : 0);
            }
        }
        return units;
    };
    const auto before = census();
    // Two monsters, a trap and a guardsman were placed; without this check two empty lists would
    // also compare equal.
    ASSERT_GE(before.size(), 4u);
    begin();
    visit();
    EXPECT_EQ(census(), before);
}

TEST_F(Defence, WhatAFrameOfTheFightSavesLandsAtOnce) {
    beginAt(3);
    // A wave at the gate, which walks in on one frame, each hero saved as he comes.
    for (int i = 0; i < 4; ++i) DB::regEnemyStatus(kVillager, 0);
    visit();
    toggleArea();
    // Read after the visit and the closing of the area, so that their writes are not counted.
    int before = landedWrites();
    int most = 0;
    // Measures every frame by itself by moving the base forward each time, and keeps the largest
    // step. Four heroes saved separately in one frame would show as 4; grouped in one transaction
    // they show as 1.
    watchFrames([&] {
        const int now = landedWrites();
        most = std::max(most, now - before);
        before = now;
    });
    until(
        "the wave inside", [this] { return onFloor<Enemy>(1).size() >= 4; }, 5);
    // The callback refers to local variables and has to be removed before they go out of scope.
    watchFrames({});
    EXPECT_EQ(most, 1);
}

TEST_F(Defence, StoredUnitsGetTheirPersonalityStatusAndCharmStrength) {
    beginAt(100);
    give(pref::isMode, 1);
    DB::setMonsPersonality(own(kSkeleton, 1, {100, 90}), Personality::Awakened);
    constexpr int kThief = 6;  // 15 hit points, attack 7, guard 2
    for (const auto status :
         {EnemyStatus::Normal, EnemyStatus::Poisoned, EnemyStatus::Bound, EnemyStatus::StatusUp}) {
        invade(kThief, 1, {200, 200}, 0, status);
    }
    visit();

    const Monsters& monster = *onFloor<Monsters>(1).at(0);
    EXPECT_EQ(std::tie(monster.hp, monster.attack, monster.guard, monster.speed), std::tuple(72, 17, 6, 2));
    // The monster was stored at y 90 and is put at 150.
    EXPECT_EQ(monster.position().y, 150);
    std::vector<std::array<int, 4>> heroes;
    for (const Enemy* hero : onFloor<Enemy>(1))
        heroes.push_back({hero->hp, hero->maxHp, hero->attack, hero->guard});
    // Listed in the order the heroes were stored. In charm mode the figures grow by half: 15 to 23
    // at most, 7 to 11 and 2 to 3. Poison lowers attack to 6 and guard to 2, binding lowers attack
    // alone, and StatusUp raises attack to 21.
    EXPECT_EQ(heroes, (decltype(heroes){{22, 23, 11, 3}, {22, 23, 6, 2}, {22, 23, 6, 3}, {22, 23, 21, 3}}));
}

// Kind 999 is stored on and off the floor and among the hammers. The visit, the trap tab and the
// battle must all cope with it, and real heroes must still arrive.
TEST_F(Defence, UnitsOfUnknownKindsAreSkipped) {
    beginAt(1);
    for (const int floorNo : {kOffFloor, 1}) {
        own(999, floorNo);
        ownTrap(999, floorNo);
        invade(999, floorNo, {100, 200});
    }
    DB::regHammerData(999);
    pref::login_time.set(Common::nowDateStr(-1));
    visit();
    EXPECT_TRUE(onFloor<FloorPiece>(1).empty());
    tap(kTrapTab);
    toggleArea();
    until(
        "a real hero", [this] { return !onFloor<Enemy>(1).empty(); }, 20);
}

TEST_F(Defence, NobodyEntersACastleThatHoldsFiftyHeroes) {
    beginAt(1);
    give(pref::maxfloor, 2);
    for (int i = 0; i < 50; ++i) invade(kVillager, 1, {160, 140});
    DB::regEnemyStatus(kVillager, 9);
    visit();
    toggleArea();
    // Longer than the 16 s wave interval. The list off the floor stays at one, so the waiting hero
    // has not entered and no new wave has been added behind him.
    wait(17);
    EXPECT_EQ(DB::getenemyList(kOffFloor).size(), 1u);
}

TEST_F(Defence, TheBackKeyPausesAndAsksBeforeQuitting) {
    beginAt(1);
    visit();
    back();
    // A second press must not stack another dialog, since a single No has to leave none open.
    back();
    press(kNo);
    EXPECT_FALSE(shows(CastleTag::Quit));
    EXPECT_FALSE(castle().isFighting());

    toggleArea();
    back();
    EXPECT_FALSE(castle().isFighting());
    press(kNo);
    EXPECT_TRUE(castle().isFighting());
    back();
    press(kYes);
    EXPECT_EQ(screen(), "");
}

// The king's 60 s run out while the dialog is open. He gets up, but the battle waits until the
// dialog is cancelled.
TEST_F(Defence, ARevivalUnderTheQuitDialogWaitsForItToBeCancelled) {
    beginAt(1);
    letTheKingFall();
    back();
    wait(62);
    ASSERT_FALSE(showsPicture("king01_5.png"));  // he is up
    EXPECT_FALSE(castle().isFighting());
    press(kNo);
    EXPECT_TRUE(castle().isFighting());
}

// Each visit leaves one mark, R for a review request and a dot for a counted visit. The first and
// the sixth ask, with four counted in between.
TEST_F(Defence, OneVisitInFiveAsksForAReviewInsteadOfBeingCounted) {
    beginAt(10);
    FakeHost host;
    std::string visits;
    for (int i = 0; i < 6; ++i) {
        host.calls.clear();
        pref::isReview.set(false);  // as if the player had declined
        visit();
        const std::string calls = testing::PrintToString(host.calls);
        if (calls.find("Review") != std::string::npos) visits += 'R';
        if (calls.find("toppage") != std::string::npos) visits += '.';
    }
    EXPECT_EQ(visits, "R....R");
}

TEST_F(Defence, TheTickerNamesTheEffectThatMattersMost) {
    beginAt(1);
    EXPECT_EQ(timed::tickerText(timed::Wording::Opening), "");
    // Ordered from least to most important. Earlier effects stay active as later ones are added,
    // so each new text also shows that its effect outranks all those before it.
    const std::pair<pref::Text, const char*> effects[] = {
        {pref::gossiptime, "大秘寶傳說正在使用中  還有05:30"},
        {pref::deadtime, "魔王復活為止  還有05:30"},
        {pref::snsfire1time, "超級敵人出現率UP中！  還有05:30"},
        {pref::snsfire2time, "大批敵人來襲中！  還有05:30"},
        {pref::gossiptime2, "國王誘拐傳說使用中！  還有05:30"}};
    for (const auto& [effect, text] : effects) {
        give(effect, Common::nowDateStr(0, 0, 5, 30));
        EXPECT_EQ(timed::tickerText(timed::Wording::Opening), text);
    }
}

TEST_F(Defence, SharingStartsABoostWhoseTickerReplacesAnEarlierOne) {
    beginAt(1);
    give(pref::gossiptime2, Common::nowDateStr(0, 0, 0, 10));
    visitWithShareOffer();
    FakeHost host;
    // Two taps on the offer may open only one popup, as the next line counts.
    for (int i = 0; i < 2; ++i) tapOn(*castle().child(CastleTag::ShareOffer)->child(230)->children().at(0));
    EXPECT_EQ(std::ranges::count(pictures(), "popupA.png"), 1);
    press("sns_icon2.png");
    EXPECT_THAT(host.calls, Contains(HasSubstr("【Vexhold】Krellvane\n#vexhold\n")));
    EXPECT_FALSE(shows(CastleTag::ShareOffer));
    // A reading of 05:1x comes after the older effect's 10 s are over, so the new ticker has
    // outlived the one it replaced.
    untilText("大批敵人來襲中！  還有05:1", 15);
    EXPECT_FALSE(showsText("國王誘拐"));
    skip(330);
    wait(1.1);
    EXPECT_FALSE(shows(effects::kTickerTag));
}

TEST_F(Defence, TurningTheShareOfferDownPostponesItByTwoHours) {
    beginAt(1);
    visitWithShareOffer();
    press(kSkip);
    EXPECT_FALSE(shows(CastleTag::ShareOffer));
    // 7198 + 2 seconds make exactly two hours, which tests both sides of the moment the offer may
    // return.
    skip(7198);
    EXPECT_FALSE(timed::shareMayBeOffered());
    skip(2);
    EXPECT_TRUE(timed::shareMayBeOffered());
}

}  // namespace
}  // namespace vexhold::test
