// The master kinds of monsters, heroes, traps and costumes, and the draws among them.

#include <fmt/core.h>

#include "core/DBFiles.h"
#include "core/Random.h"

namespace vexhold {

namespace {

// Reads the monster, enemy, trap and king tables of the master file into kind structs. Each SELECT
// prefix ends in a space so that a query can append its own WHERE or ORDER BY, and the read
// overload for that struct takes the columns by position. Each query runs on a connection opened
// for the call, so calls share nothing but constants. A lookup by number comes back empty when no
// row matches. The recruiting draws pick a rarity or a number range first and leave the choice
// among the matching rows to SQLite's random().
const std::string kMonsters =
    "SELECT no, name, rname, rare, comment, hp, attack, guard, speed, type, special, flagitious, attribute, "
    "isview FROM monster ";
const std::string kHeroes =
    "SELECT no, name, comment, hp, attack, guard, speed, type, movetype, attacktype, flagitious, exp, point "
    "FROM enemy ";
const std::string kTraps =
    "SELECT no, name, comment, hold, point, type, special, flagitious, isview FROM trap ";
const std::string kKings = "SELECT no, name, comment, flagitious, skillvalue, point, isview FROM king ";

/// A lottery rank offers three rarities in a row; a roll from 0 to 99 picks one.
struct Odds {
    RecruitRank rank;
    // Compared with the isview column, which marks the lottery a monster belongs to.
    int pool;
    int lowestRarity;
    // First roll that adds one to lowestRarity; lower rolls stay at lowestRarity.
    int middleFrom;
    // First roll that adds a second step. It must not be below middleFrom, since both comparisons
    // are added up.
    int highestFrom;
};

// For rank A, rolls 0 to 50 give rarity 3 (51 in 100), 51 to 95 give 4 (45 in 100) and 96 to 99
// give 5 (4 in 100).
constexpr Odds kOdds[] = {
    {RecruitRank::A, kGoldLottery, 3, 51, 96},
    {RecruitRank::B, kGoldLottery, 2, 51, 94},
    {RecruitRank::C, kGoldLottery, 1, 61, 91},
    {RecruitRank::Ticket, kTicketLottery, 3, 61, 91},
};

/// Worlds 1 to 4 each own ten monster numbers, from these on.
constexpr int kFirstWorldMonster[] = {130, 110, 120, 140};

// Normal and Hidden split the table without overlap: 99 counts as normal although it lies above
// 69. Another side adds no condition and so selects every row.
const char* monsterSide(Side side) {
    if (side == Side::Normal) return "WHERE no < 69 OR no = 99 ORDER BY no";
    if (side == Side::Hidden) return "WHERE no >= 69 AND no != 99";
    return "";
}

const char* heroSide(Side side) {
    if (side == Side::Normal) return "WHERE no <= 30";
    if (side == Side::Hidden) return "WHERE no > 30";
    return "";
}

// Gives a bare condition to follow an AND, so an alternative with OR needs its own parentheses.
const char* condition(HeroFilter filter) {
    switch (filter) {
        case HeroFilter::RegularOrExtra: return "isview IN (0, 1)";
        case HeroFilter::Extra: return "isview = 0";
        case HeroFilter::RegularOrSpecial: return "isview IN (1, 2)";
        case HeroFilter::Any: return "isview IN (0, 1, 2)";
        // Without the outer parentheses the OR would end the level check before it, and extra
        // heroes of too high a level would come through.
        case HeroFilter::RegularGoodOrExtra: return "(type = 4 AND isview = 1 OR isview = 0)";
        case HeroFilter::GoodOrExtra: return "(type = 4 OR isview = 0)";
        case HeroFilter::Ranged: return "type = 1 AND isview IN (1, 2)";
        case HeroFilter::Melee: return "type = 2 AND isview IN (1, 2)";
        case HeroFilter::Quick: return "type = 3 AND isview IN (1, 2)";
        // Leaves the switch for the return below, which also serves a value that matches no case.
        case HeroFilter::Regular: break;
    }
    return "isview = 1";
}

// Shuffles the matching rows and keeps one, so each has the same chance; empty if the pool has no
// monster of that rarity.
std::optional<MonsterKind> anyMonster(int pool, int rare) {
    return masterFile().last<MonsterKind>(
        kMonsters + "WHERE rare = ? AND isview = ? ORDER BY random() LIMIT 1", rare, pool);
}

}  // namespace

// The order must stay that of the columns in kMonsters, because values are matched by position and
// not by name.
static void read(const sql::Statement& row, MonsterKind& m) {
    row.into(m.monsterno, m.name, m.rname, m.rare, m.comment, m.hp, m.attack, m.guard, m.speed, m.type,
             m.special, m.flagitious, m.attribute, m.isview);
}

static void read(const sql::Statement& row, EnemyKind& h) {
    row.into(h.enemyno, h.name, h.comment, h.hp, h.attack, h.guard, h.speed, h.type, h.movetype, h.attacktype,
             h.flagitious, h.exp, h.point);
}

static void read(const sql::Statement& row, TrapKind& t) {
    row.into(t.trapno, t.name, t.comment, t.hold, t.point, t.type, t.special, t.flagitious, t.isview);
}

static void read(const sql::Statement& row, KingKind& k) {
    row.into(k.kingno, k.name, k.comment, k.flagitious, k.skillvalue, k.point, k.isview);
}

// Also handed to pieceOf as a function pointer, so its signature has to stay the same as that of
// the other find methods.
std::optional<MonsterKind> DB::findMonster(int no) {
    return masterFile().last<MonsterKind>(kMonsters + "WHERE no = ?", no);
}

std::optional<EnemyKind> DB::findEnemy(int no) {
    return masterFile().last<EnemyKind>(kHeroes + "WHERE no = ?", no);
}

std::optional<TrapKind> DB::findTrap(int no) {
    return masterFile().last<TrapKind>(kTraps + "WHERE no = ?", no);
}

std::optional<KingKind> DB::findKing(int no) {
    return masterFile().last<KingKind>(kKings + "WHERE no = ?", no);
}

// Reads the whole table, not just its first row: an empty table gives false, and so does a read
// that stops before the end.
bool DB::isReadable(KindTable table) {
    // Indexed by the code of KindTable, so the order here must follow that enum.
    const std::string* const selections[] = {&kMonsters, &kHeroes, &kTraps, &kKings};
    auto file = masterFile();
    auto rows = file.prepare(selections[code(table)]->c_str());
    bool any = false;
    while (rows.next()) any = true;
    return any && rows.completed();
}

MonsterKind DB::getMonsterDataZukan(int no) {
    return findMonster(no).value_or(MonsterKind{});
}

std::vector<MonsterKind> DB::getMonsAllData(Side side) {
    return masterFile().all<MonsterKind>(kMonsters + monsterSide(side));
}

std::vector<EnemyKind> DB::getEnemyAllData(Side side) {
    return masterFile().all<EnemyKind>(kHeroes + heroSide(side));
}

// The level is inclusive: at level 5 a hero with flagitious 5 is still listed.
std::vector<EnemyKind> DB::getenemyFlagitious(int level, HeroFilter filter) {
    return masterFile().all<EnemyKind>(kHeroes + "WHERE flagitious <= ? AND " + condition(filter), level);
}

std::vector<TrapKind> DB::shopTraps() {
    return masterFile().all<TrapKind>(kTraps + "WHERE isview = 1");
}

std::vector<KingKind> DB::kingKinds(KingFilter which) {
    auto file = masterFile();
    if (which == KingFilter::Secret) return file.all<KingKind>(kKings + "WHERE isview = 3");
    if (which == KingFilter::NotSecret) return file.all<KingKind>(kKings + "WHERE isview != 3");
    // For the remaining filters, a value of 0 or less lists every king and a positive one only
    // those with that isview.
    return file.all<KingKind>(kKings + "WHERE ?1 <= 0 OR isview = ?1", which);
}

int DB::getMonsCnt(int) {
    return masterFile().number("SELECT count(*) FROM monster");
}

int DB::maxEnemyNum(Side side) {
    return masterFile().number(std::string("SELECT count(*) FROM enemy ") + heroSide(side));
}

int DB::getTrapCnt() {
    return masterFile().number("SELECT count(*) FROM trap");
}

int DB::getKingCnt() {
    return masterFile().number("SELECT count(*) FROM king");
}

std::vector<int> DB::sortEnemy(int) {
    return masterFile().all<int>("SELECT no FROM enemy ORDER BY type");
}

// An order other than 2 or 3 gives an empty list, not an unsorted one.
std::vector<int> DB::sortMonster(int order) {
    if (order == 2) return masterFile().all<int>("SELECT no FROM monster ORDER BY attribute");
    if (order == 3) return masterFile().all<int>("SELECT no FROM monster ORDER BY rare DESC");
    return {};
}

std::optional<MonsterKind> DB::getRecruitMons(RecruitRank rank) {
    const int roll = draw::below(100);
    if (rank == RecruitRank::Ticket) fmt::print("randno={}\n", roll);
    for (const Odds& odds : kOdds) {
        if (odds.rank != rank) continue;
        // Each comparison adds 0 or 1: for rank A a roll of 50 gives 3, 51 gives 3 + 1 = 4, and 96
        // gives 3 + 1 + 1 = 5.
        return anyMonster(odds.pool,
                          odds.lowestRarity + (roll >= odds.middleFrom) + (roll >= odds.highestFrom));
    }
    // Reached by a rank without a row in kOdds; the roll then has no effect.
    return anyMonster(kGoldLottery, 1);
}

std::optional<MonsterKind> DB::getRecruitWorldMons(int world, int rare) {
    // Must come before the array is indexed with world - 1.
    if (world < 1 || world > std::ssize(kFirstWorldMonster)) return std::nullopt;
    // BETWEEN includes both ends, hence + 9 for ten numbers: world 1 draws from 130 to 139.
    return masterFile().last<MonsterKind>(
        kMonsters + "WHERE rare = ?1 AND isview = ?2 AND no BETWEEN ?3 AND ?3 + 9 ORDER BY random() LIMIT 1",
        rare, kWorldRecruit, kFirstWorldMonster[world - 1]);
}

}  // namespace vexhold
