/*
 * Sets up a game from the command line and feeds it commands from a script file or standard input.
 * Answers go to standard output behind an equals sign, and an exception ends the run with a log
 * entry and a failure status.
 */
#include <csignal>
#include <fstream>
#include <iostream>

#include "core/AppDelegate.h"
#include "desktop/CommandLine.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"

int main(int argc, char** argv) {
    using namespace vexhold;

    desktop::GameOptions options;
    std::string time;
    std::string scriptPath;
    CLI::App program("Plays Vexhold without a window, one command a line.", "vexhold-drive");
    desktop::addGameOptions(program, options)->required();
    program.add_option("--time", time, "The local time to start at")->type_name("\"YYYY-MM-DD HH:MM:SS\"");
    program.add_option("SCRIPT", scriptPath, "The commands; standard input without it")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(program, argc, argv);

    // Writing to a closed pipe now returns an error instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        std::ifstream file(scriptPath);
        // Without a script the stream was opened on an empty path, so its state matters only when
        // a path was given.
        if (!scriptPath.empty() && !file) throw drive::Failure("cannot read " + scriptPath);
        // The clock is set before the driver starts, so that the start already sees the chosen
        // time.
        if (!time.empty()) engine::clock::set(drive::parseLocalTime(time));
        drive::Driver driver;
        driver.start(options, std::make_unique<AppDelegate>());
        drive::runScript(driver, scriptPath.empty() ? std::cin : file,
                         [](const std::string& line) { std::cout << "= " << line << std::endl; });
    } catch (const std::exception& error) {
        engine::log("vexhold-drive: {}", error.what());
        return EXIT_FAILURE;
    }
}
