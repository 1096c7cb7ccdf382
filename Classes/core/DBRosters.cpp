// The castle's own rosters: monsters, invading heroes, traps and floor counters.

#include <fmt/core.h>

#include "core/Common.h"
#include "core/DBFiles.h"

namespace vexhold {

// Holds what stands in the player's castle as rows of the player's file: monsters, invading heroes
// and traps, plus slot counts per floor. A new row starts on floor 0 and is then moved or changed
// by its list number. As in the raid tables, some argument values tell an update to keep a column,
// with rules that differ between monsters, heroes and traps. The counts in floor_list are
// separate: moving a monster or trap doesn't change them, only setFloorStatus does.
static const std::string kMonsters =
    "SELECT no, monsterno, floorno, hp, posx, posy, status, activetime, personality FROM monster_list ";

static void read(const sql::Statement& row, OwnedMonster& m) {
    row.into(m.no, m.monsterno, m.floorno, m.hp, m.posx, m.posy, m.status, m.activetime, m.personality);
}

static void read(const sql::Statement& row, Invader& hero) {
    row.into(hero.no, hero.enemyno, hero.hp, hero.posx, hero.posy, hero.status);
}

static void read(const sql::Statement& row, OwnedTrap& trap) {
    row.into(trap.no, trap.trapno, trap.floorno, trap.posx, trap.posy);
}

static void read(const sql::Statement& row, FloorSlots& slots) {
    row.into(slots.monsnum, slots.trapnum);
}

// The same time goes into date and activetime. attribute and rare are stored with the monster so
// that getMonsListData can sort by them without the master file.
void DB::regMonsStatus(int monsterno, int hp, Personality personality, Attribute attribute, int rare) {
    playerFile().write(
        "INSERT INTO monster_list (monsterno, hp, personality, attribute, rare, status, date, activetime, "
        "floorno, posx, posy) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7, 0, 0, 0)",
        monsterno, hp, personality, attribute, rare, MonsStatus::Normal, Common::nowDateStr());
}

// Status 0 keeps the stored status. An hp of 0 with an empty activetime keeps the stored hp, so 80
// stays 80; otherwise negative values are raised to 0, so -12 is stored as 0. Position 0 is
// ignored on a real floor but written when floorno is 0. activetime is always replaced, and an
// empty string clears it.
void DB::setMonsStatus(int listno, int floorno, MonsStatus status, int hp, float posx, float posy,
                       const std::string& activetime) {
    playerFile().write(
        "UPDATE monster_list SET floorno = ?2, status = iif(?3 = 0, status, ?3), "
        "hp = iif(?4 = 0 AND ?7 = '', hp, max(?4, 0)), posx = iif(?5 = 0 AND ?2 != 0, posx, ?5), "
        "posy = iif(?6 = 0 AND ?2 != 0, posy, ?6), activetime = ?7, date = ?8 WHERE no = ?1",
        listno, floorno, status, hp, posx, posy, activetime, Common::nowDateStr());
}

// Updates the values that the sorted lists rely on; 0 leaves either of them unchanged.
void DB::setMonsStatus2(int listno, Attribute attribute, int rare) {
    playerFile().write(
        "UPDATE monster_list SET attribute = iif(?2 = 0, attribute, ?2), rare = iif(?3 = 0, rare, ?3) "
        "WHERE no = ?1",
        listno, attribute, rare);
}

void DB::setMonsPersonality(int listno, Personality personality) {
    playerFile().write("UPDATE monster_list SET personality = ? WHERE no = ?", personality, listno);
}

std::optional<OwnedMonster> DB::getMonsList(int listno) {
    return playerFile().last<OwnedMonster>(kMonsters + "WHERE no = ?", listno);
}

std::vector<OwnedMonster> DB::getMonsListData(MonsStatus status, int floorno, MonsSort sort) {
    // NotDead is a search value that matches every status but Dead. Its list has a fixed order and
    // ignores sort.
    if (status == MonsStatus::NotDead) {
        return playerFile().all<OwnedMonster>(
            kMonsters + "WHERE status != ? AND floorno = ? ORDER BY attribute, monsterno", MonsStatus::Dead,
            floorno);
    }
    // Only these fixed texts are joined to the query; the values themselves are bound. Any other
    // sort gives the order of the list numbers.
    const char* order = sort == MonsSort::Attribute ? "attribute, monsterno"
                        : sort == MonsSort::Rarity  ? "rare DESC, monsterno"
                                                    : "no";
    return playerFile().all<OwnedMonster>(kMonsters + "WHERE status = ? AND floorno = ? ORDER BY " + order,
                                          status, floorno);
}

std::vector<OwnedMonster> DB::getMonsListALLData() {
    return playerFile().all<OwnedMonster>(kMonsters);
}

int DB::getMyMonsCnt(int monsterno) {
    // With 0 the test holds for each row and counts all monsters. With 7 it becomes 7 IN (0,
    // monsterno), which is true only for rows of kind 7.
    return playerFile().number("SELECT count(*) FROM monster_list WHERE ?1 IN (0, monsterno)", monsterno);
}

void DB::delMonsList(int listno) {
    playerFile().write("DELETE FROM monster_list WHERE no = ?", listno);
}

// Resets the status as well as the floor, so monsters marked Dead also become Normal.
void DB::setMonsFloorReset() {
    playerFile().write("UPDATE monster_list SET floorno = 0, status = ?", MonsStatus::Normal);
}

void DB::regEnemyStatus(int enemyno, int hp) {
    playerFile().write(
        "INSERT INTO enemy_list (enemyno, hp, status, date, floorno, posx, posy) VALUES (?, ?, ?, ?, 0, 0, "
        "0)",
        enemyno, hp, EnemyStatus::Queued, Common::nowDateStr());
}

// Here a negative status means keep, so 0 can be set. hp and coordinates of 0 are ignored on every
// floor, floor 0 included, unlike in setMonsStatus.
void DB::setEnemyStatus(int listno, int floorno, EnemyStatus status, int hp, float posx, float posy) {
    const bool found = playerFile().write(
        "UPDATE enemy_list SET floorno = ?2, status = iif(?3 < 0, status, ?3), hp = iif(?4 = 0, hp, ?4), "
        "posx = iif(?5 = 0, posx, ?5), posy = iif(?6 = 0, posy, ?6), date = ?7 WHERE no = ?1",
        listno, floorno, status, hp, posx, posy, Common::nowDateStr());
    // Reached when no row was updated, for instance because the hero has already been deleted.
    if (!found) fmt::print("no enemy...\n");
}

std::vector<Invader> DB::getenemyList(int floorno) {
    return playerFile().all<Invader>(
        "SELECT no, enemyno, hp, posx, posy, status FROM enemy_list WHERE floorno = ?", floorno);
}

void DB::delEnemyList(int listno) {
    playerFile().write("DELETE FROM enemy_list WHERE no = ?", listno);
}

void DB::delEnemyAllData() {
    playerFile().write("DELETE FROM enemy_list");
}

// Adds one row per trap owned, which is why getMyTrapNum can simply count rows.
void DB::regTrapList(int trapno) {
    playerFile().write("INSERT INTO trap_list (trapno, date, floorno, posx, posy) VALUES (?, ?, 0, 0, 0)",
                       trapno, Common::nowDateStr());
}

// The floor is always written, while a coordinate of 0 keeps the old one, even when the trap goes
// to floor 0.
void DB::setTrapStatus(int listno, int floorno, float posx, float posy) {
    playerFile().write(
        "UPDATE trap_list SET floorno = ?2, posx = iif(?3 = 0, posx, ?3), posy = iif(?4 = 0, posy, ?4), "
        "date = ?5 WHERE no = ?1",
        listno, floorno, posx, posy, Common::nowDateStr());
}

// A negative floor lists all traps; 0 lists only those on floor 0.
std::vector<OwnedTrap> DB::getTrapListData(int floorno) {
    return playerFile().all<OwnedTrap>(
        "SELECT no, trapno, floorno, posx, posy FROM trap_list WHERE ?1 < 0 OR floorno = ?1", floorno);
}

void DB::delTrapList(int listno) {
    playerFile().write("DELETE FROM trap_list WHERE no = ?", listno);
}

void DB::setTrapFloorReset() {
    playerFile().write("UPDATE trap_list SET floorno = 0");
}

int DB::getMyTrapNum(int trapno) {
    return playerFile().number("SELECT count(*) FROM trap_list WHERE trapno = ?", trapno);
}

// The counts are changes, not totals. The first call for a floor creates its row with 2 monster
// slots and 1 trap slot, whatever is passed; later calls add to it. Calling twice with 1 and 0
// therefore gives 2 and 1, then 3 and 1.
void DB::setFloorStatus(int floorno, int monsters, int traps) {
    // Returns before the insert, so no counter row is made for this value.
    if (floorno == kOffFloor) return;
    playerFile().write(
        "INSERT INTO floor_list (no, floorno, monsnum, trapnum) VALUES (?1, ?1, 2, 1) "
        "ON CONFLICT (no) DO UPDATE SET monsnum = monsnum + ?2, trapnum = trapnum + ?3",
        floorno, monsters, traps);
}

// Empty until setFloorStatus has created the floor's row.
std::optional<FloorSlots> DB::getFloorStatus(int floorno) {
    return playerFile().last<FloorSlots>("SELECT monsnum, trapnum FROM floor_list WHERE no = ?", floorno);
}

}  // namespace vexhold
