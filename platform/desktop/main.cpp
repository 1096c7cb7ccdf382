/*
 * Reads the command line, settles the data folder, then opens the window and the audio device and
 * plays the game. The options must be complete before the game is built from them, and failures
 * thrown along the way end in one log line and a failing exit code.
 */
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "core/AppDelegate.h"
#include "desktop/CommandLine.h"
#include "desktop/RunningGame.h"
#include "desktop/Window.h"
#include "engine/system/Audio.h"
#include "engine/system/Log.h"

namespace {

std::string defaultDataFolder() {
    // The base-directory convention says to ignore a path that is not absolute.
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative or empty value falls through to HOME, so HOME=/home/ann gives
    // /home/ann/.local/share/vexhold.
    if (data && data[0] == '/') return std::string(data) + "/vexhold";
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) throw std::runtime_error("HOME is not set; name a folder with --data-dir");
    return std::string(home) + "/.local/share/vexhold";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vexhold::desktop;

    GameOptions options;
    CLI::App program("Vexhold: defend the demon king's castle. Saves live in $XDG_DATA_HOME/vexhold.",
                     "vexhold");
    addGameOptions(program, options);
    CLI11_PARSE(program, argc, argv);

    // A peer that hangs up must fail one request, not end the game.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        if (options.dataDir.empty()) options.dataDir = defaultDataFolder();
        Window window({320, options.shortScreen ? 480.0 : 568.0});
        options.outlets = window.outlets();
        engine::audio::openDevice();
        // Declared after the window, so it is destroyed first, while the window whose outlets it
        // was given still exists.
        const RunningGame game(options, std::make_unique<vexhold::AppDelegate>());
        window.play();
    } catch (const std::exception& error) {
        engine::audio::shutDown();
        engine::log("vexhold: {}", error.what());
        return EXIT_FAILURE;
    }
}
