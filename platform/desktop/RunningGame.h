#pragma once

#include <memory>
#include <string>

#include "desktop/DesktopHost.h"
#include "desktop/FolderLock.h"
#include "engine/Application.h"

namespace vexhold::server {
class Server;
}

namespace vexhold::desktop {

struct GameOptions {
    std::string dataDir;
    /// Left empty, the stand-in server runs inside the process, with its state under the data folder.
    std::string serverUrl;
    bool shortScreen = false;
    Outlets outlets;
};

/// The folder of shipped resources: `resources` beside the folder of the running program.
std::string resourceFolder();

/// Starts a stand-in server on a loopback port. It reads the engine's clock.
std::unique_ptr<server::Server> startServer(const std::string& stateFolder);

/// One run of the game, from launch to exit, with all that a phone would provide but the screen: a data
/// folder with the master data in it, the host's services and a server. The window and the driver both
/// play through it. Only one can exist at a time, but another may follow in the same process.
class RunningGame {
public:
    /// Throws std::runtime_error when the folder is in use or the game cannot be set up in it.
    RunningGame(const GameOptions& options, std::unique_ptr<engine::Application> application);
    ~RunningGame();

private:
    FolderLock lock;
    std::unique_ptr<server::Server> server;
    DesktopHost host;
};

}  // namespace vexhold::desktop
