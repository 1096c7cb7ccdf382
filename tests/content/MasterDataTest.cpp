/*
 * Checks the built game data against the pictures and against what the game's rules expect of it.
 * The database is copied into a temporary save, where the game's own access code opens it, and the
 * tests query it directly or through the draw functions. Most rules are written as queries for
 * offenders, so an empty result means success. This is why column() first makes sure that a query
 * is valid.
 */
#include <fmt/printf.h>
#include <gmock/gmock.h>

#include <set>
#include <sstream>

#include "content/Catalogue.h"
#include "core/DBFiles.h"
#include "engine/system/Files.h"
#include "engine/system/Utf8.h"
#include "support/TempFolder.h"

namespace vexhold::test {
namespace {

using testing::IsEmpty;

class MasterData : public testing::Test {
protected:
    void SetUp() override {
        // An assertion, because without the copy every later query would fail for the wrong
        // reason.
        ASSERT_TRUE(engine::files::copy(catalogue::resourceFolder() / "data.db", save.file("data.db")));
    }

    /// The first column of a query. A faulty query fails the test instead of finding nothing.
    static std::vector<std::string> column(const std::string& query) {
        // An invalid query would give no rows, and a test that expects none would pass on a typing
        // error.
        EXPECT_TRUE(masterFile().prepare(query.c_str()).prepared()) << query;
        return masterFile().all<std::string>(query);
    }

