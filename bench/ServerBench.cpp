// How much of the HTTP layer's own speed is left when a request fetches a castle, and what a start costs.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include "server/Listener.h"
#include "server/Server.h"
#include "support/TempFolder.h"

namespace vexhold::server {
namespace {

constexpr int kClients = 32;
constexpr const char* kApi = "/vexhold_api/postnew.php";

Options optionsIn(const test::TempFolder& folder) {
    return {.dataDir = folder.path(), .resourcesDir = VEXHOLD_RESOURCE_DIR};
}

std::string post(httplib::Client& client, const std::string& body) {
    const auto reply = client.Post(kApi, body, "application/x-www-form-urlencoded");
    return reply && reply->status == 200 ? reply->body : "-1";
}

/// A server with one player, and that player's request for a top-level rival's castle of 27 items.
struct Raid {
    Raid() {
        httplib::Client client(server.url());
        const std::string proof = post(client, "&m=1&p=bench," + Options().placeholderKey).substr(2);
        post(client, fmt::format("&m=9&p={},100,3,1", proof));
        const int rival = std::atoi(post(client, fmt::format("&m=7&p={},0", proof)).c_str() + 2);
        request = fmt::format("&m=8&p={},{}&cash=1", proof, rival);
    }

    test::TempFolder folder;
    Server server{optionsIn(folder)};
    std::string request;
};

const Raid& raid() {
    static const Raid raid;
    return raid;
}

void hammer(benchmark::State& state, const std::string& url, std::string_view replyStart) {
    httplib::Client client(url);
    client.set_tcp_nodelay(true);
    // The game does not ask for compressed replies either.
    client.set_default_headers({{"Accept-Encoding", "identity"}});
    for (auto _ : state) {
        if (!post(client, raid().request).starts_with(replyStart)) {
            state.SkipWithError("unexpected reply; are the resources built?");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void emptyHandler(benchmark::State& state) {
    static const Listener listener("127.0.0.1", 0, [](httplib::Server& http) {
        http.Post(kApi, [](const httplib::Request&, httplib::Response& response) { response.body = "0"; });
    });
    hammer(state, listener.url(), "0");
}

void fetchCastle(benchmark::State& state) {
    hammer(state, raid().server.url(), "8,");
}

void firstStartAndStop(benchmark::State& state) {
    for (auto _ : state) {
        const test::TempFolder folder;
        const Server server(optionsIn(folder));
    }
}

BENCHMARK(emptyHandler)->Threads(kClients)->UseRealTime();
BENCHMARK(fetchCastle)->Threads(kClients)->UseRealTime();
BENCHMARK(firstStartAndStop)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexhold::server
