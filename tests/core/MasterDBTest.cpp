/*
 * Tests the queries that read kinds, lotteries, lists and texts from the master database. The
 * tests start from the fixture's four tables and add rows, often with numbers that spell out the
 * columns under test, so that a list of numbers shows which rows a query took. Queries that draw
 * at random are either pinned by a scoped override or left with a single candidate.
 */
#include <gmock/gmock.h>

#include "MasterFixture.h"
#include "core/Random.h"
#include "engine/system/Files.h"
#include "support/Column.h"

namespace vexhold {
namespace {

using MasterDB = test::MasterFixture;
using test::column;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

// Fixes the draws at the middle of one percent step while the returned object lives, so 50 gives
// 0.505. The half keeps float rounding from tipping the value into the step below. Keep the result
// in a named variable, as a temporary would be gone before the query runs.
draw::Override rolling(int percent) {
    return draw::Override([percent] { return (percent + 0.5f) / 100; });
}

TEST_F(MasterDB, KindsAreFoundByNumber) {
    // The row's comment is NULL and comes back as an empty string, and the stored attribute 3
    // comes back as Quick.
    EXPECT_THAT(DB::findMonster(2),
                Optional(FieldsAre(2, "slime", "Goo", 4, "", 50, 11, 12, 5, 1, 13, 14, Attribute::Quick, 7)));
    EXPECT_THAT(DB::findEnemy(2), Optional(FieldsAre(2, "knight", "brave", 60, 21, 22, 5, Attribute::Melee, 3,
                                                     23, 24, 25, 26)));
    EXPECT_THAT(DB::findTrap(2), Optional(FieldsAre(2, "pit", "deep", 31, 32, 33, 34, 35, 1)));
    EXPECT_THAT(DB::findKing(2), Optional(FieldsAre(2, "cape", "red", 41, 42, 43, 3)));
    EXPECT_FALSE(DB::findMonster(3));
    EXPECT_EQ(DB::getMonsCnt(3), 1);
}

TEST_F(MasterDB, AnEmptyOrDamagedTableIsNotReadable) {
    using enum DB::KindTable;
    masterFile().write("DELETE FROM enemy");
    masterFile().write("DROP TABLE trap");
    EXPECT_TRUE(DB::isReadable(Monster));
    EXPECT_FALSE(DB::isReadable(Enemy));
    EXPECT_FALSE(DB::isReadable(Trap));

    // The table's first rows survive; its last page does not.
    for (int i = 0; i < 4; ++i) insert("monster (comment)", "(hex(zeroblob(1500)))");
    const std::string path = save.file(basedb_file_name);
    std::string bytes = *engine::files::read(path);
    // Each added row holds 3000 characters, too many for two to share a page of 4096 bytes, so
    // wiping the last page leaves row 2 whole. Finding that row still works, while isReadable
    // meets the damage and refuses the table.
    bytes.replace(bytes.size() - 4096, 4096, 4096, '\xFF');
    engine::files::write(path, bytes);
    EXPECT_TRUE(DB::findMonster(2));
    EXPECT_FALSE(DB::isReadable(Monster));

    engine::files::remove(path);
    // Without a file the queries answer with empty lists and default values, so a caller can tell
    // a missing level by its number 0.
    EXPECT_FALSE(DB::isReadable(King));
    EXPECT_THAT(DB::getMonsAllData(Side::Both), IsEmpty());
    EXPECT_EQ(DB::getFlagitiousData(1).no, 0);
}

TEST_F(MasterDB, TheLotteryPicksItsRarityByRankAndRoll) {
    // The tens are the pool and the units the rarity.
    insert("monster (no, isview, rare)",
           "(11,1,1), (12,1,2), (13,1,3), (14,1,4), (15,1,5), (23,2,3), (24,2,4), (25,2,5)");
    // The cases sit on both sides of each threshold: for rank 1, a roll up to 50 gives rarity 3,
    // up to 95 rarity 4 and above that rarity 5. Rank 4 draws from pool 2, and ranks 0 and 5 end
    // at rarity 1 of pool 1 even on a roll of 99. No pool has two monsters of one rarity, so the
    // choice among equals cannot vary.
    const std::array<int, 3> cases[] = {{1, 50, 13}, {1, 51, 14}, {1, 95, 14}, {1, 96, 15}, {2, 50, 12},
                                        {2, 51, 13}, {2, 93, 13}, {2, 94, 14}, {3, 60, 11}, {3, 61, 12},
                                        {3, 90, 12}, {3, 91, 13}, {4, 60, 23}, {4, 61, 24}, {4, 90, 24},
                                        {4, 91, 25}, {0, 99, 11}, {5, 99, 11}};
    for (auto [rank, roll, monster] : cases) {
        const auto fixed = rolling(roll);
        EXPECT_EQ(DB::getRecruitMons(RecruitRank{rank}).value().monsterno, monster) << rank << " " << roll;
    }
}

TEST_F(MasterDB, EachWorldRecruitsItsOwnMonsters) {
    // No draw is fixed here, so each world must be left with one candidate. The numbers sit at the
    // borders 119/120 and 139/140, and 121, the one new row with a different isview, must not turn
    // up.
    insert("monster (no, isview, rare)", "(119,4,3), (120,4,3), (121,1,3), (139,4,3), (140,4,3)");
    for (auto [world, monster] : {std::pair{1, 139}, {2, 119}, {3, 120}, {4, 140}}) {
        EXPECT_EQ(DB::getRecruitWorldMons(world, 3).value().monsterno, monster);
    }
    EXPECT_FALSE(DB::getRecruitWorldMons(2, 4));
    EXPECT_FALSE(DB::getRecruitWorldMons(5, 3));
}

TEST_F(MasterDB, HeroFiltersChooseByClassAndAttribute) {
    // The tens are the attribute and the units the class.
    insert("enemy (no, type, isview, flagitious)",
           "(10,1,0,5), (11,1,1,5), (22,2,2,5), (31,3,1,5), (41,4,1,5), (42,4,2,5), (90,1,0,6), (91,1,1,6)");
    // Filters 0 to 4 go by class alone: 0 takes class 1, 1 takes classes 0 and 1, 3 takes 1 and 2.
    // Filter 5 joins class 0 with kind 41, and 10 goes by attribute but finds kind 11 and not kind
    // 10. Kinds 90 and 91 match several filters, but they belong to level 6 and stay out.
    const std::pair<int, std::vector<int>> cases[] = {{0, {11, 31, 41}},
                                                      {1, {10, 11, 31, 41}},
                                                      {2, {10}},
                                                      {3, {11, 22, 31, 41, 42}},
                                                      {4, {10, 11, 22, 31, 41, 42}},
                                                      {5, {10, 41}},
                                                      {6, {10, 41, 42}},
                                                      {7, {11, 31, 41}},
                                                      {10, {11}},
                                                      {11, {22}},
                                                      {12, {31}}};
    for (const auto& [filter, heroes] : cases) {
        EXPECT_EQ(column(DB::getenemyFlagitious(5, HeroFilter{filter}), &EnemyKind::enemyno), heroes)
            << filter;
    }
}

TEST_F(MasterDB, ListsSplitIntoNormalAndHiddenSides) {
    insert("monster (no)", "(68), (69), (98), (99), (100)");
    insert("enemy (no, type)", "(30, 3), (31, 1)");
    insert("king (no, isview)", "(3, 1), (4, 2)");
    // The added numbers are the borders of the split: 68 is normal, 69 and 98 are hidden, 99 is
    // normal again and 100 hidden.
    const auto monsters = [](Side side) { return column(DB::getMonsAllData(side), &MonsterKind::monsterno); };
    EXPECT_THAT(monsters(Side::Normal), ElementsAre(2, 68, 99));
    EXPECT_THAT(monsters(Side::Hidden), ElementsAre(69, 98, 100));
    EXPECT_THAT(column(DB::getEnemyAllData(Side::Hidden), &EnemyKind::enemyno), ElementsAre(31));
    // This counts kinds and does not give the highest number: 2 and 30 are on the normal side,
    // which makes two.
    EXPECT_EQ(DB::maxEnemyNum(Side::Normal), 2);
    // The order goes by type, not by number: kind 31 has type 1, kind 2 has type 2 and kind 30 has
    // type 3.
    EXPECT_THAT(DB::sortEnemy(), ElementsAre(31, 2, 30));

    const auto kings = [](KingFilter which) { return column(DB::kingKinds(which), &KingKind::kingno); };
    EXPECT_THAT(kings(KingFilter::All), ElementsAre(2, 3, 4));
    EXPECT_THAT(kings(KingFilter::Regular), ElementsAre(3));
    EXPECT_THAT(kings(KingFilter::NotSecret), ElementsAre(3, 4));
    EXPECT_THAT(kings(KingFilter::Secret), ElementsAre(2));
}

TEST_F(MasterDB, ReadsLevelsItemsAndTexts) {
    table("flagitious", "flagitiousno, exp, comment", "(7, 1, 0, 'imp'), (8, 2, 100, 'fiend')");
    table("mote_list", "moteno, exp, comment", "(1, 0, 0, 'dull'), (2, 1, 50, 'cute')");
    table("item", "name, comment, point, type, value, isview",
          "(1, 'a', 'b', 3, 4, 5, 1), (2, '', '', 0, 0, 0, 0), (50, '', '', 0, 0, 0, 1)");
    table("pitem_list", "name, comment, type, rare, isview", "(1, 'a', 'b', 3, 4, 2), (2, '', '', 0, 0, 0)");
    table("hint_data", "title, comment, isHint", "(4, 'a', 'b', 1)");
    table("king_tweet", "comment, type", "(1, 'calm', 1), (2, 'help', 2)");

    // A level is looked up by its own number and not by the row's, so 2 finds row 8. The lookups
    // by experience give the level reached: 99 falls short of the 100 for level 2, while 50
    // reaches the second mote exactly.
    EXPECT_THAT(DB::getFlagitiousData(2), FieldsAre(8, 2, 100, "fiend"));
    EXPECT_EQ(DB::getFlagitiousNo(99).level, 1);
    EXPECT_EQ(DB::getMoteData(1).exp, 50);
    EXPECT_EQ(DB::getMoteNo(50).comment, "cute");
    // An isview of 0 hides item 2; item 50 stays out as well, although its isview is 1.
    EXPECT_THAT(DB::getItemAllData(), ElementsAre(FieldsAre(1, "a", "b", 3, 4, 5, 1)));
    EXPECT_THAT(DB::getHammerList(0), ElementsAre(FieldsAre(1, "a", "b", 3, 4)));
    EXPECT_THAT(DB::getHintData(0), FieldsAre(4, "a", "b", 1));
    EXPECT_THAT(DB::getKingTweet(TweetType::Panic), ElementsAre("help"));
}

TEST_F(MasterDB, GroundsOpenByDateAndRareMonstersComeOneTimeInFour) {
    table("headhunt_list", "maxfloor, rank, name, comment, type, startdate, enddate",
          "(1, 1, 9, '', '', 1, 'b', 'c'), (2, 1, 8, '', '', 1, 'c', 'd'), (3, 1, 7, '', '', 2, 'a', 'z')");
    const auto open = [](const char* date) {
        return column(DB::getHeadHundList(date, GroundType::Regular), &HuntingGround::no);
    };
    // Both ends of the period count as open, so c is the last day of ground 1 and the first of
    // ground 2. Ground 3 is open too but has another type. Dates compare as text, which lets
    // single letters serve here.
    EXPECT_THAT(open("c"), ElementsAre(2, 1));
    EXPECT_THAT(open("e"), IsEmpty());

    table("headhunt_mons", "listno, monsterno, floorno, hp, posx, posy, status, exp, point, droprate",
          "(1, 3, 4, 2, 5, 6.5, 7, 1, 8, 9, 10), (2, 3, 4, 2, 0, 0, 0, 2, 0, 0, 0)");
    {
        // The rare row, marked by status 2, joins on a roll of 24 but not of 25, which makes a
        // quarter of the hundred rolls. The braces end this override before the next one starts.
        const auto fixed = rolling(24);
        EXPECT_EQ(DB::getHeadHuntMonsData(3, 2).size(), 2u);
    }
    const auto fixed = rolling(25);
    EXPECT_THAT(DB::getHeadHuntMonsData(3, 2), ElementsAre(FieldsAre(1, 3, 4, 2, 5, 6.5f, 7, 1, 8, 9, 10)));
}

}  // namespace
}  // namespace vexhold
