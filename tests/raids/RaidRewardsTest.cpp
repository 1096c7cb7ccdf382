/*
 * Checks the raid reward formulas and the odds of the random draws. The odds are exact, not
 * sampled: tally plays through each possible roll once and counts the results.
 */
#include "raids/RaidRewards.h"

#include <map>

#include "support/Dice.h"

namespace vexhold::raid {
namespace {

using Tally = std::map<int, int>;

/// How many of all the rolls give each prize; 0 stands for none.
template <class Draw>
Tally tally(int rolls, Draw draw) {
    Tally counts;
    for (int roll = 0; roll < rolls; ++roll) {
        // Fixes the next roll to this value out of rolls, so a prize with 10 chances in 80 is
        // counted exactly 10 times.
        const test::Dice dice({{roll, rolls}});
        ++counts[std::optional<int>(draw()).value_or(0)];
    }
    return counts;
}

TEST(RaidRewards, Amounts) {
    EXPECT_EQ(kingReward(40, true), (Gains{2000, 1200}));
    EXPECT_EQ(kingReward(40, false), (Gains{4000, 2000}));
    EXPECT_EQ(kingReward(101, true), Gains{});
    EXPECT_EQ(monsterReward(100), (Gains{1000, 500}));
    EXPECT_EQ(monsterReward(-1), Gains{});
    // The wage of 40% is 200.4, of which 200 is taken.
    EXPECT_EQ(afterWages(501, 40), 301);
    // 100,000,000 times 50 does not fit in 32 bits, so this fails if the product is computed in an
    // int.
    EXPECT_EQ(afterWages(100'000'000, 50), 50'000'000);
}

TEST(RaidRewards, Odds) {
    Tally hammers{{1, 10}, {2, 10}, {3, 10}, {4, 10},  {5, 10}, {6, 4},
                  {7, 4},  {8, 1},  {9, 1},  {10, 18}, {11, 1}, {12, 1}};
    EXPECT_EQ(tally(80, [] { return drawHammer(20, 20); }), hammers);
    // The 20 extra rolls give one more of prize 10 and 19 blanks.
    hammers[10] = hammers[0] = 19;
    EXPECT_EQ(tally(100, [] { return drawHammer(21, 20); }), hammers);

    EXPECT_EQ(tally(300, drawRecruitRank), (Tally{{0, 239}, {3, 50}, {4, 10}, {5, 1}}));
    EXPECT_EQ(tally(100, [] { return drawCatch(0, true); })[1], 1);
    EXPECT_EQ(tally(100, [] { return drawCatch(30, false); })[1], 31);
    EXPECT_EQ(tally(100, [] { return drawCatch(50, true); })[1], 100);
}

}  // namespace
}  // namespace vexhold::raid
