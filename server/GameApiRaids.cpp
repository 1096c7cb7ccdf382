/*
 * Keeps the castles that players offer for raiding, and the outcome of each raid, in the database.
 * Saving stores the castle itself, while listing stores the level, king and scope by which
 * opponents are searched. A raid goes from finding an opponent through fetching the castle to
 * recording the attack, whose report then waits until the defender collects it. Raids between
 * worlds also feed the monthly tallies behind the world-war list. Handlers take their numbers from
 * the call one after another, so the order of the reads is part of the protocol.
 */
#include "server/GameApi.h"

#include <fmt/core.h>

#include "server/Calendar.h"
#include "server/Castle.h"
#include "server/Database.h"
#include "server/Schema.h"

namespace vexhold::server {
namespace {

constexpr int kAnybody = 0;
// Drawn when no opponent qualifies, and sent as the player number when there is no opponent or no
// attack to tell of.
constexpr int kNobody = 999;
// How much further from the player's level than the nearest castle a random opponent may be.
constexpr int kLevelSpread = 3;

/// The two tabs of the world-war list.
enum Tally { kAllTime = 0, kThisMonth = 1 };

// Needs a date text that starts with year and month: "2031-05-17 08:00" becomes "2031-05".
// Recording and tallying both use it, so their months compare equal.
std::string monthOf(std::int64_t moment) {
    return localDateTime(moment).substr(0, std::string_view("YYYY-MM").size());
}

// The searches accept any listing at or above this value. The wider listing must therefore stay
// the greater number, or castles listed everywhere would vanish at home.
int listingFor(bool abroad) {
    return abroad ? kListedEverywhere : kListedAtHome;
}

}  // namespace

// A player has one castle and one listing. Above level 99 the game uploads only through the modes between
// worlds, yet is still raided at home.
std::string GameApi::saveCastle(Call& call) {
    const int world = call.world();
    // The text is parsed and written out anew under the player's number, so fetchCastle can later
    // send the column as it stands.
    db_.run("UPDATE players SET world = ?, castle = ? WHERE no = ?",
            {world, castleReply(call.player, parseCastle(call.text())), call.player});
    return {};
}

std::string GameApi::listCastle(Call& call) {
    const int level = call.integer(1);
    const int floors = call.integer(1, kMaxFloors);
    const int king = call.integer(0);
    db_.run("UPDATE players SET level = ?, floors = ?, king = ?, world = ?, listing = ? WHERE no = ?",
            {level, floors, king, call.world(), listingFor(call.abroad()), call.player});
    if (call.abroad()) rename(call);
    return {};
}

std::string GameApi::withdrawCastle(Call& call) {
    // The row stays, with its name and level; only the castle and its listing go.
    db_.run("UPDATE players SET world = ?, listing = ?, castle = '' WHERE no = ?",
            {call.world(), kUnlisted, call.player});
    return {};
}

std::string GameApi::findOpponent(Call& call) {
    const int world = call.world();
    const int listing = listingFor(call.abroad());
    int target = call.integer();
    if (target == kAnybody) target = drawOpponent(call, world, listing);

    // A drawn number already meets these conditions, but one named by the game may be the player's
    // own, in another world or not listed widely enough.
    const auto opponent = db_.first(
        "SELECT no, name, level, king, floors FROM players "
        "WHERE no = ? AND no <> ? AND world = ? AND listing >= ?",
        {target, call.player, world, listing});
    if (!opponent) return fmt::format(",{},,0,0,0", kNobody);
    return replyFields(*opponent) + (call.abroad() ? fmt::format(",{}", world) : "");
}

int GameApi::drawOpponent(const Call& call, int world, int listing) {
    // The spread is added to the smallest gap, not to the player's level, so a lone far-off castle
    // can still be drawn. For level 20 and others at 26, 28 and 40, the gaps are 6, 8 and 20; the
    // limit is 6 + 3 = 9, which leaves the first two.
    const auto near = db_.all(
        "WITH others AS (SELECT no, abs(level - (SELECT level FROM players WHERE no = ?1)) AS gap "
        "                FROM players WHERE no <> ?1 AND world = ?2 AND listing >= ?3) "
        "SELECT no FROM others WHERE gap <= (SELECT min(gap) FROM others) + ?4 ORDER BY no",
        {call.player, world, listing, kLevelSpread});
    return near.empty() ? kNobody : static_cast<int>(near[random_() % near.size()].integer(0));
}

std::string GameApi::fetchCastle(Call& call) {
    const int owner = call.integer();
    const auto castle =
        db_.first("SELECT castle FROM players WHERE no = ? AND world = ?", {owner, call.world()});
    // The game asks for nobody's castle too, and explains the empty result to the player by itself.
    return castle ? castle->text(0) : "";
}

std::string GameApi::recordAttack(Call& call) {
    const int defender = call.integer();
    const int gold = call.integer();
    const int exp = call.integer();
    const int kingFell = call.integer(0, 1);
    const int captured = call.integer(0);
    // The defender's world comes first in the request; swapping these two reads would credit wins
    // to the wrong side.
    const int theirWorld = call.world();
    const int ownWorld = call.world();
    const std::string date = localDateTime(call.now);

    require(db_.first("SELECT 1 FROM players WHERE no = ? AND no <> ? AND world = ?",
                      {defender, call.player, theirWorld})
                .has_value(),
            "opponent");
    // A rival never asks who came.
    if (defender >= kFirstPlayer) {
        db_.run(
            "INSERT INTO attacks (defender, attacker, abroad, date, gold, exp, king_fell, captured) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {defender, call.player, call.abroad(), date, gold, exp, kingFell, captured});
    }
    if (theirWorld != ownWorld) {
        // The attacker's world wins if the king fell, otherwise the defender's. When world 2 raids
        // world 3 and the king stands, the row for winner 3 and loser 2 in this month gains one.
        db_.run("INSERT INTO world_wins VALUES (?, ?, ?, 1) ON CONFLICT DO UPDATE SET wins = wins + 1",
                {kingFell ? ownWorld : theirWorld, kingFell ? theirWorld : ownWorld, monthOf(call.now)});
    }
    return {};
}

std::string GameApi::nextAttack(Call& call) {
    // Read but not used: reports are chosen by defender and kind of raid alone.
    call.world();
    auto attack = db_.first(
        "SELECT attacks.no, attacker, name, date, gold, exp, king_fell, captured, world "
        "FROM attacks JOIN players ON players.no = attacker "
        "WHERE defender = ? AND abroad = ? ORDER BY attacks.no LIMIT 1",
        {call.player, call.abroad()});
    if (!attack) return fmt::format(",{}", kNobody);

    // Handing out a report removes it, so the next call gives the following one.
    db_.run("DELETE FROM attacks WHERE no = ?", {attack->integer(0)});
    auto& fields = attack->columns;
    // The report's number served only the delete. Seven fields remain for a raid at home, nine for
    // one between worlds.
    fields.erase(fields.begin());
    if (call.abroad()) {
        fields.emplace_back("0");  // the attacker's message: the game offers none to choose
    } else {
        fields.pop_back();  // the world
    }
    return replyFields(*attack);
}

std::string GameApi::worldWar(Call& call) {
    const int own = call.world();
    // Passing true for the all-time tally switches the month test off, so one statement serves
    // both tabs.
    const auto record = [&](int winner, int loser, Tally tally) {
        // Each side starts with one win, because the game divides by their sum.
        const auto wins = db_.first(
            "SELECT 1 + ifnull(sum(wins), 0) FROM world_wins "
            "WHERE winner = ? AND loser = ? AND (? OR month = ?)",
            {winner, loser, tally == kAllTime, monthOf(call.now)});
        return fmt::format(",{},{},{},{},0", winner, loser, wins.value().text(0), static_cast<int>(tally));
    };

    std::string reply;
    for (const Tally tally : {kAllTime, kThisMonth}) {
        // With four worlds, each tally has three opponents in two directions, or twelve records in
        // all.
        for (int other = 1; other <= kWorldCount; ++other) {
            if (other != own) reply += record(own, other, tally) + record(other, own, tally);
        }
    }
    return reply;
}

}  // namespace vexhold::server
