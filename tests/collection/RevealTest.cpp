/*
 * Drives the recruit screens through time and checks when the door, the cut-in, the card and the
 * stamp appear. A test opens a screen with fixed rolls, waits for a moment or a picture, and
 * compares the texts, pictures and sounds with the rows the draw has stored in the database. The
 * rolls apply only while a screen is being opened, so the whole draw has to happen there. Ticket
 * and world recruits, an early exit, sharing, a short screen and a draw without data are covered
 * as well.
 */
#include <fmt/format.h>

#include <cmath>
#include <filesystem>

#include "collection/CollectionTest.h"
#include "collection/MonsterGetLayer.h"
#include "collection/RecruitLayer.h"
#include "collection/WorldRecruitLayer.h"
#include "core/Common.h"
#include "core/Random.h"
#include "engine/system/Audio.h"
#include "engine/system/Files.h"
#include "support/FakeHost.h"

namespace vexhold::test {
namespace {

using testing::Contains;
using testing::StartsWith;

class Reveal : public CollectionTest {
protected:
    /// Each monster uses two rolls out of 100: one for its rarity, then one for its personality.
    void openRankC(int draws, std::vector<int> rolls) {
        // The rolls start over once they are used up, so a single {99} serves every roll of four
        // monsters. Adding half a point lands in the middle of a hundredth: 18 becomes 0.185, away
        // from the border between two outcomes. The lambda refers to these locals, so the override
        // must not outlive the function.
        std::size_t next = 0;
        const draw::Override fixed([&] { return (rolls[next++ % rolls.size()] + 0.5f) / 100; });
        open<MonsterGetLayer>(RecruitRank::C, draws);
    }

