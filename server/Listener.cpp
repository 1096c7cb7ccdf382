#include "server/Listener.h"

#include <fmt/core.h>
#include <httplib.h>

namespace vexhold::server {
namespace {

constexpr std::size_t kWorkers = 8;
constexpr int kSecondsToBeginRequest = 2;

}  // namespace

/// The library's server, under a name that the header can mention without including it.
class Listener::Http : public httplib::Server {
public:
    Http() {
        new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
        // An idle connection would hold a worker, and our destructor, for seconds.
        set_keep_alive_max_count(1);
        set_keep_alive_timeout(kSecondsToBeginRequest);
        set_tcp_nodelay(true);
        // The library's default lets a second server share the port and take half of the requests.
        set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    }

    /// Gives the port, or a negative number.
    int bind(const std::string& host, int port) {
        if (port == 0) {
            port = bind_to_any_port(host);
        } else if (!bind_to_port(host, port)) {
            port = -1;
        }
        // The library queues only five connections, and the sixth client retries a whole second later.
        if (port > 0) ::listen(svr_sock_, SOMAXCONN);
        return port;
    }
};

Listener::Listener(const std::string& host, int port, const std::function<void(httplib::Server&)>& addRoutes)
    : http_(std::make_unique<Http>()) {
    addRoutes(*http_);
    const int bound = http_->bind(host, port);
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    const bool ipv6 = host.find(':') != std::string::npos;
    url_ = fmt::format("http://{}:{}", ipv6 ? '[' + host + ']' : host, bound);

    thread_ = std::thread([this] { http_->listen_after_bind(); });
    // The library ignores a stop that comes before its loop has begun.
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::microseconds(100));
}

Listener::~Listener() {
    http_->stop();
    thread_.join();
}

}  // namespace vexhold::server
