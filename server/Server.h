#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace vexhold::server {

/// Gives the present time in seconds since the epoch. The server calls it from its own threads.
using Clock = std::function<std::int64_t()>;

struct Options {
    /// Holds all of the server's state. Made when it is missing.
    std::filesystem::path dataDir;
    /// Holds `data.db` and `download/`. Only read.
    std::filesystem::path resourcesDir;
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// The check key that every copy of the game sends when it has lost its own.
    std::string placeholderKey = "48151623vex";
    /// Left empty, the system clock.
    Clock clock;
};

/// The stand-in game server. It serves on threads of its own from construction to destruction, and one
/// address is the game's API host, list host and file host.
class Server {
public:
    /// Throws std::runtime_error when the state cannot be opened or the address cannot be bound.
    explicit Server(Options options);
    ~Server();

    /// "http://HOST:PORT", without a trailing slash.
    const std::string& url() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vexhold::server
