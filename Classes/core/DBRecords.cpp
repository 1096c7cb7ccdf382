// What raids leave behind: attack records, away-battle records and the scores of the world war.

#include <fmt/core.h>

#include "core/Common.h"
#include "core/DBFiles.h"

namespace vexhold {

// Stores the history of battles and the world-war scores in the player's file. Registering a
// battle returns its row number, which later serves to read the record again or to change its
// revenge mark. A war score is kept per direction, one row for each winner, loser and status, so
// the standing between two worlds is spread over two rows that the readers bring together in a
// WorldScore.
static const std::string kAttacks =
    "SELECT no, date, battle_uno, battle_uname, getpoint, getexp, isDead, battle_point, battle_exp, "
    "battle_enemynum, worldno FROM aggression_recode ";

static void read(const sql::Statement& row, AttackRecord& r) {
    row.into(r.no, r.date, r.battle_uno, r.battle_uname, r.getpoint, r.getexp, r.isDead, r.battle_point,
             r.battle_exp, r.battle_enemynum, r.worldno);
}

// Matched by position: the table's worldno and messageno go into battle_worldno and
// battle_messageno.
static void read(const sql::Statement& row, AwayBattle& b) {
    row.into(b.no, b.date, b.battle_uno, b.battle_uname, b.point, b.exp, b.isDead, b.isRevenge,
             b.battle_enemynum, b.battle_worldno, b.battle_messageno);
}

// Fills three fields only; getWorldBattleResult adds the rival's wins from the opposite row.
static void read(const sql::Statement& row, WorldScore& score) {
    row.into(score.myworldno, score.myworldwinnum, score.otherworldno);
}

// Stays empty when there is no such row, so each caller can decide what a missing score means.
static std::optional<int> wins(sql::Connection& file, int winner, int loser, int status) {
    return file.last<int>(
        "SELECT winnum FROM tmp_world_battle_result WHERE winworldno = ? AND loseworldno = ? AND status = ?",
        winner, loser, status);
}

// The date is the time of the call; the no and date in the record passed in are not used.
int DB::regAggressionRecode(const AttackRecord& record) {
    auto file = playerFile();
    const bool stored = file.write(
        "INSERT INTO aggression_recode (date, battle_uno, battle_uname, getpoint, getexp, isDead, "
        "battle_point, battle_exp, battle_enemynum, worldno) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        Common::nowDateStr(), record.battle_uno, record.battle_uname, record.getpoint, record.getexp,
        record.isDead, record.battle_point, record.battle_exp, record.battle_enemynum, record.worldno);
    // The row number is asked of the connection that made the insert, which is why it is held in a
    // variable. 0 tells the caller that nothing was stored.
    return stored ? file.insertedRow() : 0;
}

// Gives just the newest record after the date, not all of them. A record with exactly that date is
// left out, so passing the date of the last one seen doesn't return it again.
std::optional<AttackRecord> DB::sendAggressionRecode(const std::string& date) {
    return playerFile().last<AttackRecord>(kAttacks + "WHERE date > ? ORDER BY no DESC LIMIT 1", date);
}

std::optional<AttackRecord> DB::getAggressionRecode(int no) {
    return playerFile().last<AttackRecord>(kAttacks + "WHERE no = ?", no);
}

int DB::getAggressionRecodeCnt(bool lost) {
    // The flag is negated: asking for lost attacks counts the rows whose isDead is 0.
    return playerFile().number("SELECT count(*) FROM aggression_recode WHERE isDead = ?", !lost);
}

// Unlike regAggressionRecode, this keeps the date the caller supplies.
int DB::regBattleRecode(const AwayBattle& battle) {
    auto file = playerFile();
    const bool stored = file.write(
        "INSERT INTO battle_recode (date, battle_uno, battle_uname, point, exp, isDead, isRevenge, "
        "battle_enemynum, worldno, messageno) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        battle.date, battle.battle_uno, battle.battle_uname, battle.point, battle.exp, battle.isDead,
        battle.isRevenge, battle.battle_enemynum, battle.battle_worldno, battle.battle_messageno);
    return stored ? file.insertedRow() : 0;
}

std::optional<AwayBattle> DB::getBattleRecode(int no) {
    return playerFile().last<AwayBattle>(
        "SELECT no, date, battle_uno, battle_uname, point, exp, isDead, isRevenge, battle_enemynum, worldno, "
        "messageno FROM battle_recode WHERE no = ?",
        no);
}

void DB::setBattleRecode(int no, int isRevenge) {
    playerFile().write("UPDATE battle_recode SET isRevenge = ? WHERE no = ?", isRevenge, no);
}

// Takes the column's value as it is, whereas getAggressionRecodeCnt takes its opposite.
int DB::getBattleRecodeCnt(bool isDead) {
    return playerFile().number("SELECT count(*) FROM battle_recode WHERE isDead = ?", isDead);
}

// Keeps one row per winner, loser and status by looking for it first and then updating or
// inserting. winnum is the new total and replaces the old one; it isn't added.
void DB::setWorldBattleResult(int winworldno, int loseworldno, int winnum, int status) {
    fmt::print("setWorldBattleResult IN\n");
    auto file = playerFile();
    const int found = file.number(
        "SELECT no FROM tmp_world_battle_result WHERE winworldno = ? AND loseworldno = ? AND status = ?",
        winworldno, loseworldno, status);
    if (file.error()) fmt::print("setWorldBattleResult errcheck1={}\n", file.error());
    fmt::print("setWorldBattleResult CHECK1 check={}\n", found);
    // 0 means that no row was found, so the else branch inserts one.
    if (found != 0) {
        file.write("UPDATE tmp_world_battle_result SET winnum = ? WHERE no = ?", winnum, found);
        fmt::print("setWorldBattleResult CHECK3 check={}\n", found);
    } else if (file.write("INSERT INTO tmp_world_battle_result (winworldno, loseworldno, winnum, status) "
                          "VALUES (?, ?, ?, ?)",
                          winworldno, loseworldno, winnum, status)) {
        fmt::print("setWorldBattleResult CHECK2 winworldno={} loseworldno={} winnum={}  status={}\n",
                   winworldno, loseworldno, winnum, status);
    } else {
        fmt::print("setWorldBattleResult errcheck2={}\n", file.error());
    }
}

void DB::delWorldBattleResult() {
    playerFile().write("DELETE FROM tmp_world_battle_result");
}

// Lists the worlds that worldno has a score against. If the rows are 1 over 2 with 7 wins and 2
// over 1 with 5, the entry for world 1 reads 1, 7, 2, 5.
std::vector<WorldScore> DB::getWorldBattleResult(int worldno, int status) {
    fmt::print("getWorldBattleResult IN\n");
    auto file = playerFile();
    auto scores = file.all<WorldScore>(
        "SELECT winworldno, winnum, loseworldno FROM tmp_world_battle_result WHERE winworldno = ? AND status "
        "= ?",
        worldno, status);
    for (WorldScore& score : scores) {
        // Same status, but winner and loser swapped.
        if (const auto rivalWins = wins(file, score.otherworldno, worldno, status)) {
            score.otherworldwinnum = *rivalWins;
        } else {
            // An entry without an opposite row stays in the list with otherworldno 0, so callers
            // have to check for that before using it.
            score.otherworldno = 0;
        }
    }
    return scores;
}

// A direction without a row counts as 1 win here, so unlike in the list above both worlds always
// come with their numbers.
WorldScore DB::getWorldBattleResultData(int myworld, int otherworld, int status) {
    auto file = playerFile();
    // Filled by position, so it relies on the order of the fields in WorldScore: own world, own
    // wins, other world, its wins.
    return {myworld, wins(file, myworld, otherworld, status).value_or(1), otherworld,
            wins(file, otherworld, myworld, status).value_or(1)};
}

}  // namespace vexhold
