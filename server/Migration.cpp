/*
 * Carries a player from one phone to another through two tables: migrations holds the password
 * hash and the times, uploads the two files. Submitting creates the migration, uploading stores
 * files that belong to nobody yet, and registering joins the two by the files' random names. The
 * new phone then proves the password, fetches those names, downloads, and completes by putting its
 * own uuid on the player. State is checked again inside each step's transaction, because requests
 * may be repeated or come out of order.
 */
#include "server/Migration.h"

#include <fmt/core.h>

#include <charconv>

#include "server/Fields.h"
#include "server/Maintenance.h"
#include "server/Secrets.h"

namespace vexhold::server {
namespace {

constexpr const char* kDone = "1";
// Only fetch answers with this code and the three after it; in registerFiles and complete a wrong
// ID or password ends in a Refusal.
constexpr const char* kWrongIdOrPassword = "-2";
constexpr const char* kAlreadyMoved = "-3";
constexpr const char* kExpired = "-4";
constexpr const char* kNoFilesYet = "-5";

// Shorter than the files' validity, so a player can start over while the old files are still
// valid; submit then deletes them.
constexpr std::int64_t kWaitAfterRegistering = 7 * kDay;
constexpr std::int64_t kWaitAfterMoving = 30 * kDay;
constexpr std::int64_t kValidFor = 30 * kDay;

// An upload names no player, so anybody can send one: unregistered ones are few and short-lived.
constexpr std::int64_t kUnregisteredLife = kHour;
// With the 16 MiB that the route accepts for one upload, the waiting files stay within 512 MiB.
constexpr int kMaxUnregistered = 32;

// Typed IDs are this base minus the player number, in hexadecimal: player 1000 types 3B9AC618,
// which is 999,999,000.
constexpr std::int64_t kPlayerIdBase = 1'000'000'000;
constexpr std::size_t kMaxDigestBytes = 128;

/// The user number behind a typed player ID, or 0, which no player has.
std::int64_t playerOf(std::string_view body) {
    const std::string id = formValue(body, "id");
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value, 16);
    // The whole text must be hexadecimal and fit 32 bits, so an empty ID or trailing characters
    // give 0. A value above the base gives a negative number, since the subtraction is done in 64
    // bits.
    return error == std::errc() && end == id.data() + id.size() ? kPlayerIdBase - value : 0;
}

std::string passwordOf(std::string_view body) {
    std::string digest = formValue(body, "password");
    require(!digest.empty() && digest.size() <= kMaxDigestBytes);
    return digest;
}

}  // namespace

bool Migration::Record::expired(std::int64_t now) const {
    // A record without registered files does not expire. The last moment already counts as
    // expired, matching the queries that ask for expires_at > now.
    return registeredAt && now >= *registeredAt + kValidFor;
}

bool Migration::closedForMaintenance() {
    return db_.transact([&] { return underMaintenance(db_, clock_()); });
}

std::string Migration::checkState(std::string_view body) {
    return db_.transact([&] { return waitFor(playerOnOwnDevice(body)).value_or(kDone); });
}

std::string Migration::submit(std::string_view body) {
    // Hashing is slow, so it is done before the transaction opens.
    const std::string salt = randomToken();
    const std::string hash = slowHash(passwordOf(body), salt);
    return db_.transact([&] {
        const std::int64_t player = playerOnOwnDevice(body);
        // Asked again although checkState reports the same wait, since nothing forces the game to
        // call that first.
        require(!waitFor(player), "wait");
        // Must precede the REPLACE, which discards the old row and with it the only reference to
        // the old files.
        db_.run("DELETE FROM uploads WHERE no = (SELECT upload FROM migrations WHERE player = ?)", {player});
        db_.run("REPLACE INTO migrations (player, salt, hash) VALUES (?, ?, ?)", {player, salt, hash});
        return kDone;
    });
}

std::string Migration::upload(std::string_view database, std::string_view preferences) {
    require(!database.empty() && !preferences.empty());
    const std::string databaseName = randomToken();
    const std::string preferencesName = randomToken();
    return db_.transact([&] {
        // Clearing expired files first keeps them from taking up places in the count below. They
        // are removed nowhere else on account of age, so the other steps test the time themselves.
        db_.run("DELETE FROM uploads WHERE expires_at <= ?", {clock_()});
        const auto waiting = db_.first(
            "SELECT count(*) FROM uploads WHERE NOT EXISTS (SELECT 1 FROM migrations WHERE upload = no)");
        require(waiting.value().integer(0) < kMaxUnregistered, "full");
        db_.run(
            "INSERT INTO uploads (expires_at, db_name, xml_name, db_content, xml_content) VALUES (?, ?, ?, "
            "?, ?)",
            {clock_() + kUnregisteredLife, databaseName, preferencesName, Blob{database}, Blob{preferences}});
        return databaseName + '&' + preferencesName;
    });
}

std::string Migration::registerFiles(std::string_view body) {
    const Claim claim = claimOf(body);
    return db_.transact([&] {
        // One reading of the clock serves both updates, so the files and the record expire at the
        // same moment.
        const std::int64_t now = clock_();
        const auto record = recordOf(claim);
        const auto upload =
            db_.first("SELECT no FROM uploads WHERE db_name = ? AND xml_name = ? AND expires_at > ?",
                      {formValue(body, "filename_db"), formValue(body, "filename_xml"), now});
        require(record && upload);
        const std::int64_t no = upload->integer(0);
        // A repeated request succeeds without starting the 30 days afresh.
        if (record->upload == no) return kDone;

        // One password takes one set of files, and files already tied to a migration cannot be
        // registered for a second one.
        require(!record->registeredAt && !db_.first("SELECT 1 FROM migrations WHERE upload = ?", {no}));
        db_.run("UPDATE uploads SET expires_at = ? WHERE no = ?", {now + kValidFor, no});
        db_.run("UPDATE migrations SET upload = ?, registered_at = ? WHERE player = ?",
                {no, now, claim.player});
        return kDone;
    });
}

