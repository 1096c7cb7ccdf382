/*
 * Sums up a save as named figures, so that two states of the game can be compared and their
 * differences told in words. Reading gathers preferences first and then the results of queries on
 * the player's file, all as text under one set of names. A test takes one ledger after a
 * disturbance and asks whether it equals any of those it accepts, and the description explains a
 * mismatch.
 */
#include "shake/Ledger.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/DBFiles.h"
#include "core/Pref.h"

namespace vexhold::test {

namespace {

// Each preference is filed under its own name, beside the row labels below, so a name used twice
// would overwrite the earlier figure.
const pref::Int kCountedKeys[] = {
    pref::point,       pref::exp,       pref::flagitious,   pref::rticket,     pref::stockpoint,
    pref::stockexp,    pref::deposit,   pref::battlelistno, pref::battlepoint, pref::battleexp,
    pref::king17check, pref::delcnt,    pref::monsbox,      pref::trapbox,     pref::maxfloor,
    pref::isMode,      pref::motelevel, pref::motenum,      pref::losecnt,     pref::firecnt,
};
const pref::Bool kCountedFlags[] = {
    pref::mons98, pref::mons99, pref::isHunt,    pref::isBattle,      pref::king11,
    pref::king12, pref::king13, pref::king14,    pref::king15,        pref::king16,
    pref::king17, pref::king18, pref::king19,    pref::king20,        pref::king21,
    pref::king22, pref::king23, pref::tutorial2, pref::tutorialhunt2,
};
const pref::Text kCountedTexts[] = {pref::deadtime, pref::eventresult3};

// Totals and states stand beside the counts because a wound or a changed status leaves the number
// of rows as it was. SQLite's total() gives 0.0 for an empty table where sum() would give NULL.
// The personalities are joined in order of no, so that equal tables give equal text.
constexpr std::pair<const char*, const char*> kCountedRows[] = {
    {"monsters", "SELECT count(*) FROM monster_list"},
    {"monsters' hit points", "SELECT total(hp) FROM monster_list"},
    {"monsters at rest", "SELECT count(*) FROM monster_list WHERE status = 0"},
    {"traps", "SELECT count(*) FROM trap_list"},
    {"soldiers", "SELECT count(*) FROM brainwashing_list"},
    {"soldiers away", "SELECT count(*) FROM brainwashing_list WHERE status != 0"},
    {"soldiers' hit points", "SELECT total(hp) FROM brainwashing_list"},
    {"monsters' personalities",
     "SELECT ifnull(group_concat(personality), '') FROM (SELECT personality FROM monster_list ORDER BY no)"},
    {"hammers", "SELECT total(num) FROM item_list"},
    {"heroes in the castle", "SELECT count(*) FROM enemy_list"},
    {"history", "SELECT count(*) FROM action_history"},
    {"costumes", "SELECT count(*) FROM king_list"},
    {"encyclopedia", "SELECT count(*) FROM zukan_list"},
    {"raid records", "SELECT count(*) FROM aggression_recode"},
    {"defence records", "SELECT count(*) FROM battle_recode"},
    {"revenges", "SELECT count(*) FROM battle_recode WHERE isRevenge != 0"},
    {"notices read", "SELECT count(*) FROM info_data WHERE isCheck != 0"},
};

}  // namespace

Ledger Ledger::read() {
    Ledger ledger;
    for (const pref::Int& key : kCountedKeys) ledger.figures[key.name] = std::to_string(key.get());
    for (const pref::Bool& key : kCountedFlags) ledger.figures[key.name] = key.get() ? "1" : "0";
    for (const pref::Text& key : kCountedTexts) ledger.figures[key.name] = key.get();
    auto file = playerFile();
    for (const auto& [name, query] : kCountedRows) {
        // A query that yields no value is recorded as kUnread, so the name is still present for
        // comparison.
        ledger.figures[name] = file.last<std::string>(query).value_or(kUnread);
    }
    return ledger;
}

// With another ledger given, names only the figures that differ, with this ledger's values: point
// 0 against point 700 gives "point 0". Both must hold the same names, since at() throws on a
// missing one.
std::string Ledger::describe(const Ledger* against) const {
    std::string text;
    for (const auto& [name, value] : figures) {
        if (against && against->figures.at(name) == value) continue;
        text += fmt::format("{}{} {}", text.empty() ? "" : ", ", name, value);
    }
    return text.empty() ? "the same" : text;
}

// The match must be with one whole ledger. Found with point 0 and 5 monsters, against one of 700
// and 5 and another of 0 and 8, it fails, though each figure occurs somewhere. An empty list
// always fails.
testing::AssertionResult Ledger::isAmong(const std::vector<Ledger>& seen) const {
    if (std::ranges::find(seen, *this) != seen.end()) return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure() << "found " << describe();
    for (const Ledger& other : seen) failure << "; against one seen: " << describe(&other);
    return failure;
}

}  // namespace vexhold::test
