/*
 * Works out what raids pay by fixed formulas and draws their random prizes from tables of roll
 * ranges. Gains scale with capped notoriety. Hammers and recruit ranks share one table lookup,
 * which spends a single draw and gives nothing when the roll falls between rows.
 */
#include "raids/RaidRewards.h"

#include <span>

#include "castle/combat/Spoils.h"
#include "core/Random.h"
#include "core/Saturate.h"

namespace vexhold::raid {
namespace {

struct Prize {
    int firstRoll;
    int lastRoll;
    int prize;
};

constexpr Prize kHammers[]{{0, 9, 1},   {10, 19, 2}, {20, 29, 3}, {30, 39, 4},  {40, 49, 5},  {50, 53, 6},
                           {54, 57, 7}, {58, 58, 8}, {59, 59, 9}, {60, 60, 11}, {61, 61, 12}, {62, 80, 10}};
constexpr Prize kRecruitRanks[]{{7, 7, 5}, {10, 19, 4}, {100, 149, 3}};

std::optional<int> drawPrize(std::span<const Prize> prizes, int rolls) {
    const int roll = draw::below(rolls);
    for (const Prize& row : prizes) {
        if (roll >= row.firstRoll && roll <= row.lastRoll) return row.prize;
    }
    return std::nullopt;
}

}  // namespace

Gains monsterReward(int flagitious) {
    const int worth = combat::cappedNotoriety(flagitious);
    return {10 * worth, 5 * worth};
}

Gains kingReward(int flagitious, bool ownWorld) {
    const int level = combat::cappedNotoriety(flagitious);
    return ownWorld ? Gains{50 * level, 30 * level} : Gains{100 * level, 50 * level};
}

int afterWages(int total, int soldiers) {
    // The product is widened to 64 bits before the division, which rounds the wages down: 3
    // soldiers take 7 from a total of 250 and leave 243.
    return saturate(total - static_cast<long long>(soldiers) * total / 100);
}

bool drawCatch(int droprate, bool doubled) {
    return draw::below(100) <= (doubled ? 2 : 1) * droprate;
}

std::optional<int> drawHammer(int ownLevel, int opponentLevel) {
    // Of 80 rolls each one hits a row; of 100 rolls, 81 to 99 hit none.
    return drawPrize(kHammers, ownLevel > opponentLevel ? 100 : 80);
}

std::optional<int> drawRecruitRank() {
    return drawPrize(kRecruitRanks, 300);
}

}  // namespace vexhold::raid
