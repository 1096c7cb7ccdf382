/*
 * Sets up everything one run of the game needs, then launches it, and takes it down in order at
 * the end. The constructor locks the data folder, points the engine at its folders, installs the
 * master data and picks a server before the director runs the application.
 */
#include "desktop/RunningGame.h"

#include <filesystem>
#include <stdexcept>

#include "core/ParamManager.h"
#include "core/Settings.h"
#include "engine/Director.h"
#include "engine/system/Audio.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/HttpClient.h"
#include "engine/system/Preferences.h"
#include "engine/system/Resources.h"
#include "server/Server.h"

namespace vexhold::desktop {
namespace {

/// The game reads its master data from the writable directory and never puts it there itself.
void installMasterData() {
    const std::string source = resourceFolder() + "/data.db";
    const std::string installed = engine::files::writablePath("data.db");
    const auto bytes = engine::files::read(source);
    if (!bytes) throw std::runtime_error("cannot read " + source + "; build the target \"resources\"");
    // Comparing contents replaces an outdated or missing copy and leaves an identical one
    // unwritten.
    if (engine::files::read(installed) != bytes && !engine::files::write(installed, *bytes)) {
        throw std::runtime_error("cannot write " + installed);
    }
}

}  // namespace

std::string resourceFolder() {
    // A program at /opt/game/bin/play finds its resources in /opt/game/resources, whatever the
    // current directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources";
}

std::unique_ptr<server::Server> startServer(const std::string& stateFolder) {
    return std::make_unique<server::Server>(server::Options{
        .dataDir = stateFolder,
        .resourcesDir = resourceFolder(),
        .placeholderKey = Settings::shared().placeholderKey,
        .clock = engine::clock::now,
    });
}

RunningGame::RunningGame(const GameOptions& options, std::unique_ptr<engine::Application> application)
    : lock(options.dataDir), host(options.shortScreen, options.outlets) {
    // The game names downloaded sheets by their full path, which must therefore be absolute.
    engine::files::setWritableDirectory(std::filesystem::absolute(options.dataDir).string());
    engine::resources::setRoot(resourceFolder());
    engine::resources::forgetMissing();
    installMasterData();
    // Needs the writable directory set above. An in-process server chooses its own address, so the
    // settings take it from the server once it has started.
    if (options.serverUrl.empty()) server = startServer(engine::files::writablePath("server"));
    Settings::shared().useServer(server ? server->url() : options.serverUrl);
    engine::director().run(std::move(application));
}

RunningGame::~RunningGame() {
    // The members outlive this body, so the host and the server are still there while the game
    // shuts down. The folder lock, declared first, is released last.
    engine::director().shutDown();
    engine::http::shutDown();
    engine::audio::shutDown();
    engine::preferences::flush();
    ParamManager::getInstance()->setShowAd(false);
}

}  // namespace vexhold::desktop
