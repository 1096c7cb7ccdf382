#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace vexhold::server {

/// An HTTP server that listens from construction to destruction, tuned for many short requests.
class Listener {
public:
    /// `addRoutes` runs before the first request. Throws std::runtime_error when the address is not free.
    Listener(const std::string& host, int port, const std::function<void(httplib::Server&)>& addRoutes);
    /// Returns once the requests under way are answered.
    ~Listener();

    const std::string& url() const { return url_; }

private:
    class Http;

    std::unique_ptr<Http> http_;
    std::string url_;
    std::thread thread_;
};

}  // namespace vexhold::server
