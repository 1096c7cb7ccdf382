/*
 * Builds the thumbnail grid for the open encyclopedia tab: levels, monsters, heroes or costumes.
 * makeGrid() chooses the builder, which asks unlocked() for the numbers the player has earned,
 * takes an empty grid from emptyGrid() and fills it in order. An earned entry becomes a picture
 * whose tap opens its popup; the others become a locked cell without a handler or, for secret
 * kinds, no cell. The handlers hold `this`, so the layer has to outlive its grid.
 */
#include <fmt/printf.h>

#include "collection/ThumbnailGrid.h"
#include "collection/ZukanLayer.h"
#include "core/DB.h"
#include "core/Pref.h"
#include "core/TopLevels.h"
#include "core/ui/Style.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr const char* kLocked = "thumbnail_noimg.png";
constexpr Color kHiddenPaper{59, 59, 56};

/// The `isview` of the costumes that, like world recruits, have not even a locked cell until they are won.
constexpr int kSecretCostume = 3;

// Sits 16 in from the left edge and 16 below the top: in a cell 80 high, at (16, 64). The file
// number is the attribute's code, so Ranged loads type_badge1.png.
void addBadge(Node& cell, Attribute attribute) {
    cell.add(Sprite::create(fmt::sprintf("type_badge%d.png", code(attribute))),
             {.at = {16, cell.contentSize().height - 16}});
}

}  // namespace

// What a number stands for follows the type: a monster, hero or costume number, or for Photo a
// charm level. Repeated entries merge into one, and no entries give an empty set.
std::set<int> ZukanLayer::unlocked(ZukanType type) {
    std::set<int> numbers;
    for (const ZukanEntry& entry : DB::getMyZukanList(type, false)) numbers.insert(entry.itemno);
    return numbers;
}

ZukanLayer::Grid ZukanLayer::makeGrid() {
    switch (tab) {
        case ZukanTab::Levels: return side == Side::Hidden ? makeMoteZukan() : makeFlagisiousZukan();
        case ZukanTab::Monsters: return makeMonsZukan();
        case ZukanTab::Heroes: return makeBrainwashZukan();
        // Leaves the switch for the return below it, which also serves a tab value without a case.
        case ZukanTab::Costumes: break;
    }
    return makeKingZukan();
}

ZukanLayer::Grid ZukanLayer::emptyGrid(std::size_t places) const {
    return make<ThumbnailGrid>(static_cast<int>(places), side == Side::Hidden ? kHiddenPaper : kWhite);
}

ZukanLayer::Grid ZukanLayer::makeFlagisiousZukan() {
    const int reached = pref::flagitious.get();
    Grid grid = emptyGrid(kTopFlagitious);
    for (int level = 1; level <= kTopFlagitious; ++level) addLevelCell(*grid, level, reached);
    return grid;
}

// With motenum at 0 and motelevel at 7, levels 1 to 7 are open; any other motenum opens them all.
ZukanLayer::Grid ZukanLayer::makeMoteZukan() {
    // A new cycle starts the level afresh, but does not take back what was seen.
    const int reached = pref::motenum.get() != 0 ? kTopMoteLevel : pref::motelevel.get();
    const std::set<int> photos = unlocked(ZukanType::Photo);
    Grid grid = emptyGrid(kTopMoteLevel);
    for (int level = 1; level <= kTopMoteLevel; ++level) {
        Node& cell = addLevelCell(*grid, level, reached);
        // The camera depends on the photo alone, not on whether the level's cell is open.
        if (!photos.contains(level)) continue;
        cell.add(Sprite::create("icon_camera.png"), {.at = {cell.contentSize().width - 10, 10}})
            .setScale(0.6f);
    }
    return grid;
}

Node& ZukanLayer::addLevelCell(ThumbnailGrid& grid, int level, int reached) {
    const bool charm = side == Side::Hidden;
    const bool last = level == (charm ? kTopMoteLevel : kTopFlagitious);
    // The last level stands alone in the middle of its row.
    const int place = last ? level : level - 1;
    // The level just reached counts as open: with `reached` at 12, level 12 gets a handler and
    // level 13 a locked picture.
    if (level > reached) return grid.addCell(place, last ? "thumbnail_akuji100_noimg.png" : kLocked);
    return grid.addCell(
        place, fmt::sprintf(charm ? "thumbnail_mote%02d.png" : "thumbnail_akuji%03d.png", level),
        [this, level, last] { last ? selectFlagisiousMaxBtn(level) : selectFlagisiousBtn(level); });
}

ZukanLayer::Grid ZukanLayer::makeMonsZukan() {
    const std::set<int> met = unlocked(ZukanType::Monster);
    const std::vector<MonsterKind> monsters = DB::getMonsAllData(side);
    Grid grid = emptyGrid(monsters.size());
    // Advances only when a cell is added, so an unmet world recruit leaves no gap between its
    // neighbours.
    int place = 0;
    for (const MonsterKind& monster : monsters) {
        if (met.contains(monster.monsterno)) {
            // The handler keeps its own copy of the monster, because the list is local and gone
            // before any tap.
            addBadge(grid->addCell(place++, fmt::sprintf("thumbnail_monster%03d.png", monster.monsterno),
                                   [this, monster] { selectMonsBtn(monster); }),
                     monster.attribute);
        } else if (monster.isview != kWorldRecruit) {
            grid->addCell(place++, kLocked);
        }
    }
    return grid;
}

// No hero is left out, so a hero's place equals its index in the list.
ZukanLayer::Grid ZukanLayer::makeBrainwashZukan() {
    const std::set<int> caught = unlocked(ZukanType::Enemy);
    const std::vector<EnemyKind> heroes = DB::getEnemyAllData(side);
    Grid grid = emptyGrid(heroes.size());
    int place = 0;
    for (const EnemyKind& hero : heroes) {
        if (caught.contains(hero.enemyno)) {
            addBadge(grid->addCell(place++, fmt::sprintf("thumbnail_enemy%02d.png", hero.enemyno),
                                   [this, hero] { selectBrainwashBtn(hero); }),
                     hero.type);
        } else {
            grid->addCell(place++, kLocked);
        }
    }
    return grid;
}

// The side does not narrow the costumes: it only sets the colour of the paper.
ZukanLayer::Grid ZukanLayer::makeKingZukan() {
    const std::set<int> won = unlocked(ZukanType::King);
    const std::vector<KingKind> costumes = DB::kingKinds(KingFilter::All);
    Grid grid = emptyGrid(costumes.size());
    int place = 0;
    for (const KingKind& costume : costumes) {
        if (won.contains(costume.kingno)) {
            grid->addCell(place++, fmt::sprintf("thumbnail_fashion%02d.png", costume.kingno),
                          [this, costume] { selectKingBtn(costume); });
        } else if (costume.isview != kSecretCostume) {
            grid->addCell(place++, kLocked);
        }
    }
    return grid;
}

}  // namespace vexhold