    // Needs at least one stored monster, because back() on an empty list is undefined.
    static MonsterKind newest() { return DB::getMonsterDataZukan(DB::getMonsListALLData().back().monsterno); }
};

TEST_F(Reveal, OnlyARareMonsterDelaysTheDoorWithACutIn) {
    openRankC(1, {0});
    wait(1.1);
    EXPECT_TRUE(showsPicture("normal_door2.png"));
    EXPECT_EQ(timesHeard("cutin.mp3"), 0);

    // Counted from the opening, the rare monster has its cut-in at 1.7 s, its door at 2.3 s, its
    // name without the stamp at 6.3 s and the stamp by 6.5 s. The common one has its door at 1.1 s
    // already.
    openRankC(1, {99});
    wait(1.7);
    EXPECT_TRUE(showsPicture("recruit_cutin1.png"));
    EXPECT_FALSE(showsPicture("normal_door2.png"));
    wait(0.6);
    EXPECT_TRUE(showsPicture("normal_door2.png"));
    wait(4);
    EXPECT_TRUE(showsText(newest().name));
    EXPECT_FALSE(showsPicture(kStamp));
    wait(0.2);
    EXPECT_TRUE(showsPicture(kStamp));
}

TEST_F(Reveal, TheCardPromisesWhatTheStoredPersonalityGives) {
    struct Case {
        int roll;
        Personality personality;
        int hp, attack, guard;  // in per cent
        bool faster;
    };
    for (const Case& c : {Case{0, Personality::Airhead, 10, 0, 0, false},
                          {18, Personality::Dark, 0, 0, 10, false},
                          {36, Personality::Prankster, 0, 10, 0, false},
                          {54, Personality::Cool, 0, 30, -30, false},
                          {72, Personality::Coward, 0, 0, 0, true},
                          {90, Personality::Eccentric, 50, 50, 0, false},
                          {95, Personality::Romantic, 0, 0, 50, true}}) {
        SCOPED_TRACE(c.roll);
        // The rarity roll stays 0, so only the personality changes from case to case.
        openRankC(1, {0, c.roll});
        untilPicture(kStamp);
        EXPECT_EQ(DB::getMonsListALLData().back().personality, c.personality);
        EXPECT_TRUE(showsText(Common::monsPersonalityStr(c.personality)));

        const MonsterKind kind = newest();
        std::vector<std::string> expected;
        for (const auto& [value, percent] :
             {std::pair{kind.hp, c.hp}, {kind.attack, c.attack}, {kind.guard, c.guard}}) {
            // The size is rounded up before the sign is added: 10 per cent of 45 is 4.5 and shows
            // as (+5).
            const int amount = static_cast<int>(std::ceil(value * std::abs(percent) / 100.0));
            // A bonus is listed even when it comes to zero, a penalty only when it takes something
            // away. Thirty per cent off a guard of 0 therefore leaves no text.
            if (percent > 0 || amount > 0)
                expected.push_back(fmt::format("({}{})", percent > 0 ? '+' : '-', amount));
        }
        auto shown = texts();
        // A lower number is faster. The bonus takes off one step but never goes below 1, so a
        // monster of speed 1 keeps its text.
        EXPECT_THAT(shown, Contains(Common::monsSpeedStr(kind.speed - (c.faster && kind.speed > 1))));
        // The texts left over keep their order on screen, which has to be hp, attack, guard to
        // match the expected list.
        std::erase_if(shown, [](const std::string& text) {
            return !text.starts_with("(+") && !text.starts_with("(-");
        });
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Reveal, TenDrawsEndOnTheirList) {
    // The four rolls cover two monsters, a common one (0, 0) and a rare one (99, 0). Over ten
    // draws every second monster is rare, which makes five cut-ins.
    openRankC(10, {0, 0, 99, 0});
    untilPicture("normal_door2.png");
    EXPECT_EQ(timesHeard("cutin.mp3"), 5);
    untilPicture(kStamp);
    std::vector<std::string> expected;
    for (const OwnedMonster& monster : DB::getMonsListALLData()) {
        expected.push_back(fmt::format("thumbnail_monster{:03}.png", monster.monsterno));
        EXPECT_FALSE(DB::getMyZukanCheck(ZukanType::Monster, monster.monsterno).empty());
    }
    auto shown = pictures();
    std::erase_if(shown, [](const std::string& name) { return !name.starts_with("thumbnail_"); });
    // The expected list is built from the stored rows, so comparing the two would not notice if
    // both were short. The count is checked on its own.
    EXPECT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown, expected);
    press(kOk);
    EXPECT_EQ(screen(), "ScoutLayer");
}

TEST_F(Reveal, TicketMonstersKnockAndAllHaveACutIn) {
    open<RecruitLayer>(1);
    untilPicture("gacha_door2.png");
    EXPECT_EQ(timesHeard("door__knock.mp3"), 2);
    EXPECT_EQ(timesHeard("cutin.mp3"), 1);

    // The sound counts run on through the test, so the second opening adds four knocks and three
    // cut-ins to the first.
    open<RecruitLayer>(3);
    untilPicture("ribbon6.png");
    EXPECT_EQ(timesHeard("door__knock.mp3"), 2 + 4);
    EXPECT_EQ(timesHeard("cutin.mp3"), 1 + 3);
}

TEST_F(Reveal, LeavingDuringTheShowKeepsTheMonsters) {
    openRankC(4, {99});
    // By now only the first cut-in can have begun. All four monsters must be stored already, as
    // the lounge text after leaving counts its free places.
    wait(1.5);
    press("menu_button4_1.png");
    until("ScoutLayer");
    EXPECT_TRUE(showsText("休息室有6個空位"));
}

TEST_F(Reveal, TheCardIsSharedAndSavedAndOutlastsTheNotice) {
    FakeHost host;
    openRankC(1, {0});
    untilPicture(kStamp);
    press("sns_icon2.png");
    EXPECT_THAT(host.calls,
                Contains(StartsWith("callSNSApp(【Vexhold】深淵之主的逆襲！？塔樓爭奪戰\n僱傭了[" +
                                    newest().name + "]部下\n#vexhold\n, twitter")));
    press("sns_icon4.png");
    EXPECT_THAT(host.calls, Contains(StartsWith("saveScreenShot(")));
    EXPECT_TRUE(showsText("圖像的保存完畢"));
    press(kClose);
    EXPECT_FALSE(showsText("圖像的保存完畢"));
    // Closing the notice must not close the card beneath it.
    EXPECT_TRUE(showsPicture("rireki.png"));
}

TEST_F(Reveal, AWorldRecruitCannotBeSavedAndLeavesThroughTheRouter) {
    // The battle's result has given him.
    const MonsterKind defector = DB::getRecruitWorldMons(3, 4).value();
    open<WorldRecruitLayer>(defector.monsterno, Personality::Airhead);
    untilPicture("world_cutin.png");
    untilPicture(kStamp);
    EXPECT_TRUE(showsText(defector.name));
    EXPECT_EQ(DB::getMyMonsCnt(0), 0) << "the screen gives nobody";
    // The row for sharing is there, but without the icon that saves the picture in the test above.
    EXPECT_TRUE(showsPicture("sns_icon1.png"));
    EXPECT_FALSE(showsPicture("sns_icon4.png"));
    engine::director().touchBegan({160, 84});
    engine::director().touchEnded({160, 84});
    until("DummyMenuLayer", 1);
}

TEST_F(Reveal, AShortScreenHasNoShareRow) {
    // The short screen has to be set up before the layer opens, since the layer is laid out for
    // the screen it finds.
    begin({.name = "short", .shortScreen = true});
    openRankC(1, {0});
    untilPicture(kStamp);
    EXPECT_FALSE(showsPicture("sns_icon1.png"));
    press(kClose);
    EXPECT_EQ(screen(), "ScoutLayer");
}

TEST_F(Reveal, ADrawWithoutARowLeavesTheDoorShut) {
    // Without the master data the draw finds no monster. Ten seconds is far beyond the 1.1 s a
    // common monster's door needs, so the door is not merely late.
    std::filesystem::remove(engine::files::writablePath(basedb_file_name));
    openRankC(2, {0});
    wait(10);
    EXPECT_FALSE(showsPicture("normal_door2.png"));
    EXPECT_EQ(DB::getMyMonsCnt(0), 0);
    EXPECT_TRUE(DB::getMyZukanList(ZukanType::Monster, false).empty());
}

}  // namespace
}  // namespace vexhold::test
