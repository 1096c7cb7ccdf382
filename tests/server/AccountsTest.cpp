/*
 * Tests how players come to exist on the server and stay there: the guest's first requests,
 * registration, naming, and what a restart keeps. Registering yields a number and a key, and later
 * requests send both as proof of who is calling.
 */
#include <fmt/core.h>

#include <set>
#include <thread>

#include "ServerTest.h"

namespace vexhold::server {
namespace {

using Accounts = ServerTest;
using testing::StartsWith;

TEST_F(Accounts, AGuestPassesTheFirstStartUpAndRegisters) {
    EXPECT_EQ(call(3, "1,start,1"), "3,13");
    EXPECT_THAT(call(16, "1,start"), StartsWith("16,"));
    EXPECT_EQ(call(15, "1,start"), "15,0,1,1");
    EXPECT_EQ(call(18, "1,start"), "18,0,1,2");
    EXPECT_EQ(post("/vexhold_api/ntimer.php", "&m=99&p=0,&cash=1").body, "2023-11-14 22:13:20");

    const auto issued = split(call(1, fmt::format("my-phone,{}", kPlaceholder)), ',');
    const Player player{std::stoi(issued.at(1)), issued.at(2)};
    // Raid replies use 999 to say that nobody was found, so a real player's number has to lie
    // above it.
    EXPECT_GT(player.no, 999);
    EXPECT_EQ(call(17, player), "17,my-phone") << "the first key works without mode 2";

    // Even the commas are percent-encoded, so the server must decode the text before it splits the
    // fields.
    const std::string profile = "%2c%e9%ad%94%20a%2c1%2c1000%2c0%2c1%2c1%2c10%2c10%2c0";
    EXPECT_EQ(call(2, fmt::format("{}%2c{}{}", player.no, player.key, profile)), "2," + player.key);
    // Mode 6 accepts the placeholder in place of the key and answers with the player's real key.
    EXPECT_EQ(call(6, fmt::format("{}%2c{}{}", player.no, kPlaceholder, profile)), "6," + player.key);
    EXPECT_EQ(post("/getlist.php", fmt::format("&k={}", kPlaceholder)).body, "[]");
}

TEST_F(Accounts, NamesSentRawReachOthersUnchanged) {
    const Player named = settle("Ann", 100);
    const Player reader = signUp("Bob");
    const auto shownName = [&] { return split(call(7, reader, std::to_string(named.no)), ',').at(2); };

    // Plus signs, equals signs and text that looks like parameters must not be decoded or split.
    // The Chinese name has eight characters but 24 bytes, so a limit counted in bytes would refuse
    // it.
    for (const std::string name : {"a+b=c d", "一二三四五六七八", "m=1/p=2"}) {
        EXPECT_EQ(call(4, named, name), "4," + named.key);
        EXPECT_EQ(shownName(), name);
    }
    EXPECT_EQ(call(24, named, "100,1,1,2,=+="), "24");
    EXPECT_EQ(shownName(), "=+=");
}

TEST_F(Accounts, PlayersWhoRegisterTogetherGetTheirOwnNumbersAndKeys) {
    std::vector<Player> players(16);
    {
        // The threads join when this vector is destroyed at the end of the block, so the players
        // are complete before they are read. Each thread writes only its own element.
        std::vector<std::jthread> games;
        for (auto& player : players) games.emplace_back([&] { player = signUp("Twin"); });
    }
    std::set<std::string> distinct;
    for (const auto& player : players) distinct.insert({player.id(), player.key});
    EXPECT_EQ(distinct.size(), 2 * players.size());
}

TEST_F(Accounts, StateSurvivesARestart) {
    const Player ann = settle("Ann", 20);
    const Player bob = signUp("Bob");
    call(10, bob, fmt::format("{},5,6,0,1", ann.no));
    call(16, bob);
    const std::string before = state();

    // Both snapshots are taken straight after the same request by Bob, so that only the restart
    // lies between them.
    restart();
    call(16, bob);
    EXPECT_TRUE(state() == before);
    EXPECT_THAT(call(11, ann), StartsWith(fmt::format("11,{},Bob,", bob.no)));
    EXPECT_GT(signUp("Cy").no, bob.no);
}

TEST_F(Accounts, ASecondServerCannotShareThePort) {
    const int port = std::stoi(split(server->url(), ':').back());
    // The data folder is a different one, which leaves the port as the thing the two servers
    // compete for.
    EXPECT_THROW(
        Server({.dataDir = folder.file("other"), .resourcesDir = folder.file("resources"), .port = port}),
        std::runtime_error);
}

}  // namespace
}  // namespace vexhold::server
