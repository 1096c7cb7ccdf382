/*
 * Reads the command line, runs the server and waits for SIGTERM or SIGINT. Returning from
 * serveUntilStopped() destroys the Server and so ends its threads. An exception that reaches main
 * is logged and gives exit status 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>

#include "server/Log.h"
#include "server/Server.h"

namespace {

using namespace vexhold::server;

// Splits at the last colon, since an IPv6 host has colons of its own: "[::1]:80" gives the host
// "::1" and port 80.
void setAddress(Options& options, const std::string& address) {
    const auto colon = address.rfind(':');
    const char* last = address.data() + address.size();
    std::uint16_t port = 0;
    // Without a colon, npos + 1 wraps to 0, so the parse starts at the first character and stays
    // within the string until the test below refuses it. That test also catches 65536, which does
    // not fit the type, and "80x", which leaves `end` short of `last`.
    const auto [end, error] = std::from_chars(address.data() + (colon + 1), last, port);
    if (colon == 0 || colon == std::string::npos || error != std::errc() || end != last) {
        throw CLI::ValidationError("--listen", "expected HOST:PORT");
    }
    const bool bracketed = address.front() == '[' && address[colon - 1] == ']';
    options.host = bracketed ? address.substr(1, colon - 2) : address.substr(0, colon);
    options.port = port;
}

void serveUntilStopped(const Options& options) {
    // Blocked before the server's threads exist, so that they inherit the mask and only we get the signal.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGTERM);
    sigaddset(&stops, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const Server server(options);
    fmt::print("listening on {}\n", server.url());
    // A piped stdout is fully buffered, so a parent process waiting for the URL would otherwise
    // see nothing yet.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stops, &signal);
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    // Set before parsing, so that --resources can replace it. A program at DIR/bin/NAME gets
    // DIR/resources.
    options.resourcesDir =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "resources";

    CLI::App app("The Vexhold game server, for one machine or a trusted network.");
    app.add_option("--data-dir", options.dataDir, "Folder of the server's state")->required();
    app.add_option_function<std::string>(
           "--listen", [&](const std::string& address) { setAddress(options, address); },
           "Address to serve on; port 0 takes a free one (default 127.0.0.1:0)")
        ->type_name("HOST:PORT");
    app.add_option("--resources", options.resourcesDir, "Folder of data.db and download/")
        ->check(CLI::ExistingDirectory);
    app.add_option("--placeholder-key", options.placeholderKey, "The key that all games share")
        ->envname("VEXHOLD_PLACEHOLDER_KEY");
    CLI11_PARSE(app, argc, argv);

    serveUntilStopped(options);
    return 0;
} catch (const std::exception& fault) {
    logLine(fault.what());
    return 1;
}
