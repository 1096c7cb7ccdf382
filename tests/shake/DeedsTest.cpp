/*
 * Buys monsters and takes a notice's gift while the game is killed or its files refuse to be
 * written, and checks that gold and goods agree afterwards. Two tests hand a sweep a way to reach
 * the deed and the deed itself. The other two make the purchase once, with a different file
 * blocked in each, and compare the gold and the monster rows with those noted before.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "server/Database.h"
#include "shake/Deeds.h"
#include "support/ReadOnly.h"

namespace vexhold::test {
namespace {

constexpr int kPrice = 700;

/// A purchase in its plainest form: gold paid, and the goods stored row by row.
void buyThreeMonsters() {
    // The guard lives to the end of the function, so the payment and all three rows fall under it.
    // Narrowing it would let gold go without goods.
    const GuardedWrite guard(Guard::UserInfo);
    pref::point.add(-kPrice);
    for (int monster = 0; monster < 3; ++monster) {
        DB::regMonsStatus(1, 100, Personality::Airhead, Attribute::Melee, 1);
    }
}

TEST_F(Deeds, LandWholeOrNotAtAllWhereverTheyAreKilled) {
    install(Progress::Middle);
    const int swept = sweep("a purchase of three monsters",
                            {.reach = [this] { playToCastle(); }, .act = [] { buyThreeMonsters(); }});
    // The commit's journal and syncs, and the preference file's replacement.
    EXPECT_GE(swept, 4);
}

TEST_F(Deeds, ThatCannotBeWrittenTakeNothingAndSaySo) {
    begin();
    {
        const GuardedWrite guard(Guard::UserInfo);
        // Exactly the price, so a purchase that lands leaves 700 - 700 = 0 and one that is undone
        // leaves 700.
        pref::point.set(kPrice);
    }
    const auto monsters = DB::getMonsListALLData().size();
    {
        const ReadOnlyFolder folder(dataFolder());
        buyThreeMonsters();
        // The gold must be back as soon as the purchase returns, before the player has answered
        // the notice.
        EXPECT_EQ(pref::point.get(), kPrice);
        EXPECT_TRUE(showsText("保存失敗"));
    }
    EXPECT_EQ(DB::getMonsListALLData().size(), monsters);
    press(kOk);
    until("MainGameLayer");
    EXPECT_EQ(pref::point.get(), kPrice);
    EXPECT_EQ(DB::getMonsListALLData().size(), monsters);
}

TEST_F(Deeds, WhosePreferenceFileCannotBeReplacedAreKeptAndSaySo) {
    begin();
    {
        const GuardedWrite guard(Guard::UserInfo);
        pref::point.set(kPrice);
    }
    const auto monsters = DB::getMonsListALLData().size();
    const std::string temporaryFile = dataFolder() + "/preferences.txt.tmp";
    // A folder under the temporary file's name keeps that file from being opened for writing,
    // while the database beside it can still commit.
    std::filesystem::create_directory(temporaryFile);
    buyThreeMonsters();
    EXPECT_TRUE(vexhold::Deed::lastLanded()) << "the database keeps the gold paid with the goods";
    EXPECT_TRUE(showsText("保存失敗"));
    // Cleared before the notice is answered, so that later preference writes find the name free.
    std::filesystem::remove(temporaryFile);
    // Nothing was put back, so the screen under it goes on: a raid would keep its soldiers out.
    const std::string screenUnder = screen();
    press(kOk);
    // Gives a second notice time to appear, which the check below rules out.
    wait(1);
    EXPECT_EQ(screen(), screenUnder);
    EXPECT_FALSE(showsText("保存失敗"));
    EXPECT_EQ(pref::point.get(), 0);
    EXPECT_EQ(DB::getMonsListALLData().size(), monsters + 3);
}

TEST_F(Deeds, ANoticesGiftIsTakenOnce) {
    install(Progress::Middle, [this] {
        server::Database operators(folderOfServer() + "/server.db", server::Database::Access::ReadWrite);
        operators.transact([&] {
            operators.run(
                "INSERT INTO notices (kind, value, title, message) VALUES ('point', 500, '謝禮', '請收下')");
        });
    });
    // The gift counts as taken only once OK is pressed, so a start after an early kill may offer
    // it again.
    sweep("a notice's gift", {.reach =
                                  [this] {
                                      startUp();
                                      untilText("請收下");
                                  },
                              .act =
                                  [this] {
                                      press(kOk);
                                      until("MainGameLayer");
                                  },
                              .nextStartRepeatsIt = true});
}

}  // namespace
}  // namespace vexhold::test
