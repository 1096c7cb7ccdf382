#pragma once

#include <optional>

/// What raids pay, and the luck in it.
namespace vexhold::raid {

/// The values of `pref::snspush`: whether the next hunt's chances are doubled.
enum HuntBonus { kNoBonus, kBonusFromShare, kBonusUsed, kBonusFromVideo };

struct Gains {
    int gold = 0;
    int exp = 0;
    bool operator==(const Gains&) const = default;
};

/// For beating a defending monster of that notoriety.
Gains monsterReward(int flagitious);
/// For reaching the king of that level.
Gains kingReward(int flagitious, bool ownWorld);
/// What is left of a hunt's total once each soldier has taken one per cent of it.
int afterWages(int total, int soldiers);

// Each of these uses up one draw.

/// Whether a beaten wild monster joins the player.
bool drawCatch(int droprate, bool doubled);
/// The hammer that a won battle gives. Beating a weaker king may give none.
std::optional<int> drawHammer(int ownLevel, int opponentLevel);
/// The rarity of the monster that deserts another world's beaten king, if one does.
std::optional<int> drawRecruitRank();

}  // namespace vexhold::raid