    TempSave save;
};

/// In full-width characters.
double widthOf(const std::string& line) {
    // An estimate and not a measurement: ASCII characters count 0.6 and all others 1. "Lv7為止"
    // comes to 3 × 0.6 + 2 = 3.8.
    double width = 0;
    for (const char32_t character : engine::utf8::decode(line)) width += character < 0x80 ? 0.6 : 1;
    return width;
}

TEST_F(MasterData, RowsAndTheirPicturesGoTogether) {
    // The formats fix how many digits a file name has, so monster 7 needs monster007_1.png while
    // item 7 needs item07.png. A table appears once for each set of pictures it must have.
    const std::pair<const char*, const char*> kinds[] = {
        {"monster", "monster%03d_1.png"}, {"monster", "thumbnail_monster%03d.png"},
        {"enemy", "enemy%02d_1.png"},     {"enemy", "thumbnail_enemy%02d.png"},
        {"trap", "trap%02d_1.png"},       {"trap", "thumbnail_trap%02d.png"},
        {"king", "king%02d_1.png"},       {"king", "thumbnail_fashion%02d.png"},
        {"flagitious", "akuji%03d.png"},  {"flagitious", "thumbnail_akuji%03d.png"},
        {"mote_list", "mote%02d.png"},    {"mote_list", "thumbnail_mote%02d.png"},
        {"item", "item%02d.png"},         {"pitem_list", "hammer%02d.png"},
    };
    std::set<std::string> pictures;
    for (const auto& picture : catalogue::pictures()) pictures.insert(picture.name);

    for (const auto& [table, format] : kinds) {
        std::vector<std::string> drawn;
        // Tries every number from 0 to 999 and keeps those with a picture, in rising order like
        // the query. The comparison thus fails both for a row without a picture and for a picture
        // without a row. A row numbered 1000 or more would fail too.
        for (int no = 0; no < 1000; ++no) {
            if (pictures.contains(fmt::sprintf(format, no))) drawn.push_back(std::to_string(no));
        }
        EXPECT_EQ(column(fmt::format("SELECT no FROM {} ORDER BY no", table)), drawn) << format;
    }
}

TEST_F(MasterData, EveryDrawFindsAMonster) {
    // The rarest outcome of a lottery is one in 25.
    for (int rank = 1; rank <= 4; ++rank) {
        std::set<int> rarities;
        // With a chance of 1 in 25, a rarity stays away from all 300 draws about five times in a
        // million (0.96 to the power of 300), so the random draw hardly ever fails this test by
        // accident.
        for (int draw = 0; draw < 300; ++draw) {
            const auto monster = DB::getRecruitMons(static_cast<RecruitRank>(rank));
            // Stops at the first empty draw, since the next line reads the monster.
            ASSERT_TRUE(monster) << "rank " << rank;
            rarities.insert(monster->rare);
        }
        // Each rank must be able to give exactly three different rarities.
        EXPECT_EQ(rarities.size(), 3u) << "rank " << rank;
    }
    for (int world = 1; world <= 4; ++world) {
        for (int rare = 3; rare <= 5; ++rare) {
            // One draw for each pair is enough here, as only an empty result counts as a failure.
            EXPECT_TRUE(DB::getRecruitWorldMons(world, rare)) << "world " << world << ", rarity " << rare;
        }
    }
}

// A list only grows with the level, and a restart can put any of them at level 1.
TEST_F(MasterData, EveryFilterFindsAHeroFromTheFirstLevel) {
    for (const int filter : {0, 1, 2, 3, 4, 5, 6, 10, 11, 12}) {
        // Asks at level 1, the smallest list a filter can have, so later levels are covered too.
        EXPECT_FALSE(DB::getenemyFlagitious(1, static_cast<HeroFilter>(filter)).empty()) << filter;
    }
}

TEST_F(MasterData, HasWhatTheRulesRelyOn) {
    // A table n of the numbers 1 to 100, put in front of every rule. Taking the existing rows away
    // from the required numbers with EXCEPT leaves the gaps. The costume rule, for example, turns
    // i = 3 into the pair (4, 30): king 4 must belong to level 30. Comparisons count as 0 or 1 in
    // SQLite, so 1 + (i >= 8) asks for type 1 up to ground 7 and type 2 from ground 8.
    const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 1 UNION SELECT i + 1 FROM n WHERE i < 100) ";
    // Each query finds what breaks its rule.
    const std::pair<const char*, const char*> rules[] = {
        {"every special is used", "SELECT i FROM n WHERE i <= 34 EXCEPT SELECT special FROM monster"},
        {"every attack type is used", "SELECT i FROM n WHERE i <= 24 EXCEPT SELECT attacktype FROM enemy"},
        {"every movement rule is used", "SELECT i FROM n WHERE i <= 5 EXCEPT SELECT movetype FROM enemy"},
        {"every monster but the advisor's two forms can be won",
         "SELECT no FROM monster WHERE isview NOT IN (1, 2) AND NOT (isview = 4 AND no >= 110) "
         "AND no NOT IN (98, 99) EXCEPT SELECT monsterno FROM headhunt_mons WHERE droprate > 0"},
        {"the advisor is what the story hands out",
         "VALUES (98, 220, 5, 5), (99, 200, 5, 5) EXCEPT SELECT no, hp, attribute, rare FROM monster"},
        {"the first side of the hero book can be filled before the charm story",
         "SELECT no FROM enemy WHERE no <= 30 AND (isview = 2 OR attacktype = 17)"},
        {"any common monster outlasts five of the first heroes, even with its attribute against it",
         "SELECT m.no FROM monster m, enemy e WHERE m.rare = 1 AND e.flagitious = 1 AND e.isview = 1 AND "
         "m.hp / max(1, e.attack * 1.5 - m.guard) < 5 * e.hp / max(1, m.attack * 0.7 - e.guard)"},
        {"baits lure their own prey, and poison and bomb are what their pictures show",
         "VALUES (4, 1), (5, 2), (6, 3), (8, 5), (9, 6) EXCEPT SELECT no, special FROM trap"},
        {"the tutorial's gift buys a trap",
         "SELECT min(point) FROM trap WHERE isview = 1 HAVING min(point) > 300"},
        {"every tenth level has its costume",
         "SELECT i + 1, i * 10 FROM n WHERE i <= 10 EXCEPT SELECT no, flagitious FROM king WHERE isview = 1"},
        {"the event prizes, and only they, are secret",
         "SELECT no FROM king WHERE (isview = 3) != (no >= 90)"},
        {"the encyclopedia's awards bear the names it announces",
         "VALUES (12, '魔族戰鬥服'), (14, '赤裸魔王'), (19, '終極魔王') EXCEPT SELECT no, name FROM king"},
        {"notoriety starts at 0 and stays within the counters",
         "SELECT no FROM flagitious WHERE no != flagitiousno OR (no = 1) != (exp = 0) OR exp > 5000000"},
        {"notoriety levels rise",
         "SELECT b.no FROM flagitious a, flagitious b WHERE b.no = a.no + 1 AND b.exp <= a.exp"},
        {"charm levels rise",
         "SELECT b.no FROM mote_list a, mote_list b WHERE b.moteno = a.moteno + 1 AND b.exp <= a.exp"},
        {"a hammer's text is that of the personality it gives", "SELECT no FROM pitem_list WHERE type != no"},
        {"a king hides behind hint 16", "SELECT i FROM n WHERE i <= 16 EXCEPT SELECT no FROM hint_data"},
        {"the king has words for every mood",
         "SELECT i FROM n WHERE i <= 3 EXCEPT SELECT type FROM king_tweet"},
        {"the grounds stay open, and those with a rule are of the type that shows it",
         "SELECT i, 1 + (i >= 8) FROM n WHERE i <= 14 EXCEPT "
         "SELECT no, type FROM headhunt_list WHERE startdate <= '2020' AND enddate >= '2080'"},
        {"the first ground opens with hunting itself",
         "VALUES (1, 10) EXCEPT SELECT no, rank FROM headhunt_list"},
        {"no floor of a ground can be empty",
         "SELECT no, i FROM headhunt_list, n WHERE i <= maxfloor EXCEPT "
         "SELECT listno, floorno FROM headhunt_mons WHERE status = 1"},
        {"wild monsters stand on a floor that exists",
         "SELECT m.no FROM headhunt_mons m JOIN headhunt_list g ON g.no = listno "
         "WHERE floorno NOT BETWEEN 1 AND maxfloor OR posx NOT BETWEEN 50 AND 270 OR posy NOT BETWEEN 200 "
         "AND 340"},
        {"the wool costume's sheep can be hunted", "SELECT 24 EXCEPT SELECT monsterno FROM headhunt_mons"},
        {"names travel in comma-separated requests",
         "SELECT name FROM (SELECT name FROM monster UNION SELECT name FROM enemy UNION "
         "SELECT comment FROM flagitious UNION SELECT comment FROM mote_list) WHERE name LIKE '%,%'"},
    };
    // The matcher prints the offending values along with the rule, so a failure names the rows to
    // correct.
    for (const auto& [rule, offenders] : rules) EXPECT_THAT(column(numbers + offenders), IsEmpty()) << rule;
}

TEST_F(MasterData, TextsFitTheirBoxes) {
    // The width is counted in full-width characters, as widthOf() measures it, and applies to each
    // line separately.
    struct Box {
        const char* table;
        const char* column;
        int lines, width;
    };
    // A new text column that is shown in a box needs its own entry here, as columns outside this
    // list are not measured.
    const Box boxes[] = {
        {"monster", "name", 1, 9},        {"monster", "rname", 1, 8},
        {"monster", "comment", 4, 18},    {"enemy", "name", 1, 9},
        {"enemy", "comment", 3, 16},      {"trap", "name", 1, 9},
        {"trap", "comment", 3, 16},       {"item", "name", 1, 9},
        {"item", "comment", 3, 16},       {"king", "name", 1, 9},
        {"king", "comment", 3, 16},       {"king_tweet", "comment", 1, 15},
        {"flagitious", "comment", 1, 20}, {"mote_list", "comment", 1, 20},
        {"pitem_list", "name", 1, 9},     {"pitem_list", "comment", 2, 16},
        {"hint_data", "title", 1, 12},    {"hint_data", "comment", 4, 17},
        {"headhunt_list", "name", 1, 9},  {"headhunt_list", "comment", 2, 16},
    };
    for (const Box& box : boxes) {
        for (const auto& text : column(fmt::format("SELECT {} FROM {}", box.column, box.table))) {
            // Stays 0 for an empty text, because std::getline then finds no line. The check for at
            // least one line below therefore rejects empty texts.
            int lines = 0;
            std::istringstream stream(text);
            // A slash is the line break within a text: "A/B" makes two lines and fails in a box of
            // one. A slash at the very end adds no line.
            for (std::string line; std::getline(stream, line, '/'); ++lines) {
                // Fourteen Latin letters measure 8.4 and fit a box of nine, whereas ten Chinese
                // characters do not.
                EXPECT_LE(widthOf(line), box.width) << box.table << ": " << line;
            }
            EXPECT_TRUE(lines >= 1 && lines <= box.lines) << box.table << ": " << text;
        }
    }
}

}  // namespace
}  // namespace vexhold::test
