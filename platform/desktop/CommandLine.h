#pragma once

#include <CLI/CLI.hpp>

#include "desktop/RunningGame.h"

namespace vexhold::desktop {

/// The options that the window and the driver share. Returns --data-dir, which only one of them requires.
inline CLI::Option* addGameOptions(CLI::App& program, GameOptions& options) {
    const auto webAddress = [](const std::string& url) -> std::string {
        return url.starts_with("http://") || url.starts_with("https://")
                   ? ""
                   : "must begin with http:// or https://";
    };
    program.failure_message(CLI::FailureMessage::help);
    program.add_option("--server", options.serverUrl, "A game server, instead of one inside this process")
        ->type_name("URL")
        ->check(webAddress);
    program.add_flag("--short", options.shortScreen, "The 320 x 480 layout of older phones");
    return program.add_option("--data-dir", options.dataDir, "The folder of the save")->type_name("DIR");
}

}  // namespace vexhold::desktop
