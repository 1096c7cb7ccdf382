/*
 * Exercises the screens that fetch an opponent and their castle before a battle, using scripted
 * server replies. An opponent of the player's own world is asked for with mode 7 and their castle
 * with mode 8; for another world the modes are 22 and 23. The tests follow a load from its
 * requests, through the records it leaves in DB, to the screen or popup that ends it. SetUp
 * scripts good replies for the four modes, and a test then replaces the ones it needs to go wrong,
 * before it opens the screen.
 */
#include "core/ui/Sheets.h"
#include "raids/BattleDummyLayer.h"
#include "raids/BattleWorldDummyLayer.h"
#include "raids/Raid.h"
#include "raids/RevengeDummy.h"
#include "support/Column.h"
#include "support/ReadOnly.h"

namespace vexhold::test {
namespace {

constexpr int kRival = 77;
constexpr int kHome = Common::getWorldno();
constexpr int kAbroad = 3;

class Loader : public Raid {
protected:
    void SetUp() override {
        beginOnline();
        answerWell();
    }

    // The fields of 7 are number, name, level, costume and floors, and 22 adds the world. The
    // error test calls this again to make a broken mode answer properly.
    void answerWell() {
        wire.answer("7", "7,77,阿強,40,2,1");
        wire.answer("22", "22,77,阿強,40,2,1,3");
        wire.answer("8", "8,77,1,1,5,0,100,200,1,0");
        wire.answer("23", "23,77,1,1,5,0,100,200,1,0");
    }

    static int attackFrom(int world) {
        return DB::regBattleRecode({.battle_uno = kRival, .battle_uname = "阿強", .battle_worldno = world});
    }

