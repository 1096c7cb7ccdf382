#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/Server.h"

namespace vexhold::server {

class Database;

/// Moves a player to another device. The old device checks the state, submits a password, uploads its two
/// files and registers their names; the new one fetches the names, downloads the files and completes.
/// The scripts take a request body and give the reply; for a body they cannot accept they throw a Refusal.
class Migration {
public:
    Migration(Database& db, Clock clock) : db_(db), clock_(std::move(clock)) {}

    bool closedForMaintenance();

    std::string checkState(std::string_view body);
    std::string submit(std::string_view body);
    std::string upload(std::string_view database, std::string_view preferences);
    std::string registerFiles(std::string_view body);

    std::string fetch(std::string_view body);
    /// Nothing for a name that belongs to no migration under way.
    std::optional<std::string> download(std::string_view body);
    std::string complete(std::string_view body);

private:
    /// A player ID with the hash of the password offered for it.
    struct Claim {
        std::int64_t player;
        std::string hash;
    };

    struct Record {
        std::int64_t upload;
        std::optional<std::int64_t> registeredAt;
        std::optional<std::int64_t> completedAt;

        bool expired(std::int64_t now) const;
    };

    std::int64_t playerOnOwnDevice(std::string_view body);
    Claim claimOf(std::string_view body);
    std::optional<Record> recordOf(std::int64_t player);
    std::optional<Record> recordOf(const Claim& claim);
    std::optional<std::string> waitFor(std::int64_t player);

    Database& db_;
    Clock clock_;
};

}  // namespace vexhold::server
