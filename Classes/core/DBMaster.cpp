// The rest of the master data: speech, levels, items, hammers, hints and hunting grounds.

#include "core/DBFiles.h"
#include "core/Random.h"

namespace vexhold {

// Answers lookups in the smaller master tables, each on a connection opened for that one query.
// Single rows go through rowOrDefault, so a caller gets a default-built value, not an empty
// result, when nothing matches. The two level tables can be searched both ways, by level or by the
// experience gained so far. Monsters of a hunting ground are read first and then thinned out by
// chance.
constexpr int kRareMonsterPercent = 25;

static const std::string kNotorietyLevels = "SELECT no, flagitiousno, exp, comment FROM flagitious ";
static const std::string kCharmLevels = "SELECT no, moteno, exp, comment FROM mote_list ";
static const std::string kItems = "SELECT no, name, comment, point, type, value, isview FROM item ";
static const std::string kHammers = "SELECT no, name, comment, type, rare FROM pitem_list ";
static const std::string kHints = "SELECT no, title, comment, isHint FROM hint_data ";
static const std::string kGrounds =
    "SELECT no, maxfloor, rank, name, comment, type, startdate, enddate FROM headhunt_list ";

// Serves both level tables: flagitiousno and moteno each stand second in their SELECT and land in
// the same field.
static void read(const sql::Statement& row, Level& level) {
    row.into(level.no, level.level, level.exp, level.comment);
}

static void read(const sql::Statement& row, ShopItem& item) {
    row.into(item.no, item.name, item.comment, item.point, item.type, item.value, item.isview);
}

static void read(const sql::Statement& row, HammerKind& hammer) {
    row.into(hammer.no, hammer.name, hammer.comment, hammer.type, hammer.rare);
}

static void read(const sql::Statement& row, Hint& hint) {
    row.into(hint.no, hint.title, hint.comment, hint.isHint);
}

static void read(const sql::Statement& row, HuntingGround& g) {
    row.into(g.no, g.maxfloor, g.rank, g.name, g.comment, g.type, g.startdate, g.enddate);
}

static void read(const sql::Statement& row, GroundMonster& m) {
    row.into(m.no, m.listno, m.monsterno, m.floorno, m.hp, m.posx, m.posy, m.status, m.exp, m.point,
             m.droprate);
}

template <class Row, class... Values>
static Row rowOrDefault(const std::string& text, Values... values) {
    return masterFile().last<Row>(text, values...).value_or(Row{});
}

std::vector<std::string> DB::getKingTweet(TweetType type) {
    return masterFile().all<std::string>("SELECT comment FROM king_tweet WHERE type = ?", type);
}

Level DB::getFlagitiousData(int level) {
    return rowOrDefault<Level>(kNotorietyLevels + "WHERE flagitiousno = ?", level);
}

Level DB::getMoteData(int level) {
    return rowOrDefault<Level>(kCharmLevels + "WHERE moteno = ?", level);
}

// Finds the highest level already reached. With thresholds 0, 100 and 250, an exp of 120 matches
// the first two rows, and the descending order puts the one with 100 first. An exp below every
// threshold gives a default Level.
Level DB::getFlagitiousNo(int exp) {
    return rowOrDefault<Level>(kNotorietyLevels + "WHERE exp <= ? ORDER BY flagitiousno DESC LIMIT 1", exp);
}

Level DB::getMoteNo(int exp) {
    return rowOrDefault<Level>(kCharmLevels + "WHERE exp <= ? ORDER BY moteno DESC LIMIT 1", exp);
}

// Items left out here can still be fetched by number, since getItemData does not filter.
std::vector<ShopItem> DB::getItemAllData() {
    return masterFile().all<ShopItem>(kItems + "WHERE isview = 1 AND no < 50");
}

ShopItem DB::getItemData(int no) {
    return rowOrDefault<ShopItem>(kItems + "WHERE no = ?", no);
}

HammerKind DB::getHammerData(int no) {
    return rowOrDefault<HammerKind>(kHammers + "WHERE no = ?", no);
}

// Any value other than 1 or 2 lists both groups together.
std::vector<HammerKind> DB::getHammerList(int which) {
    if (which == 1 || which == 2) return masterFile().all<HammerKind>(kHammers + "WHERE isview = ?", which);
    return masterFile().all<HammerKind>(kHammers + "WHERE isview IN (1, 2)");
}

std::vector<Hint> DB::getHintListData() {
    return masterFile().all<Hint>(kHints);
}

Hint DB::getHintData(int no) {
    // 0 asks for a random hint, so it can't be used as the number of a particular one.
    if (no == 0) return rowOrDefault<Hint>(kHints + "ORDER BY random() LIMIT 1");
    return rowOrDefault<Hint>(kHints + "WHERE no = ?", no);
}

// Both end dates count as open days. The date is bound as a string, so it must be written in the
// same format as the table's dates for the comparison to hold.
std::vector<HuntingGround> DB::getHeadHundList(const std::string& date, GroundType type) {
    return masterFile().all<HuntingGround>(
        kGrounds + "WHERE ? BETWEEN startdate AND enddate AND type = ? ORDER BY rank", date, type);
}

HuntingGround DB::getHeadHuntData(int no) {
    return rowOrDefault<HuntingGround>(kGrounds + "WHERE no = ?", no);
}

// Two calls for the same floor can give different lists, so a caller who needs a stable floor has
// to keep the result.
std::vector<GroundMonster> DB::getHeadHuntMonsData(int listno, int floorno) {
    auto monsters = masterFile().all<GroundMonster>(
        "SELECT no, listno, monsterno, floorno, hp, posx, posy, status, exp, point, droprate "
        "FROM headhunt_mons WHERE listno = ? AND floorno = ?",
        listno, floorno);
    // Each rare monster gets its own roll and stays on 0 to 24, which is 25 in 100. The status is
    // tested first, so the others use up no roll.
    std::erase_if(monsters, [](const GroundMonster& monster) {
        return monster.status == GroundMonster::kRare && draw::below(100) >= kRareMonsterPercent;
    });
    return monsters;
}

}  // namespace vexhold
