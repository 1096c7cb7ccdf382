/*
 * Holds the server's SQLite tables as one script and applies it when the server starts. Every
 * CREATE says IF NOT EXISTS, so a filled database keeps its rows, but a column changed here does
 * not reach a table that exists already. The time CHECKs compare with IS because datetime() gives
 * NULL for text it cannot read, and a CHECK that comes to NULL passes. What they let through has
 * one fixed-width form, so comparing `ends` with `starts` as text orders them by time.
 */
#include "server/Schema.h"

#include "server/Database.h"

namespace vexhold::server {
namespace {

// Columns named `*_at` hold seconds since the epoch. Those that an operator writes (`starts`, `ends`) hold
// the server's local time as text; their CHECKs refuse what the game could not read.
constexpr const char* kTables = R"sql(
CREATE TABLE IF NOT EXISTS players (
    no      INTEGER PRIMARY KEY,
    key     TEXT,  -- NULL for a computer-made rival, as whom nobody can act
    uuid    TEXT NOT NULL DEFAULT '',
    name    TEXT NOT NULL DEFAULT '',
    world   INTEGER NOT NULL,
    level   INTEGER NOT NULL DEFAULT 1,
    king    INTEGER NOT NULL DEFAULT 1,
    floors  INTEGER NOT NULL DEFAULT 1,
    listing INTEGER NOT NULL DEFAULT 0,
    castle  TEXT NOT NULL DEFAULT ''  -- the items, ready to append to a reply
);
CREATE INDEX IF NOT EXISTS players_by_level ON players (world, level, listing);

CREATE TABLE IF NOT EXISTS attacks (  -- those that the defender has not heard of yet
    no        INTEGER PRIMARY KEY,
    defender  INTEGER NOT NULL,
    attacker  INTEGER NOT NULL,
    abroad    INTEGER NOT NULL,
    date      TEXT NOT NULL,
    gold      INTEGER NOT NULL,
    exp       INTEGER NOT NULL,
    king_fell INTEGER NOT NULL,
    captured  INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS attacks_by_defender ON attacks (defender, abroad);

CREATE TABLE IF NOT EXISTS world_wins (
    winner INTEGER NOT NULL,
    loser  INTEGER NOT NULL,
    month  TEXT NOT NULL,
    wins   INTEGER NOT NULL,
    PRIMARY KEY (winner, loser, month)
) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS downloads (
    no      INTEGER PRIMARY KEY,
    name    TEXT NOT NULL UNIQUE,
    stamp   TEXT NOT NULL,
    version INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE IF NOT EXISTS notices (
    no      INTEGER PRIMARY KEY AUTOINCREMENT,  -- games remember numbers, so none is used twice
    player  INTEGER,  -- NULL for everybody
    kind    TEXT NOT NULL DEFAULT 'message',
    value   INTEGER NOT NULL DEFAULT 0 CHECK (typeof(value) = 'integer'),
    title   TEXT NOT NULL,
    message TEXT NOT NULL,
    CONSTRAINT no_commas CHECK (instr(kind || title || message, ',') = 0)
);
CREATE TABLE IF NOT EXISTS notices_read (
    player INTEGER NOT NULL,
    notice INTEGER NOT NULL,
    PRIMARY KEY (player, notice)
) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS events (
    no     INTEGER PRIMARY KEY AUTOINCREMENT CHECK (no > 0),
    starts TEXT NOT NULL CHECK (starts IS datetime(starts)),
    ends   TEXT NOT NULL CHECK (ends IS datetime(ends) AND ends > starts)
);
CREATE TABLE IF NOT EXISTS event_results (
    player   INTEGER NOT NULL,
    event    INTEGER NOT NULL,
    wins     INTEGER NOT NULL,
    losses   INTEGER NOT NULL,
    reported INTEGER NOT NULL,
    PRIMARY KEY (player, event)
) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS maintenance (
    starts TEXT NOT NULL CHECK (starts IS datetime(starts)),
    ends   TEXT NOT NULL CHECK (ends IS datetime(ends) AND ends > starts)
);

CREATE TABLE IF NOT EXISTS migrations (
    player        INTEGER PRIMARY KEY,
    salt          TEXT NOT NULL,
    hash          TEXT NOT NULL,
    upload        INTEGER,
    registered_at INTEGER,
    completed_at  INTEGER
);
CREATE TABLE IF NOT EXISTS uploads (
    no          INTEGER PRIMARY KEY AUTOINCREMENT,
    expires_at  INTEGER NOT NULL,
    db_name     TEXT NOT NULL UNIQUE,
    xml_name    TEXT NOT NULL UNIQUE,
    db_content  BLOB NOT NULL,
    xml_content BLOB NOT NULL
);
)sql";

}  // namespace

// Needed at every opening, not just the first: SQLite keeps journal_mode in the file, but
// synchronous belongs to the connection.
void prepareSchema(Database& db) {
    // Stays outside the transaction below, because SQLite cannot switch to WAL inside one. FULL
    // syncs the log at each commit, so what was committed survives a power cut.
    db.script("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    // SQLite rolls back a CREATE like any other write, so tables and indexes made in one
    // transaction appear together or not at all.
    db.transact([&] { db.script(kTables); });
}

}  // namespace vexhold::server