    // The record must exist, because the result is dereferenced at once.
    static bool isAnswered(int recordNo) { return DB::getBattleRecode(recordNo)->isRevenge != 0; }
};

// An item has nine fields, among them floor, type, kind and position. The second case ends one
// field short and still keeps kind 3, while the third ends two short and loses it. Kinds 999 and 0
// of type 1, kinds 10 and -1 of type 2 and the whole of type 3 are dropped. So are positions that
// are not finite or, like 1e99, too large for a float; -1e30 fits and stays.
TEST_F(Loader, KeepsOnlyTheItemsThatCanBeShown) {
    const struct {
        const char* castle;
        std::vector<int> kinds;
    } cases[] = {
        {"8", {}},
        {"8,77,1,1,5,0,100,200,1,0,77,1,2,3,0,100,200,0", {5, 3}},
        {"8,77,1,1,5,0,100,200,1,0,77,1,2,3,0,100,200", {5}},
        {"8,77,1,1,999,0,9,9,1,0,77,1,1,0,0,9,9,1,0,77,1,1,149,0,9,9,1,0", {149}},
        {"8,77,1,2,10,0,9,9,0,0,77,1,2,-1,0,9,9,0,0,77,1,3,1,0,9,9,0,0,77,1,2,9,0,9,9,0,0", {9}},
        {"8,77,1,1,1,0,nan,9,1,0,77,1,1,2,0,9,-inf,1,0,77,1,2,3,0,1e99,9,0,0,77,1,1,4,0,-1e30,0.000,99,0",
         {4}},
    };
    // The name holds format specifiers and a byte that is not valid UTF-8, the level is too large
    // for an int, and costume 90 has to end up as 1.
    wire.answer("7", "7,77,%s%n\xff,99999999999,90,1");
    for (const auto& [castle, kinds] : cases) {
        wire.answer("8", castle);
        open<BattleDummyLayer>(OpponentLoader::kAnybody);
        until("BattleLayer");
        EXPECT_EQ(column(DB::getBattleCastleData(kRival, 1), &CastleItem::itemno), kinds) << castle;
    }
    // Asking for anybody sends 0. The castle is then requested with 77, the number from the reply.
    EXPECT_EQ(wire.parameters("7"), me() + ",0");
    EXPECT_EQ(wire.parameters("8"), me() + ",77");
    EXPECT_EQ(DB::getBattleUserData(kRival)->kingno, 1);
    EXPECT_EQ(engine::audio::currentMusic(), "battle2.mp3");
}

// The opponent has two floors. Floor 1 keeps five items of type 1 and four of type 2, in the order
// they came. The leading item of kind 999 takes up none of the five places, and items for floors 0
// and 3 are dropped.
TEST_F(Loader, TakesNoMoreOfACastleThanItsFloorsHold) {
    std::string castle = "8";
    const auto add = [&](int count, int floorNo, int type, int kind) {
        for (int i = 0; i < count; ++i)
            castle += fmt::format(",77,{},{},{},0,100,200,1,0", floorNo, type, kind);
    };
    add(1, 1, 1, 999);
    add(10'000, 1, 1, 5);
    add(10'000, 1, 2, 3);
    add(3, 2, 1, 7);
    add(5'000, 3, 1, 5);
    add(5'000, 0, 2, 3);
    wire.answer("7", "7,77,阿強,40,2,2");
    wire.answer("8", castle);
    open<BattleDummyLayer>(kRival);
    until("BattleLayer", 1);
    EXPECT_THAT(column(DB::getBattleCastleData(kRival, 1), &CastleItem::itemno),
                testing::ElementsAre(5, 5, 5, 5, 5, 3, 3, 3, 3));
    EXPECT_THAT(column(DB::getBattleCastleData(kRival, 2), &CastleItem::itemno),
                testing::ElementsAre(7, 7, 7));
    EXPECT_TRUE(DB::getBattleCastleData(kRival, 3).empty() && DB::getBattleCastleData(kRival, 0).empty());
}

TEST_F(Loader, AFailureLeadsBackToTheAttackMenu) {
    const auto expectWayBack = [this] {
        untilText("通信失敗", 1);
        EXPECT_FALSE(showsText("錯誤代碼"));
        pressOk();
        until("AttackLayer");
    };
    wire.fail("8");
    open<BattleDummyLayer>(kRival);
    expectWayBack();
    // A reply with number 999 and no name means that nobody was found, and here it ends like a
    // failed request.
    wire.answer("22", "22,999,,0,0,0");
    open<BattleWorldDummyLayer>(kAbroad);
    expectWayBack();
    EXPECT_EQ(wire.parameters("22"), me() + ",3,0");

    wire.mend();
    // The screen asks for 123456 although the reply scripted in SetUp names 77, so the player is
    // told of bad player data, not of a lost connection.
    open<BattleDummyLayer>(123'456);
    untilText("玩家信息有誤", 1);
}

TEST_F(Loader, AnOpponentWhoCannotBeStoredOpensNoBattle) {
    {
        const ReadOnlyFolder folder(dataFolder());
        open<BattleDummyLayer>(kRival);
        untilText("保存失敗", 1);
        // Leaves time for a second popup or a castle request to turn up, which the checks below
        // would then notice.
        wait(3);
    }
    EXPECT_EQ(screen(), "BattleDummyLayer");
    EXPECT_FALSE(showsText("玩家信息有誤")) << "the failure is all that the player needs to see";
    EXPECT_EQ(wire.steps(), "7");
    pressOk();
    until("MainGameLayer", 10);
}

TEST_F(Loader, ARevengeGoesToTheAttackersWorldAndPreparesItsOwnBattle) {
    recruit(kMelee, 1);
    for (const int world : {kHome, kAbroad}) {
        DB::startBrainwashList(kMelee, 5);
        // Sheets left over from the first round could let the thumbnail check pass without the
        // revenge having prepared anything.
        sheets::unloadMonsters();
        sheets::unload({"senemy1"});
        wire.forgetRequests();
        const int record = attackFrom(world);
        open<RevengeDummy>(record);
        until("BattleLayer");
        EXPECT_EQ(wire.steps(), world == kHome ? "7 8" : "22 23");
        EXPECT_EQ(DB::getBattleUserData(kRival)->isRevenge, world == kHome);
        EXPECT_EQ(DB::getBattleUserData(kRival)->worldno, world);
        EXPECT_TRUE(isAnswered(record));
        EXPECT_TRUE(showsPicture("thumbnail_enemy01.png"));
    }
    // The two modes take their fields in opposite orders: world then player for 22, player then
    // world for 23.
    EXPECT_EQ(wire.parameters("22"), me() + ",3,77");
    EXPECT_EQ(wire.parameters("23"), me() + ",77,3");
}

// After a failed request or an unreadable reply, OK tries again and reaches the battle. When the
// server says that the player does not exist, trying again cannot help, so OK leads to the
// history.
TEST_F(Loader, ARevengesErrorsAreNumberedAndRetriedWhereThatCanHelp) {
    const struct {
        int world;
        const char* mode;
        const char* reply;  // none: the request fails
        int error;
        const char* leadsTo;
    } cases[] = {
        {kHome, "7", nullptr, 501, "BattleLayer"},
        {kHome, "7", "-1", 502, "BattleLayer"},
        {kHome, "7", "7,999,,0,0,0", 503, "ActionHistoryLayer"},
        {kHome, "8", nullptr, 504, "BattleLayer"},
        {kHome, "8", "", 505, "BattleLayer"},
        {kAbroad, "22", nullptr, 507, "BattleLayer"},
        {kAbroad, "22", "<html>", 508, "BattleLayer"},
        {kAbroad, "23", nullptr, 509, "BattleLayer"},
        {kAbroad, "23", "-1", 510, "BattleLayer"},
        {kAbroad, "22", "22,999,,0,0,0", 512, "ActionHistoryLayer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        c.reply ? wire.answer(c.mode, c.reply) : wire.fail(c.mode);
        const int record = attackFrom(c.world);
        open<RevengeDummy>(record);
        untilError(c.error);
        EXPECT_FALSE(isAnswered(record));
        // The good replies must be back before OK is pressed, since that is what starts the second
        // attempt.
        answerWell();
        pressOk();
        EXPECT_EQ(engine::audio::currentMusic(), "1568.mp3");
        until(c.leadsTo, 2);
    }
    open<RevengeDummy>(12'345);
    untilError(506);
    pressOk();
    until("ActionHistoryLayer", 1);
}

TEST_F(Loader, ACastleWithoutFloorsDoesNotUseUpTheRevenge) {
    // Unlike the reply behind error 503, this 999 comes with a name, so it gets the popup about
    // player data and no error number.
    wire.answer("7", "7,999,有名字,40,2,0");
    const int record = attackFrom(kHome);
    open<RevengeDummy>(record);
    untilText("玩家信息有誤", 2);
    EXPECT_FALSE(isAnswered(record));
}

}  // namespace
}  // namespace vexhold::test
