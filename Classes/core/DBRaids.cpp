// What a raid is fought with and against: soldiers, wild monsters and the opponent's castle.

#include <fmt/core.h>

#include "core/Common.h"
#include "core/DBFiles.h"

namespace vexhold {

// Keeps the state of raids in the player's file. Soldiers are lasting rows that move between
// reserve and a raid, marked by floorno, status and huntno, while wild monsters, opponents and
// enemy castles sit in tmp_ tables that are filled, read and emptied again. In the update
// statements certain argument values, mostly 0 or a negative number, mean "keep what is stored",
// and the rule differs from method to method. The writes belong inside an open deed, since
// playerFile() reports them as stray otherwise.
static const std::string kCastleItems =
    "SELECT no, userno, floorno, itemtype, itemno, hp, posx, posy, personality FROM tmp_castle_list ";

static void read(const sql::Statement& row, CastleItem& item) {
    row.into(item.no, item.userno, item.floorno, item.itemtype, item.itemno, item.hp, item.posx, item.posy,
             item.personality);
}

static void read(const sql::Statement& row, SoldierCount& count) {
    row.into(count.cnt, count.enemyno);
}

static void read(const sql::Statement& row, WildMonster& m) {
    row.into(m.no, m.monsterno, m.floorno, m.hp, m.posx, m.posy, m.status, m.activetime, m.huntno, m.droprate,
             m.huntexp, m.huntpoint);
}

static void read(const sql::Statement& row, Opponent& user) {
    row.into(user.no, user.userno, user.uname, user.flagitious, user.kingno, user.maxfloor, user.isRevenge,
             user.worldno);
}

// Counts and inserts in a single statement: once kMaxSoldiersOfAKind of the kind exist, the SELECT
// yields no row and nothing is added. The zeros for floorno, status and huntno put the new soldier
// in reserve.
void DB::regBrainwashList(int enemyno, int hp) {
    playerFile().write(
        "INSERT INTO brainwashing_list (enemyno, hp, floorno, status, posx, posy, huntno) "
        "SELECT ?1, ?2, 0, 0, 0, 0, 0 WHERE (SELECT count(*) FROM brainwashing_list WHERE enemyno = ?1) < ?3",
        enemyno, hp, kMaxSoldiersOfAKind);
}

// Takes the reserve soldier of this kind with the lowest number and puts it on floor 1. The marker
// must not be 0, or the soldier would count neither as reserve nor as deployed in
// getBrainwashList.
std::optional<Soldier> DB::startBrainwashList(int enemyno, int marker) {
    auto file = playerFile();
    const auto listno = file.last<int>(
        "SELECT no FROM brainwashing_list WHERE enemyno = ? AND floorno = 0 AND huntno = 0 ORDER BY no LIMIT "
        "1",
        enemyno);
    // The update is tried only if a soldier was found; if either step fails the caller gets no
    // soldier.
    if (!listno ||
        !file.write("UPDATE brainwashing_list SET floorno = 1, status = ?2, huntno = ?2 WHERE no = ?1",
                    *listno, marker)) {
        return std::nullopt;
    }
    return Soldier{*listno, enemyno};
}

// The floor is always written. A negative status or huntno keeps the stored one, so 0 can be set
// there, whereas for hp and the position 0 itself means keep: hp 0 leaves a soldier with 40 at 40.
void DB::setBrainwashList(int listno, int floorno, int status, int hp, float posx, float posy, int huntno) {
    playerFile().write(
        "UPDATE brainwashing_list SET floorno = ?2, status = iif(?3 < 0, status, ?3), "
        "hp = iif(?4 = 0, hp, ?4), posx = iif(?5 = 0, posx, ?5), posy = iif(?6 = 0, posy, ?6), "
        "huntno = iif(?7 < 0, huntno, ?7) WHERE no = ?1",
        listno, floorno, status, hp, posx, posy, huntno);
}

void DB::delBrainwashList(int listno) {
    if (!playerFile().write("DELETE FROM brainwashing_list WHERE no = ?", listno)) {
        fmt::print("db delBrainwashList no data listno={}\n", listno);
    }
}

// Removes the soldiers sent out under this marker by startBrainwashList. Those in reserve have
// huntno 0, so a marker of 0 would delete them.
void DB::delBrainwashListALL(int marker) {
    playerFile().write("DELETE FROM brainwashing_list WHERE huntno = ?", marker);
}

std::vector<SoldierCount> DB::getBrainwashList(SoldierGroup group) {
    const std::string counts = "SELECT count(*) AS cnt, enemyno FROM brainwashing_list WHERE enemyno > 0 ";
    const char* rest = "GROUP BY enemyno ORDER BY cnt DESC";
    if (group == SoldierGroup::Reserve) {
        // Only the reserve is sorted by kind, highest number first; the other groups put the most
        // numerous kind first.
        rest = "AND floorno = 0 AND status = 0 AND huntno = 0 GROUP BY enemyno ORDER BY enemyno DESC";
    } else if (group == SoldierGroup::Deployed) {
        rest = "AND floorno != 0 AND huntno != 0 GROUP BY enemyno ORDER BY cnt DESC";
    }
    return playerFile().all<SoldierCount>(counts + rest);
}

// Brings every soldier back to reserve without deleting one.
void DB::delBrainwashOverList() {
    playerFile().write("UPDATE brainwashing_list SET floorno = 0, status = 0, huntno = 0");
}

void DB::refreshBrainwashList(int heroCount) {
    auto file = playerFile();
    // The condition spares rows that are already in reserve from being written again.
    file.write(
        "UPDATE brainwashing_list SET floorno = 0, status = 0, huntno = 0 "
        "WHERE floorno > 0 OR status > 0 OR huntno > 0");
    // With a count of 0 the condition would match every soldier, since each number is either above
    // 0 or not, so the cleanup is skipped.
    if (heroCount != 0)
        file.write("DELETE FROM brainwashing_list WHERE enemyno > ? OR enemyno <= 0", heroCount);
}

void DB::regtmpMonsStatus(int huntno, int floorno, int monsterno, int hp, float posx, float posy,
                          int droprate, int huntexp, int huntpoint) {
    playerFile().write(
        "INSERT INTO tmp_monster_list (huntno, floorno, monsterno, hp, posx, posy, droprate, huntexp, "
        "huntpoint, status, date, activetime) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')",
        huntno, floorno, monsterno, hp, posx, posy, droprate, huntexp, huntpoint, WildStatus::Alive,
        Common::nowDateStr());
}

// A status or droprate of 0 keeps the stored value. An hp of 0 is kept out only while activetime
// is empty: a monster with 30 stays at 30, but with a time given it drops to 0. Position 0 keeps
// the old place on a real floor and is stored when floorno is 0. activetime and date are
// overwritten on each call.
void DB::settmpMonsStatus(int listno, int floorno, WildStatus status, int hp, float posx, float posy,
                          const std::string& activetime, int droprate) {
    playerFile().write(
        "UPDATE tmp_monster_list SET floorno = ?2, status = iif(?3 = 0, status, ?3), "
        "hp = iif(?4 = 0 AND ?7 = '', hp, ?4), posx = iif(?5 = 0 AND ?2 != 0, posx, ?5), "
        "posy = iif(?6 = 0 AND ?2 != 0, posy, ?6), activetime = ?7, droprate = iif(?8 = 0, droprate, ?8), "
        "date = ?9 WHERE no = ?1",
        listno, floorno, status, hp, posx, posy, activetime, droprate, Common::nowDateStr());
}

std::vector<WildMonster> DB::gettmpMonsListData(int huntno, int floorno, WildStatus status) {
    return playerFile().all<WildMonster>(
        "SELECT no, monsterno, floorno, hp, posx, posy, status, activetime, huntno, droprate, huntexp, "
        "huntpoint FROM tmp_monster_list WHERE huntno = ? AND floorno = ? AND status = ?",
        huntno, floorno, status);
}

// Clears a single floor of one hunt, whatever the status of its monsters.
void DB::deltmpMonsList(int huntno, int floorno) {
    playerFile().write("DELETE FROM tmp_monster_list WHERE huntno = ? AND floorno = ?", huntno, floorno);
}

void DB::regBattleUserData(const Opponent& opponent) {
    playerFile().write(
        "INSERT INTO tmp_user_list (userno, uname, flagitious, kingno, maxfloor, isRevenge, worldno) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        opponent.userno, opponent.uname, opponent.flagitious, opponent.kingno, opponent.maxfloor,
        opponent.isRevenge, opponent.worldno);
}

void DB::delBattleUserData() {
    playerFile().write("DELETE FROM tmp_user_list");
}

std::optional<Opponent> DB::getBattleUserData(int userno) {
    return playerFile().last<Opponent>(
        "SELECT no, userno, uname, flagitious, kingno, maxfloor, isRevenge, worldno FROM tmp_user_list "
        "WHERE userno = ?",
        userno);
}

// Works on the caller's connection, so that replaceBattleCastleData can run it inside its
// transaction.
static bool insert(sql::Connection& file, const CastleItem& item) {
    return file.write(
        "INSERT INTO tmp_castle_list (userno, floorno, itemtype, itemno, hp, posx, posy, personality) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        item.userno, item.floorno, item.itemtype, item.itemno, item.hp, item.posx, item.posy,
        item.personality);
}

void DB::regBattleCastleData(const CastleItem& item) {
    auto file = playerFile();
    insert(file, item);
}

void DB::replaceBattleCastleData(const std::vector<CastleItem>& castle) {
    auto file = playerFile();
    // Declared after the connection and therefore destroyed before it.
    sql::Transaction transaction(file);
    file.write("DELETE FROM tmp_castle_list");
    for (const CastleItem& item : castle) {
        // Leaves before commit, so neither the delete nor the items inserted so far are committed,
        // and the earlier castle stays.
        if (!insert(file, item)) return;
    }
    transaction.commit();
}

void DB::delBattleCastleData() {
    playerFile().write("DELETE FROM tmp_castle_list");
}

std::vector<CastleItem> DB::getBattleCastleData(int userno, int floorno) {
    return playerFile().all<CastleItem>(kCastleItems + "WHERE userno = ? AND floorno = ?", userno, floorno);
}

std::optional<CastleItem> DB::getBattleCastleData(int no) {
    return playerFile().last<CastleItem>(kCastleItems + "WHERE no = ?", no);
}

// hp is stored as given, 0 included. A coordinate of 0 keeps the old one unless floorno is 0: an
// item at posx 12 stays there when moved to floor 2 with posx 0, but gets 0 on floor 0.
void DB::setBattleCastleData(int listno, int floorno, int hp, float posx, float posy) {
    playerFile().write(
        "UPDATE tmp_castle_list SET floorno = ?2, hp = ?3, posx = iif(?4 = 0 AND ?2 != 0, posx, ?4), "
        "posy = iif(?5 = 0 AND ?2 != 0, posy, ?5) WHERE no = ?1",
        listno, floorno, hp, posx, posy);
}

}  // namespace vexhold
