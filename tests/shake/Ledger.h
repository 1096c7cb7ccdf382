#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vexhold::test {

/// Every stored figure that a purchase, a settlement, a result or an award may change: the gold,
/// experience and tickets, what waits to be paid out, what the castle holds and who is in it, and the
/// king's deaths.
struct Ledger {
    /// A figure of the database that could not be read.
    static constexpr char kUnread[] = "unread";

    std::map<std::string, std::string> figures;

    /// Reads the preferences in memory and the player's database.
    static Ledger read();
    bool operator==(const Ledger&) const = default;
    /// The figures, and for another ledger only those that differ from it.
    std::string describe(const Ledger* against = nullptr) const;
    /// Whether this is one of the ledgers that the game was seen with, the earliest first; else how it
    /// differs from each.
    testing::AssertionResult isAmong(const std::vector<Ledger>& seen) const;
};

}  // namespace vexhold::test
