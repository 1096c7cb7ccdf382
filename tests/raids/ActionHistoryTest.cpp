/*
 * Fills the action history with entries of several kinds, opens ActionHistoryLayer on it and
 * checks the texts, colours and buttons that come up. The fixture's helpers write rows straight
 * through DB, so they must run before open(). A second test follows the revenge button from its
 * question into a battle and back to the history.
 */
#include "drive/Stage.h"
#include "raids/ActionHistoryLayer.h"
#include "raids/Raid.h"

namespace vexhold::test {
namespace {

using testing::IsSupersetOf;

class ActionHistory : public Raid {
protected:
    void SetUp() override { beginOnline(); }

    // The number of entries so far serves as a time offset, 0 for the first and 1 for the next, so
    // entries written in quick succession still have a definite order.
    static void note(HistoryType type, int value) {
        DB::regActionHistory(type, value,
                             Common::nowDateStr(0, 0, static_cast<float>(DB::getActionHistory().size())));
    }

    static void attackedBy(const std::string& name, int isDead, int isRevenge) {
        const int no = DB::regBattleRecode({.date = "2026-03-09 08:00:00",
                                            .battle_uno = 1113,
                                            .battle_uname = name,
                                            .isDead = isDead,
                                            .battle_worldno = 2});
        // The number returned by regBattleRecode() links the mark and the history entry to the
        // record, so the record has to come first.
        DB::setBattleRecode(no, isRevenge);
        note(HistoryType::Attacked, no);
    }
};

TEST_F(ActionHistory, TellsEachKindOfEntryLatestFirst) {
    note(HistoryType::FlagitiousUp, 7);
    note(HistoryType::KingDeath, 2);
    note(HistoryType::MoteUp, 3);
    note(HistoryType::Attack, 404);
    note(HistoryType::Attack, DB::regAggressionRecode({.battle_uname = "100%d", .isDead = 1}));
    attackedBy("阿強", 1, 1);
    attackedBy("小美", 0, 1);
    open<ActionHistoryLayer>();
    EXPECT_THAT(texts(), IsSupersetOf({"[2026-03-09 08:00:00]\n魔王被小美攻打\n(WIN)",
                                       "[2026-03-09 08:00:00]\n魔王被阿強攻打\n(LOSE)"}));
    EXPECT_TRUE(showsText("魔王攻打100%d\n(WIN)") && showsText("魅力值升級到Lv3"));
    EXPECT_EQ(drive::stage::findText("小美")->color(), kAlertRed);
    EXPECT_EQ(drive::stage::findText("阿強")->color(), kNoteBlue);
    // Both attacks carry isRevenge 1, hence no button. The entry noted first is the oldest and
    // stays out of view until the drag.
    EXPECT_FALSE(showsText("惡名升級到Lv7") || showsPicture(kRevenge));
    drag({100, 180}, {100, 380});
    wait(1);
    EXPECT_TRUE(showsText("惡名升級到Lv7") && showsText("(2次)"));
}

TEST_F(ActionHistory, AnAttackCanBeAnsweredOnce) {
    attackedBy("阿強", 1, 0);
    open<ActionHistoryLayer>();
    press(kRevenge);
    EXPECT_TRUE(showsText("魔王要對阿強\n進行反攻嗎？"));
    pressNo();
    EXPECT_FALSE(showsText("進行反攻"));
    press(kRevenge);
    pressYes();
    until("BattleLayer");
    open<ActionHistoryLayer>();
    EXPECT_FALSE(showsPicture(kRevenge));
}

}  // namespace
}  // namespace vexhold::test
