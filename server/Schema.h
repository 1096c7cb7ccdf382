#pragma once

namespace vexhold::server {

class Database;

/// The world of this game, and of every player until they name another.
constexpr int kHomeWorld = 2;
constexpr int kWorldCount = 4;

// The game gives user numbers 1 (not registered yet) and 999 (nobody) a meaning of their own, so rivals
// and players are numbered above both.
constexpr int kFirstRival = 1001;
constexpr int kFirstPlayer = 10001;

/// Who may raid a castle: the `listing` column of `players`.
enum Listing { kUnlisted = 0, kListedAtHome = 1, kListedEverywhere = 2 };

/// Sets the connection up for durable writes and makes the tables that are missing.
void prepareSchema(Database& db);

}  // namespace vexhold::server
