/*
 * Tests the player's database, from owned monsters, traps and soldiers to raids, histories,
 * notices and downloads. The tests call the DB functions on a new file in a temporary folder and
 * read the rows back through the same functions, going to the file directly for bulk rows, counts
 * and staged failures. The clock stands at a fixed second, so rows dated by it share one date and
 * a tie has to be settled in some other way. In many of the updates a zero means that the stored
 * value stays.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/Common.h"
#include "core/DBFiles.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "support/Column.h"
#include "support/TempFolder.h"

namespace vexhold {
namespace {

using test::column;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

class PlayerDB : public testing::Test {
protected:
    // init_app creates the tables in the temporary folder, which exists by now because members are
    // built before this body runs.
    PlayerDB() {
        engine::clock::set(1'700'000'000);
        DB::init_app();
    }

    /// Numbers the rows `i`, from 1, in one statement.
    static void insertMany(int count, const std::string& insert) {
        // A recursive query counts from 1 up to the bound number, and the caller's INSERT is
        // appended to select from n. This goes round the reg functions, so rows can have chosen
        // dates and numbers. A count of 0 would still give one row, as the first 1 is not tested.
        const auto text = "WITH RECURSIVE n(i) AS (SELECT 1 UNION SELECT i + 1 FROM n WHERE i < ?) " + insert;
        ASSERT_TRUE(playerFile().write(text.c_str(), count));
    }

    test::TempSave save;
};

TEST_F(PlayerDB, UpgradingAddsColumnsKeepsRowsAndForgetsTheOpponent) {
    for (const char* column : {"worldno", "messageno"}) {
        // createTable runs whatever statement it is given, here to shape a table that lacks two
        // columns. The record cannot be read until init_app has added them, and then it has zeros
        // and empty strings where nothing was stored.
        DB::createTable(("ALTER TABLE battle_recode DROP " + std::string(column)).c_str());
    }
    playerFile().write("INSERT INTO battle_recode (point) VALUES (70)");
    ASSERT_FALSE(DB::getBattleRecode(1));
    DB::regBattleUserData({.userno = 5});

    EXPECT_TRUE(DB::init_app());
    EXPECT_THAT(DB::getBattleRecode(1), Optional(FieldsAre(1, "", 0, "", 70, 0, 0, 0, 0, 0, 0)));
    // A start clears the stored opponent, while the battle record above stays.
    EXPECT_FALSE(DB::getBattleUserData(5));
    // This counts the entries of the whole schema, tables and indexes alike, so adding one to the
    // database changes the number.
    EXPECT_EQ(playerFile().number("SELECT count(*) FROM sqlite_master"), 18);
}

TEST_F(PlayerDB, AnUnusableFileGivesEmptyResults) {
    const auto expectNothing = [] {
        DB::regMonsStatus(1, 10, Personality::Dark, Attribute::Melee, 1);
        DB::setWorldBattleResult(1, 2, 3, 0);
        EXPECT_THAT(DB::getMonsListALLData(), IsEmpty());
        EXPECT_EQ(DB::getMyMonsCnt(0), 0);
        EXPECT_EQ(DB::regBattleRecode({.date = "x"}), 0);
        EXPECT_FALSE(DB::startBrainwashList(1, 999));
    };
    const std::string path = save.file(db_file_name);
    // The file is unusable in three ways: as bytes that are no database, as no file at all and as
    // a directory under its name. Reads then come back empty, and writes return without storing
    // anything.
    engine::files::write(path, std::string(5000, 'x'));
    EXPECT_FALSE(DB::init_app());
    expectNothing();
    engine::files::remove(path);
    expectNothing();
    // Clears what the calls above may have left, as a directory cannot be made where a file
    // stands.
    engine::files::remove(path);
    std::filesystem::create_directory(path);
    DB::init_app();
    expectNothing();
}

TEST_F(PlayerDB, AMonsterIsPlacedWoundedKilledAndRevived) {
    using enum MonsStatus;
    // Holds the fields that stay the same throughout, row 1, kind 7 and Cool, so each check lists
    // the ones that can change.
    const auto stored = [](auto... fields) {
        return Optional(FieldsAre(1, 7, fields..., Personality::Cool));
    };
    DB::regMonsStatus(7, 90, Personality::Cool, Attribute::Melee, 2);
    EXPECT_THAT(DB::getMonsList(1), stored(0, 90, 0, 0, Normal, Common::nowDateStr()));
    // Hit points of -1 are stored as 0, because 0 itself means keep. The calls after this show it:
    // the first leaves x at 100.5, the second leaves the hit points at 40 and the status at Bound.
    DB::setMonsStatus(1, 2, Keep, -1, 100.5f, 200, "");
    EXPECT_THAT(DB::getMonsList(1), stored(2, 0, 100.5f, 200, Normal, ""));
    DB::setMonsStatus(1, 2, Bound, 40, 0, 210, "");
    DB::setMonsStatus(1, 2, Keep, 0, 0, 0, "");
    DB::setMonsStatus(2, 3, Dead, 1, 1, 1, "");
    EXPECT_THAT(DB::getMonsList(1), stored(2, 40, 100.5f, 210, Bound, ""));
    // Off the floor the zeros do count: the dead monster's hit points and position are cleared.
    // The floor reset then makes it Normal again and leaves the date as it was.
    DB::setMonsStatus(1, kOffFloor, Dead, 0, 0, 0, "later");
    EXPECT_THAT(DB::getMonsList(1), stored(0, 0, 0, 0, Dead, "later"));
    DB::setMonsFloorReset();
    EXPECT_THAT(DB::getMonsList(1), stored(0, 0, 0, 0, Normal, "later"));
    DB::delMonsList(1);
    EXPECT_FALSE(DB::getMonsList(1));
}

TEST_F(PlayerDB, MonsterListsFilterAndSort) {
    DB::regMonsStatus(9, 1, {}, Attribute::Melee, 1);
    DB::regMonsStatus(8, 1, {}, Attribute::Melee, 1);
    DB::regMonsStatus(7, 1, {}, Attribute::Ranged, 2);
    DB::regMonsStatus(9, 1, {}, Attribute::Ranged, 5);
    DB::setMonsStatus2(1, Attribute::None, 3);
    DB::setMonsStatus(4, kOffFloor, MonsStatus::Dead, 0, 0, 0, "later");
    const auto listed = [](MonsStatus status, MonsSort sort) {
        return column(DB::getMonsListData(status, kOffFloor, sort), &OwnedMonster::no);
    };
    EXPECT_THAT(listed(MonsStatus::Normal, MonsSort::Acquisition), ElementsAre(1, 2, 3));
    EXPECT_THAT(listed(MonsStatus::Normal, MonsSort::Attribute), ElementsAre(3, 2, 1));
    EXPECT_THAT(listed(MonsStatus::Normal, MonsSort::Rarity), ElementsAre(1, 3, 2));
    // Row 4 is dead and stays out of these lists. For Normal the order follows rarity, with 3, 2
    // and 1 for rows 1, 3 and 2; for NotDead the same request gives rows 3, 2, 1.
    EXPECT_THAT(listed(MonsStatus::NotDead, MonsSort::Rarity), ElementsAre(3, 2, 1));
    // The count goes by kind and includes the dead, so rows 1 and 4 make two of kind 9. Kind 0
    // counts all rows.
    EXPECT_EQ(DB::getMyMonsCnt(9), 2);
    EXPECT_EQ(DB::getMyMonsCnt(0), 4);
    DB::setMonsPersonality(2, Personality::Stubborn);
    EXPECT_EQ(DB::getMonsList(2)->personality, Personality::Stubborn);
}

TEST_F(PlayerDB, HeroesTrapsAndFloorsKeepWhatAnUpdateLeavesOut) {
    DB::regEnemyStatus(3, 50);
    DB::setEnemyStatus(1, 1, EnemyStatus::Poisoned, 30, 10, 20);
    // The zeros keep the hit points at 30 and x at 10, and Keep leaves the status. Only y, from 20
    // to 25, and the floor change.
    DB::setEnemyStatus(1, kOutOfPlay, EnemyStatus::Keep, 0, 0, 25);
    EXPECT_THAT(DB::getenemyList(kOutOfPlay),
                ElementsAre(FieldsAre(1, 3, 30, 10, 25, EnemyStatus::Poisoned)));
    DB::delEnemyList(1);
    EXPECT_THAT(DB::getenemyList(kOutOfPlay), IsEmpty());

    DB::regTrapList(4);
    DB::regTrapList(5);
    DB::setTrapStatus(2, 1, 60, 70);
    DB::setTrapStatus(2, 3, 0, 75);
    EXPECT_THAT(DB::getTrapListData(3), ElementsAre(FieldsAre(2, 5, 3, 60, 75)));
    EXPECT_THAT(DB::getTrapListData(DB::kEveryFloor), SizeIs(2));
    // The reset takes traps off their floors but keeps their positions, so trap 2 still has 60 and
    // 75.
    DB::setTrapFloorReset();
    DB::delTrapList(1);
    EXPECT_THAT(DB::getTrapListData(kOffFloor), ElementsAre(FieldsAre(2, 5, 0, 60, 75)));
    EXPECT_EQ(DB::getMyTrapNum(5), 1);

    // Floor 0 gets no row, and the second call for floor 2 works on the row that the first one
    // made.
    for (int floor : {0, 2, 2}) DB::setFloorStatus(floor, 3, 1);
    EXPECT_FALSE(DB::getFloorStatus(0));
    EXPECT_THAT(DB::getFloorStatus(2), Optional(FieldsAre(5, 2)));
}

TEST_F(PlayerDB, SoldiersGoOutOldestFirstAndAreLostUnlessTheyReturn) {
    for (int kind : {3, 3, 3, 31}) DB::regBrainwashList(kind, 20);
    for (int listno : {1, 2}) EXPECT_THAT(DB::startBrainwashList(3, 999), Optional(FieldsAre(listno, 3)));
    EXPECT_FALSE(DB::startBrainwashList(4, 999));
    // startBrainwashList hands out single soldiers by their own number, while getBrainwashList
    // groups by kind and puts a count first. Here one of kind 31 and one of kind 3 are in reserve,
    // and two of kind 3 are out.
    EXPECT_THAT(DB::getBrainwashList(SoldierGroup::Reserve), ElementsAre(FieldsAre(1, 31), FieldsAre(1, 3)));
    EXPECT_THAT(DB::getBrainwashList(SoldierGroup::Deployed), ElementsAre(FieldsAre(2, 3)));

    // Soldier 1 is put back off the floor and so survives the next call, which removes those still
    // at 999. Soldier 2 is lost, which leaves two of kind 3 and one of kind 31.
    DB::setBrainwashList(1, kOffFloor, 0, 12, 0, 0, 0);
    DB::delBrainwashListALL(999);
    EXPECT_THAT(DB::getBrainwashList(SoldierGroup::All), ElementsAre(FieldsAre(2, 3), FieldsAre(1, 31)));

    DB::startBrainwashList(31, 5);
    // With 0 the refresh brings the soldier of kind 31 back into the reserve and removes nobody.
    // With 30 it also does away with kind 31, whose number lies above that.
    DB::refreshBrainwashList(0);
    EXPECT_THAT(DB::getBrainwashList(SoldierGroup::Reserve), SizeIs(2));
    DB::refreshBrainwashList(30);
    DB::delBrainwashList(3);
    EXPECT_THAT(DB::getBrainwashList(SoldierGroup::All), ElementsAre(FieldsAre(1, 3)));
}

TEST_F(PlayerDB, AKindHoldsAHundredSoldiers) {
    // The 99 rows and two more would make 101 of kind 3, of which 100 are left in the end. The
    // single soldier of kind 4 is not touched. The first number in each result is the count.
    insertMany(99, "INSERT INTO brainwashing_list (enemyno) SELECT 3 FROM n");
    for (int kind : {3, 3, 4}) DB::regBrainwashList(kind, 20);
    DB::delBrainwashOverList();
    EXPECT_THAT(DB::getBrainwashList(SoldierGroup::Reserve), ElementsAre(FieldsAre(1, 4), FieldsAre(100, 3)));
}

TEST_F(PlayerDB, ABeatenWildMonsterLeavesItsFloorAndKeepsItsRewards) {
    DB::regtmpMonsStatus(9, 2, 17, 80, 100, 200, 30, 5, 6);
    DB::settmpMonsStatus(1, 2, WildStatus::Keep, 70, 0, 210, "", 0);
    EXPECT_THAT(DB::gettmpMonsListData(9, 2, WildStatus::Alive),
                ElementsAre(FieldsAre(1, 17, 2, 70, 100, 210, WildStatus::Alive, "", 9, 30, 5, 6)));
    // The order matters: the monster goes off the floor first, so clearing floor 2 passes it by
    // and its rewards can still be read. Unlike an owned monster, it keeps its hit points of 70 on
    // leaving, while its position goes to 0.
    DB::settmpMonsStatus(1, kOffFloor, WildStatus::Won, 0, 0, 0, "", 0);
    DB::deltmpMonsList(9, 2);
    EXPECT_THAT(DB::gettmpMonsListData(9, kOffFloor, WildStatus::Won),
                ElementsAre(FieldsAre(1, 17, 0, 70, 0, 0, WildStatus::Won, "", 9, 30, 5, 6)));
}

TEST_F(PlayerDB, RaidRowsComeBackAsStoredWhateverTheNames) {
    // Quotes, SQL and format signs must come back as plain text, and the 9000 extra characters
    // would show up a fixed buffer that cuts the name.
    const std::string name = "'); DROP TABLE dl_data; %s{}" + std::string(9000, 'x');
    DB::regBattleUserData({0, 5, name, 6, 7, 8, 1, 3});
    EXPECT_THAT(DB::getBattleUserData(5), Optional(FieldsAre(1, 5, name, 6, 7, 8, 1, 3)));

    DB::regBattleCastleData({0, 5, 2, CastleItemType::Monster, 9, 10, 11, 12, Personality::Dark});
    // The 0 keeps the stored 11, while 10 becomes 4 and 12 becomes 13.
    DB::setBattleCastleData(1, 3, 4, 0, 13);
    EXPECT_THAT(DB::getBattleCastleData(5, 3),
                ElementsAre(FieldsAre(1, 5, 3, CastleItemType::Monster, 9, 4, 11, 13, Personality::Dark)));

    const AwayBattle away{0, "then", 5, name, 6, 7, 1, 0, 8, 3, 9};
    EXPECT_EQ(DB::regBattleRecode(away), 1);
    EXPECT_EQ(DB::regBattleRecode(away), 2);
    DB::setBattleRecode(2, 1);
    EXPECT_THAT(DB::getBattleRecode(2), Optional(FieldsAre(2, "then", 5, name, 6, 7, 1, 1, 8, 3, 9)));
    EXPECT_EQ(DB::getBattleRecodeCnt(true), 2);

    const std::string now = Common::nowDateStr();
    for (int defender : {4, 5}) DB::regAggressionRecode({0, "", defender, name, 6, 7, 1, 8, 9, 10, 3});
    // Both rows got their date from the clock in place of the empty one passed, and of the two the
    // later row is sent. Asking again with that same date finds nothing, since a row has to be
    // newer than the date given.
    EXPECT_THAT(DB::sendAggressionRecode(""), Optional(FieldsAre(2, now, 5, name, 6, 7, 1, 8, 9, 10, 3)));
    EXPECT_FALSE(DB::sendAggressionRecode(now));
    EXPECT_EQ(DB::getAggressionRecodeCnt(false), 2);
}

TEST_F(PlayerDB, AnOpponentsCastleIsReplacedWholeOrNotAtAll) {
    const auto item = [](int itemno) { return CastleItem{.userno = 5, .floorno = 1, .itemno = itemno}; };
    DB::regBattleCastleData(item(9));
    // A disk that fills up half-way through.
    playerFile().write(
        "CREATE TRIGGER full BEFORE INSERT ON tmp_castle_list WHEN NEW.itemno = 13 "
        "BEGIN SELECT RAISE(ABORT, 'full'); END");
    // Removing the old castle and storing the new one succeed or fail together. Item 13 is
    // refused, so item 10, stored just before it, is undone and the old item 9 is still there.
    DB::replaceBattleCastleData({item(10), item(13)});
    EXPECT_THAT(column(DB::getBattleCastleData(5, 1), &CastleItem::itemno), ElementsAre(9));
    DB::replaceBattleCastleData({item(10), item(11)});
    EXPECT_THAT(column(DB::getBattleCastleData(5, 1), &CastleItem::itemno), ElementsAre(10, 11));
}

TEST_F(PlayerDB, WorldScoresPairEachRowWithItsCounterRow) {
    DB::setWorldBattleResult(2, 3, 5, 0);
    DB::setWorldBattleResult(2, 3, 7, 0);
    DB::setWorldBattleResult(3, 2, 4, 0);
    DB::setWorldBattleResult(2, 1, 9, 0);
    DB::setWorldBattleResult(1, 2, 6, 1);
    // The second result of world 2 against 3 replaces the 5 by 7, and the row of 3 against 2
    // supplies the 4. Against world 1 there is no counter row under 0, because the 6 was stored
    // under 1, so that half is filled with zeros.
    EXPECT_THAT(DB::getWorldBattleResult(2, 0), ElementsAre(FieldsAre(2, 7, 3, 4), FieldsAre(2, 9, 0, 0)));
    EXPECT_THAT(DB::getWorldBattleResultData(2, 1, 1), FieldsAre(2, 1, 1, 6));
}

TEST_F(PlayerDB, UnlocksAndCostumesAreStoredOnce) {
    // Number 0 is not stored, and the repeated 68 is stored once. The types are kept apart, so 68
    // is unlocked as a monster but not as a hero.
    for (int no : {0, 68, 68, 69, 99, 100}) DB::setZukanList(no, ZukanType::Monster);
    for (int no : {30, 31}) DB::setZukanList(no, ZukanType::Enemy);
    const auto listed = [](ZukanType type, bool normalOnly) {
        return column(DB::getMyZukanList(type, normalOnly), &ZukanEntry::itemno);
    };
    EXPECT_THAT(listed(ZukanType::Monster, false), ElementsAre(68, 69, 99, 100));
    // The numbers 69 and 100 are on the hidden side and drop out here, as hero 31 does below.
    EXPECT_THAT(listed(ZukanType::Monster, true), ElementsAre(68, 99));
    EXPECT_THAT(listed(ZukanType::Enemy, true), ElementsAre(30));
    EXPECT_THAT(DB::getMyZukanCheck(ZukanType::Enemy, 31), SizeIs(1));
    EXPECT_THAT(DB::getMyZukanCheck(ZukanType::Enemy, 68), IsEmpty());

    for (int no : {4, 1, 4}) DB::regKingListData(no);
    EXPECT_THAT(column(DB::getKingList(), &OwnedKing::kingno), ElementsAre(4, 1));
    EXPECT_TRUE(DB::getmyKingData(4));
    EXPECT_FALSE(DB::getmyKingData(2));
}

TEST_F(PlayerDB, HammersStackAndRunOut) {
    for (int no : {8, 8, 9}) DB::regHammerData(no);
    // The one hammer of kind 9 is used twice, and its count stops at 0. The row stays: the list
    // for 0 leaves out kinds that have run out, but asking for kind 9 by number still shows it.
    DB::setHammerData(9, 1);
    DB::setHammerData(9, 1);
    EXPECT_THAT(DB::getMyHammerList(0), ElementsAre(FieldsAre(1, 8, 2)));
    EXPECT_THAT(DB::getMyHammerList(9), ElementsAre(FieldsAre(2, 9, 0)));
}

TEST_F(PlayerDB, TheHistoryKeepsItsLatestEntries) {
    insertMany(160, "INSERT INTO action_history (date, type, value) SELECT 1000 + i, 1, i FROM n");
    // The filled rows have type 1, which is FlagitiousUp, so an entry with value 1 exists as row
    // 1. It gets the new date instead of a second row, while the two KingDeath entries below
    // become rows 161 and 162.
    DB::regActionHistory(HistoryType::FlagitiousUp, 1, "2000");
    DB::regActionHistory(HistoryType::KingDeath, 1, "1999");
    DB::regActionHistory(HistoryType::KingDeath, 2, "1999");
    DB::delActionHistory();
    // Of the 162 rows 12 are trimmed. The reader then returns no more than 100 of the 150 that are
    // left.
    EXPECT_EQ(playerFile().number("SELECT count(*) FROM action_history"), 150);
    const auto history = DB::getActionHistory();
    ASSERT_THAT(history, SizeIs(100));
    EXPECT_THAT(history[0], FieldsAre(1, "2000", HistoryType::FlagitiousUp, 1));
    // Rows 161 and 162 share the date 1999, and the one with the higher number comes first.
    EXPECT_THAT(history[1], FieldsAre(162, "1999", HistoryType::KingDeath, 2));
}

TEST_F(PlayerDB, ANoticeStaysReadAndOnlyOldOnesAreTrimmed) {
    DB::regInfoData(500, "point", 30, "text", "title");
    DB::setInfoCheck(500);
    // A second notice numbered 500 changes nothing: the first text stays, and so does the mark
    // that it was read.
    DB::regInfoData(500, "mons", 1, "other", "other");
    DB::delInfoData();
    insertMany(59, "INSERT INTO info_data (date, infono) SELECT 1000 + i, i FROM n");
    // There are 60 notices now, and the trim leaves 50. Those dated 1001 to 1010 go as the oldest,
    // so number 11 is the last in the list, which runs from new to old.
    DB::delInfoData();
    EXPECT_THAT(DB::getInfoData(0),
                Optional(FieldsAre(1, Common::nowDateStr(), 500, "point", 30, "text", "title", 1)));
    EXPECT_FALSE(DB::getInfoData(10));
    EXPECT_EQ(DB::getInfoDataList().back().infono, 11);

    DB::regInfoData(501, "point", 30, "text", "title");
    EXPECT_EQ(DB::getInfoDataList().front().infono, 501) << "the later of two in one second";
}

TEST_F(PlayerDB, ANewVersionMakesADownloadPendingAgain) {
    for (int no : {1, 2, 3}) {
        DB::regdlData(no, "old", no == 1 ? FileType::Image : FileType::Sheet, 1);
        DB::setisDLCheck(no, DownloadState::Stored);
    }
    // Version 4 over the stored 1 updates row 2 in place and sets it back to Pending. Until the
    // file is stored again the list by type leaves it out, so sheet 3 stands there alone.
    DB::regdlData(2, "new", FileType::Sheet, 4);
    EXPECT_THAT(DB::getdlDataList(DownloadState::Pending),
                ElementsAre(FieldsAre(2, 2, "new", FileType::Sheet, 4, DownloadState::Pending)));
    EXPECT_THAT(column(DB::getdlDataList(DownloadState::Any), &Download::fileno), ElementsAre(3, 2, 1));
    EXPECT_THAT(column(DB::getdlDataTypeList(FileType::Sheet), &Download::fileno), ElementsAre(3));
    DB::deldlData(2);
    EXPECT_FALSE(DB::getdlData(2));
}

}  // namespace
}  // namespace vexhold
