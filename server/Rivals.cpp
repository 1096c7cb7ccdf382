/*
 * Creates the computer-made players of every world, once, as ordinary rows of the players table,
 * so the raid queries find them like anyone else. Architect loads monsters, traps and kings from
 * the master data into memory; addRivals then walks the worlds and levels, chooses a tier, and has
 * it draw a castle. The result is repeatable because the rows are sorted and one generator with
 * its default seed makes the draws in a fixed order.
 */
#include "server/Rivals.h"

#include <algorithm>
#include <array>
#include <random>

#include "server/Castle.h"
#include "server/Database.h"
#include "server/Log.h"
#include "server/Schema.h"

namespace vexhold::server {
namespace {

constexpr int kTopLevel = 100;
// One for each level, and more at the top, where the whole world war is fought.
constexpr int kRivalsPerWorld = kTopLevel + 12;

/// What a player would have built by a level.
struct Tier {
    // A tier holds from this level until the next tier's.
    int fromLevel;
    int floors;
    // Indexes kMonsterSpots, so it may not exceed five; traps likewise may not exceed their four
    // spots.
    int monstersPerFloor;
    int trapsPerFloor;
    int minRarity;
    int maxRarity;
    int personalities;
};

// Must be sorted by level and start at level 1, because addRivals takes the last tier that does
// not lie above the level.
constexpr std::array<Tier, 8> kTiers{{
    {1, 1, 1, 0, 1, 1, 5},
    {4, 1, 2, 1, 1, 1, 5},
    {10, 1, 3, 1, 1, 2, 5},
    {20, 2, 2, 1, 1, 2, 5},
    {35, 2, 3, 1, 2, 3, 5},
    {50, 3, 3, 1, 2, 4, 7},
    {70, 3, 3, 2, 3, 4, 7},
    {90, 3, 4, 2, 3, 5, 8},
}};

/// A world's ten native monsters, and the halves of its kings' names. The two lists differ in length by one,
/// so stepping through both at once gives every pair in turn.
struct World {
    int firstNative;
    std::array<const char*, 8> epithets;
    std::array<const char*, 7> titles;
};

constexpr int kNativesPerWorld = 10;
// In the order of the world numbers, with world 1 first.
constexpr std::array<World, kWorldCount> kWorlds{{
    {130,
     {"ねむり", "くらやみ", "はらぺこ", "いかずち", "まよなか", "こがらし", "からくり", "うらない"},
     {"大公", "将軍", "伯爵", "番長", "入道", "の主", "童子"}},
    {110,
     {"貪睡", "赤角", "黑霧", "怕冷", "鐵牙", "月影", "迷路", "暴食"},
     {"大公", "將軍", "伯爵", "霸主", "老怪", "少主", "城主"}},
    {120,
     {"졸린", "붉은뿔", "안개", "배고픈", "천둥", "달빛", "무쇠", "심술"},
     {"대공", "장군", "백작", "군주", "도깨비", "성주", "두목"}},
    {140,
     {"懒散", "苍炎", "乌云", "馋嘴", "铜头", "夜游", "惊雷", "糊涂"},
     {"大王", "将军", "洞主", "霸主", "老妖", "太岁", "寨主"}},
}};

// Apart from each other, and inside the area that both screen heights allow.
using Spot = std::array<int, 2>;
constexpr std::array<Spot, 5> kMonsterSpots{{{160, 260}, {90, 220}, {230, 220}, {110, 275}, {210, 275}}};
constexpr std::array<Spot, 4> kTrapSpots{{{160, 200}, {100, 185}, {220, 185}, {160, 240}}};

/// Draws rivals' castles from the kinds in the master data.
class Architect {
public:
    explicit Architect(const std::filesystem::path& masterFile) {
        // Open only during construction; everything needed later is copied into the vectors.
        Database master(masterFile, Database::Access::ReadOnly);
        // `isview` 1 and 2 are the two lotteries, 4 the natives of the worlds.
        for (const Row& row : master.all(
                 "SELECT no, rare, hp, isview = 4 FROM monster WHERE isview IN (1, 2, 4) ORDER BY no")) {
            monsters_.push_back({number(row, 0), number(row, 1), number(row, 2), number(row, 3) != 0});
        }
        // Sorted by the level that unlocks each kind, as the binary search in reached requires.
        // The number as second key settles ties and so keeps the draws repeatable.
        traps_ =
            unlocks(master.all("SELECT no, flagitious FROM trap WHERE isview = 1 ORDER BY flagitious, no"));
        kings_ =
            unlocks(master.all("SELECT no, flagitious FROM king WHERE isview = 1 ORDER BY flagitious, no"));
    }

    /// The latest costume that the level has earned.
    int king(int level) const {
        const std::size_t earned = reached(kings_, level);
        return earned > 0 ? kings_[earned - 1].kind : 1;
    }

