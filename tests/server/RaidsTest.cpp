/*
 * Tests raids as the server sees them: finding an opponent, handing out their castle, passing the
 * attack on to the defender and counting wars between worlds. Modes 7, 8, 10 and 11 serve raids
 * inside the home world, which is world 2, and modes 22, 23, 25 and 26 those between worlds.
 * Reports wait in a queue for the defender, who takes one with each request. The last tests look
 * at the rivals that the server itself provides, so that a lone player finds opponents.
 */
#include <fmt/core.h>

#include <set>

#include "ServerTest.h"

namespace vexhold::server {
namespace {

using testing::HasSubstr;

class Raids : public ServerTest {
protected:
    // The castle that settle gives a player, as modes 8 and 23 send it: two items of nine fields,
    // each starting with the owner's number.
    static std::string items(const Player& owner) {
        return fmt::format(",{0},1,1,12,300,123.25,260,3,0,{0},1,2,5,0,100,200,0,0", owner.no);
    }
};

TEST_F(Raids, TheDefenderHearsOfEachAttackOnceAndInOrder) {
    const Player ann = settle("Ann", 20);
    const Player bob = settle("Bob", 22);
    const std::string target = std::to_string(ann.no);
    EXPECT_EQ(call(7, bob, target), "7," + target + ",Ann,20,7,2");
    EXPECT_EQ(call(8, bob, target), "8" + items(ann));

    // Kept because the clock moves on before Ann asks: a report must carry the time of the attack,
    // not of its delivery.
    const std::string first = localDateTime(now);
    EXPECT_EQ(call(10, bob, target + ",-60,-45,1,0"), "10");
    now += 90;
    EXPECT_EQ(call(10, bob, target + ",120,80,0,3"), "10");

    EXPECT_EQ(call(11, bob), "11,999");
    // Mode 26 only tells of attacks from other worlds, so asking it must neither show nor use up
    // the two that wait in mode 11.
    EXPECT_EQ(call(26, ann, "2"), "26,999");
    EXPECT_EQ(call(11, ann), fmt::format("11,{},Bob,{},-60,-45,1,0", bob.no, first));
    EXPECT_EQ(call(11, ann), fmt::format("11,{},Bob,{},120,80,0,3", bob.no, localDateTime(now)));
    EXPECT_EQ(call(11, ann), "11,999");
}

TEST_F(Raids, NobodyIsFoundWhereNoCastleIsListed) {
    const Player ann = settle("Ann", 20);
    const Player withdrawn = settle("Bob", 20);
    EXPECT_EQ(call(12, withdrawn), "12");

    // In turn: the caller, a player who withdrew, one who has not set up a castle, the number that
    // stands for nobody, and a number never given out.
    for (const int target : {ann.no, withdrawn.no, signUp("New").no, 999, 777777}) {
        EXPECT_EQ(call(7, ann, std::to_string(target)), "7,999,,0,0,0") << target;
    }
    EXPECT_EQ(call(22, withdrawn, fmt::format("2,{}", ann.no)), "22,999,,0,0,0") << "listed at home only";
    EXPECT_EQ(call(8, ann, "999"), "8");
}

// A player of level 100 can be found at home as well, and withdrawing with mode 27 has to end that
// too.
TEST_F(Raids, ATopLevelPlayerIsListedAndWithdrawnAtHomeToo) {
    const Player top = settle("Top", 100);
    const Player bob = signUp("Bob");
    const std::string target = std::to_string(top.no);
    EXPECT_EQ(call(7, bob, target), "7," + target + ",Top,100,7,2");
    EXPECT_EQ(call(8, bob, target), "8" + items(top));
    EXPECT_EQ(call(27, top, "2"), "27");
    EXPECT_EQ(call(7, bob, target), "7,999,,0,0,0");
}

TEST_F(Raids, AttacksBetweenWorldsAreRelayedAndCounted) {
    const Player ann = settle("Ann", 100);
    const Player foreigner = signUp("Far");
    call(24, foreigner, "100,1,1,3,Far");
    EXPECT_EQ(call(22, foreigner, fmt::format("2,{}", ann.no)), fmt::format("22,{},Ann,100,7,2,2", ann.no));
    EXPECT_EQ(call(23, foreigner, fmt::format("{},2", ann.no)), "23" + items(ann));

    // The last two fields are the defender's world and the attacker's. The defender is sent only
    // the attacker's, followed by a field that is 0 here.
    EXPECT_EQ(call(25, foreigner, fmt::format("{},10,20,0,4,2,3", ann.no)), "25");
    EXPECT_EQ(call(11, ann), "11,999");
    EXPECT_EQ(call(26, ann, "2"),
              fmt::format("26,{},Far,{},10,20,0,4,3,0", foreigner.no, localDateTime(now)));

    // Forty days are longer than any month, so the first attack falls outside this month's tally
    // but stays in the all-time one. That is why the third field of world 2's record against world
    // 3 is 3 in one and 2 in the other.
    now += 40 * kDay;
    EXPECT_EQ(call(25, ann, fmt::format("{},0,0,1,0,3,2", foreigner.no)), "25");
    const std::string war = call(29, ann, "2");
    EXPECT_THAT(war, HasSubstr(",2,3,3,0,0,3,2,1,0,0,")) << "all time: a defence and a conquest";
    EXPECT_THAT(war, HasSubstr(",2,3,2,1,0,3,2,1,1,0,")) << "this month: the conquest";
    EXPECT_EQ(split(war, ',').size(), 1 + 5 * 12) << "three worlds, both ways, two tallies";
}

TEST_F(Raids, ALonePlayerMeetsVariedRivalsOfTheirOwnLevelInEveryWorld) {
    const Player ann = settle("Ann", 1);
    for (const int level : {1, 30, 64, 100}) {
        call(9, ann, fmt::format("{},1,1", level));
        for (const int world : {1, 2, 3, 4}) {
            SCOPED_TRACE(fmt::format("level {} in world {}", level, world));
            std::set<std::string> met;
            for (int draw = 0; draw < 8; ++draw) {
                // World 2 is home, where anybody is asked for with mode 7; the other worlds need
                // mode 22 and their number.
                const auto rival =
                    split(world == 2 ? call(7, ann, "0") : call(22, ann, fmt::format("{},0", world)), ',');
                met.insert(rival.at(1));
                EXPECT_NEAR(std::stoi(rival.at(3)), level, 3);
                EXPECT_EQ(rival.at(4), std::stoi(rival.at(3)) < 50 ? "1" : "2") << "costume";
                // An attack on a rival must be accepted like one on a real player.
                EXPECT_EQ(call(25, ann, fmt::format("{},1,1,1,0,{},2", rival.at(1), world)), "25");
            }
            EXPECT_GT(met.size(), 1);
            EXPECT_FALSE(met.contains(std::to_string(ann.no)));
        }
    }
}

TEST_F(Raids, RivalCastlesHoldWhatTheirLevelAllows) {
    for (const Row& rival : sql().all("SELECT no, level, floors, world, castle, name FROM players")) {
        SCOPED_TRACE(rival.text(0));
        EXPECT_NO_THROW(Fields(rival.text(5), ',').name());
        const Row castle{split(rival.text(4), ',')};
        ASSERT_GT(castle.columns.size(), 1);
        // One column stands before the first item and each item takes nine, so a castle of two
        // items has 19. The loop therefore starts at 1; from there, offset 1 is the floor, 2 the
        // type and 3 the kind.
        ASSERT_EQ(castle.columns.size() % 9, 1);
        for (std::size_t at = 1; at < castle.columns.size(); at += 9) {
            EXPECT_LE(castle.integer(at + 1), rival.integer(2));
            const auto kind = castle.integer(at + 3);
            if (castle.integer(at + 2) == 2) {
                EXPECT_GE(rival.integer(1), kind == 1 ? 7 : 60) << "a trap that is not on sale yet";
            } else if (rival.integer(1) < 10) {
                EXPECT_EQ(kind, 1);
            } else {
                // Kind 130 is allowed only for rivals of world 1.
                EXPECT_TRUE(kind <= 5 || (kind == 130 && rival.integer(3) == 1)) << kind;
            }
        }
    }
}

// Each run gets a new data folder while the clock stands still, so rivals, draws and castles must
// depend on nothing else that differs between runs.
TEST_F(Raids, AReplayOnTheSameClockMeetsTheSameCastles) {
    const auto play = [&](const std::string& dataFolder) {
        restart(dataFolder);
        const Player ann = settle("Ann", 40);
        std::string seen;
        for (int raid = 0; raid < 6; ++raid) seen += call(8, ann, split(call(7, ann, "0"), ',').at(1));
        return std::pair(seen, ann.key);
    };
    const auto first = play("first");
    const auto second = play("second");
    EXPECT_EQ(first.first, second.first);
    EXPECT_NE(first.second, second.second) << "keys owe nothing to the clock";
}

}  // namespace
}  // namespace vexhold::server
