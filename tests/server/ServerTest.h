#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <optional>

#include "server/Calendar.h"
#include "server/Database.h"
#include "server/Fields.h"
#include "server/Server.h"
#include "support/TempFolder.h"

namespace vexhold::server {

struct Reply {
    int status = 0;
    std::string body;
};

struct Player {
    int no = 0;
    std::string key;
    std::string uuid;

    /// The first two fields of the player's requests.
    std::string proof() const { return std::to_string(no) + ',' + key; }
    /// As the settings screen shows it.
    std::string id() const;
};

/// A real server on a loopback port, with a clock that the test moves and a handful of resources.
class ServerTest : public testing::Test {
protected:
    static constexpr const char* kPlaceholder = "12345678abc";
    static constexpr const char* kApi = "/vexhold_api/postnew.php";
    /// A monster and a trap on the first floor, encoded as the game does it.
    static constexpr const char* kLayout =
        "1%2f1%2f12%2f300%2f123.25%2f260%2f3%261%2f2%2f5%2f0%2f100%2f200%26";

    ServerTest();

    void restart(const std::string& dataFolder = "state");
    void writeDownload(const std::string& path, const std::string& content);

    Reply post(const std::string& path, const std::string& body,
               const std::string& type = "application/x-www-form-urlencoded");
    Reply get(const std::string& path);
    std::string call(int mode, const std::string& fields);
    std::string call(int mode, const Player& player, const std::string& more = "");

    Player signUp(const std::string& name);
    /// A player with a castle on the lists.
    Player settle(const std::string& name, int level);

    /// The operator's own connection to the state.
    Database sql() { return {folder.file("state/server.db"), Database::Access::ReadWrite}; }
    /// Every row of every table.
    std::string state();
    void closeForAnHour();

    test::TempFolder folder;
    std::atomic<std::int64_t> now = 1'700'000'000;
    std::optional<Server> server;
};

}  // namespace vexhold::server