    Castle castle(const World& world, const Tier& tier, int level) {
        std::vector<Monster> monsters;
        std::ranges::copy_if(monsters_, std::back_inserter(monsters), [&](const Monster& monster) {
            // World 1 starts at 130, so its own natives are the kinds 130 to 139; natives of other
            // worlds are left out, while lottery monsters may appear anywhere.
            const bool ours =
                monster.kind >= world.firstNative && monster.kind < world.firstNative + kNativesPerWorld;
            return (!monster.native || ours) && monster.rarity >= tier.minRarity &&
                   monster.rarity <= tier.maxRarity;
        });
        const std::size_t traps = reached(traps_, level);

        Castle castle;
        for (int floor = tier.floors; floor >= 1; --floor) {
            // The test for an empty list also keeps draw from dividing by zero, as the test on
            // traps does below. One kind may be drawn several times.
            for (int i = 0; i < tier.monstersPerFloor && !monsters.empty(); ++i) {
                const Monster& monster = monsters[draw(monsters.size())];
                castle.push_back(place(floor, ItemType::Monster, monster.kind, kMonsterSpots[i]));
                castle.back().hp = monster.hp;
                castle.back().personality = 1 + draw(tier.personalities);
            }
            for (int i = 0; i < tier.trapsPerFloor && traps > 0; ++i) {
                castle.push_back(place(floor, ItemType::Trap, traps_[draw(traps)].kind, kTrapSpots[i]));
            }
        }
        return castle;
    }

private:
    struct Monster {
        int kind;
        int rarity;
        int hp;
        bool native;
    };
    struct Unlock {
        int kind;
        int level;
    };

    static int number(const Row& row, int column) { return static_cast<int>(row.integer(column)); }

    static std::vector<Unlock> unlocks(const std::vector<Row>& rows) {
        std::vector<Unlock> unlocks;
        for (const Row& row : rows) unlocks.push_back({number(row, 0), number(row, 1)});
        return unlocks;
    }

    static std::size_t reached(const std::vector<Unlock>& unlocks, int level) {
        // Counts the entries unlocked at or below the level. With unlock levels 1, 10, 10 and 30,
        // level 10 gives 3, so king takes the third entry, the higher-numbered of the two tens.
        return std::ranges::upper_bound(unlocks, level, {}, &Unlock::level) - unlocks.begin();
    }

    // The standard fixes the generator's numbers but not a distribution's.
    int draw(std::size_t count) { return static_cast<int>(random_() % count); }

    CastleItem place(int floor, ItemType type, int kind, Spot spot) {
        // Shifts the spot sideways by -15 to 15, so a spot at 160 ends up between 145 and 175.
        const int x = spot[0] - 15 + draw(31);
        return {
            .floor = floor, .type = type, .kind = kind, .x = std::to_string(x), .y = std::to_string(spot[1])};
    }

    std::vector<Monster> monsters_;
    std::vector<Unlock> traps_;
    std::vector<Unlock> kings_;
    // Shared by all castles: one draw more or less changes every castle built after it.
    std::mt19937 random_;
};

void addRivals(Database& db, Architect& architect) {
    // Runs on across the worlds, 112 numbers for each. All must stay below kFirstPlayer, by which
    // rivals are told from players here and in recordAttack.
    int no = kFirstRival;
    for (int worldNo = 1; worldNo <= kWorldCount; ++worldNo) {
        const World& world = kWorlds[worldNo - 1];
        for (int i = 0; i < kRivalsPerWorld; ++i, ++no) {
            // Levels 1 to 99 get one rival each, and the last 13 all stand at level 100.
            const int level = std::min(i + 1, kTopLevel);
            // Level 57 finds the tier that starts at 70 and steps back to the one from 50, with 3
            // floors.
            const Tier& tier = *std::prev(std::ranges::upper_bound(kTiers, level, {}, &Tier::fromLevel));
            // Eight epithets and seven titles give 56 different names, so each occurs twice in a
            // world: the rivals of levels 1 and 57 share one.
            const std::string name = std::string(world.epithets[i % world.epithets.size()]) +
                                     world.titles[i % world.titles.size()];
            db.run(
                "INSERT INTO players (no, name, world, level, king, floors, listing, castle) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {no, name, worldNo, level, architect.king(level), tier.floors, kListedEverywhere,
                 castleReply(no, architect.castle(world, tier, level))});
        }
    }
}

}  // namespace

void seedRivals(Database& db, const std::filesystem::path& masterFile) {
    // The check and all inserts share one transaction, since a partly filled table would pass for
    // a complete one at the next start.
    db.transact([&] {
        if (db.first("SELECT 1 FROM players WHERE no < ? LIMIT 1", {kFirstPlayer})) return;
        // A missing file is no error: nothing is inserted, so a later call tries again.
        if (!std::filesystem::exists(masterFile)) {
            logLine("no rival castles until " + masterFile.string() + " exists");
            return;
        }
        Architect architect(masterFile);
        addRivals(db, architect);
    });
}

}  // namespace vexhold::server