std::string Migration::fetch(std::string_view body) {
    const Claim claim = claimOf(body);
    return db_.transact([&]() -> std::string {
        const auto record = recordOf(claim);
        if (!record) return kWrongIdOrPassword;
        // Tested before the files are looked up: completing deletes them, and a finished move
        // would otherwise be reported as expired.
        if (record->completedAt) return kAlreadyMoved;
        if (!record->registeredAt) return kNoFilesYet;
        const auto names = db_.first("SELECT xml_name, db_name FROM uploads WHERE no = ?", {record->upload});
        // The row may already have been cleared by somebody's later upload, which also means that
        // its time was over.
        if (!names || record->expired(clock_())) return kExpired;
        return fmt::format("ud={}&db={}", names->text(0), names->text(1));
    });
}

std::optional<std::string> Migration::download(std::string_view body) {
    auto file = db_.transact([&] {
        // The join leaves out files that are not registered, so a name works from registration
        // until completion or expiry.
        return db_.first(
            "SELECT iif(db_name = ?1, db_content, xml_content) FROM uploads JOIN migrations ON upload = no "
            "WHERE (db_name = ?1 OR xml_name = ?1) AND expires_at > ?2",
            {formValue(body, "filename"), clock_()});
    });
    if (!file) return std::nullopt;
    return std::move(file->columns.front());
}

std::string Migration::complete(std::string_view body) {
    const std::string uuid = checkedUuid(formValue(body, "uuid"));
    const Claim claim = claimOf(body);
    return db_.transact([&] {
        const auto record = recordOf(claim);
        require(record && record->registeredAt);
        if (record->completedAt) {
            // The device that moved may have missed our first answer.
            require(db_.first("SELECT 1 FROM players WHERE no = ? AND uuid = ?", {claim.player, uuid})
                        .has_value());
            return kDone;
        }
        // Comes after the branch for completed moves, so a repeated answer does not depend on the
        // files' validity.
        require(!record->expired(clock_()));
        // This is the move itself: playerOnOwnDevice compares against this uuid, so the old phone
        // no longer passes. The migration row stays, because waitFor and fetch still need its
        // times.
        db_.run("UPDATE players SET uuid = ? WHERE no = ?", {uuid, claim.player});
        db_.run("UPDATE migrations SET completed_at = ? WHERE player = ?", {clock_(), claim.player});
        db_.run("DELETE FROM uploads WHERE no = ?", {record->upload});
        return kDone;
    });
}

std::int64_t Migration::playerOnOwnDevice(std::string_view body) {
    const std::int64_t player = playerOf(body);
    const auto device = db_.first("SELECT uuid FROM players WHERE no = ? AND key IS NOT NULL", {player});
    // The device sends a digest of its uuid, not the uuid. An unknown player is refused in the
    // same way as a wrong device.
    require(device && sameSecret(formValue(body, "checkid"), sha256(device->text(0))), "device");
    return player;
}

// Hashes between two transactions, so that nobody else waits for it.
Migration::Claim Migration::claimOf(std::string_view body) {
    const std::int64_t player = playerOf(body);
    const auto salt =
        db_.transact([&] { return db_.first("SELECT salt FROM migrations WHERE player = ?", {player}); });
    // An unknown player's password is hashed too, with a fixed salt, and recordOf then finds
    // nothing. If submit replaces the salt before the caller's transaction, the hash no longer
    // matches and the claim fails.
    return {player, slowHash(passwordOf(body), salt ? salt->text(0) : "none")};
}

std::optional<Migration::Record> Migration::recordOf(std::int64_t player) {
    const auto row =
        db_.first("SELECT upload, registered_at, completed_at FROM migrations WHERE player = ?", {player});
    if (!row) return std::nullopt;
    const auto moment = [&](int column) {
        return row->text(column).empty() ? std::nullopt : std::optional(row->integer(column));
    };
    return Record{row->integer(0), moment(1), moment(2)};
}

std::optional<Migration::Record> Migration::recordOf(const Claim& claim) {
    const auto stored = db_.first("SELECT hash FROM migrations WHERE player = ?", {claim.player});
    // An unknown player and a wrong password give the same empty result, so callers cannot tell
    // them apart.
    return stored && sameSecret(stored->text(0), claim.hash) ? recordOf(claim.player) : std::nullopt;
}

// The reply that tells which wait the player is in and on which of its days. A password whose files never
// arrived starts no wait.
std::optional<std::string> Migration::waitFor(std::int64_t player) {
    const auto record = recordOf(player);
    if (!record || !record->registeredAt) return std::nullopt;
    const bool moved = record->completedAt.has_value();
    // Counts from the completion if there is one, otherwise from the registration, which the test
    // above guarantees.
    const std::int64_t elapsed = clock_() - record->completedAt.value_or(*record->registeredAt);
    if (elapsed >= (moved ? kWaitAfterMoving : kWaitAfterRegistering)) return std::nullopt;
    // Days count from 1: 50 hours after registering, 2 whole days have passed and the reply is
    // "reg=3". The last replies are "reg=7" and "mig=30".
    return fmt::format("{}={}", moved ? "mig" : "reg", elapsed / kDay + 1);
}

}  // namespace vexhold::server
