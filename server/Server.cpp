/*
 * Puts the server together: the state file, the database on it, the services and, once tables and
 * rivals are in place, the listener that routes requests to them. Impl's members are built in the
 * order of their declaration and destroyed in reverse.
 */
#include "server/Server.h"

#include <ctime>
#include <fstream>

#include "server/Database.h"
#include "server/Downloads.h"
#include "server/GameApi.h"
#include "server/Listener.h"
#include "server/Migration.h"
#include "server/Rivals.h"
#include "server/Routes.h"
#include "server/Schema.h"

namespace vexhold::server {
namespace {

namespace fs = std::filesystem;

fs::path stateFile(const fs::path& dataDir) {
    fs::create_directories(dataDir);
    const fs::path file = dataDir / "server.db";
    if (!fs::exists(file)) {
        // It will hold every player's key.
        std::ofstream(file, std::ios::app).close();
        // Done before SQLite opens the file, because its WAL files take over the mode. A file that
        // exists already keeps the mode it has.
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
    return file;
}

}  // namespace

struct Server::Impl {
    explicit Impl(Options given)
        : options(std::move(given)),
          db(stateFile(options.dataDir), Database::Access::ReadWrite),
          downloads(options.resourcesDir / "download"),
          api(db, downloads, options),
          migration(db, options.clock) {
        prepareSchema(db);
        seedRivals(db, options.resourcesDir / "data.db");
        listener.emplace(options.host, options.port, [this](httplib::Server& http) {
            addRoutes(http, {api, migration, downloads, options.placeholderKey});
        });
    }

    // First, since the members below are built from it and the routes get a reference to its
    // placeholderKey.
    const Options options;
    Database db;
    Downloads downloads;
    GameApi api;
    Migration migration;
    /// Last, so that it stops before anything that its requests use.
    std::optional<Listener> listener;
};

Server::Server(Options options) {
    // Impl passes the clock on while it is being built, so the default must be set by then.
    if (!options.clock) options.clock = [] { return std::time(nullptr); };
    impl_ = std::make_unique<Impl>(std::move(options));
}

// Defined here because unique_ptr can delete Impl only where the type is complete.
Server::~Server() = default;

const std::string& Server::url() const {
    return impl_->listener->url();
}

}  // namespace vexhold::server
