#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace vexhold::server {

class Downloads;
class GameApi;
class Migration;

/// What the routes lead to. All must outlive the HTTP server.
struct Services {
    GameApi& api;
    Migration& migration;
    const Downloads& downloads;
    const std::string& placeholderKey;
};

/// Gives every path its service, and keeps what a request may send within bounds.
void addRoutes(httplib::Server& http, Services services);

}  // namespace vexhold::server
