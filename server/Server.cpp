#include "server/Server.h"

namespace vexhold::server {

struct Server::Impl {
    std::string url;
};

Server::Server(Options options)
    : impl_(std::make_unique<Impl>("http://" + options.host + ":" + std::to_string(options.port))) {}

Server::~Server() = default;

const std::string& Server::url() const {
    return impl_->url;
}

}  // namespace vexhold::server
