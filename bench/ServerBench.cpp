// How much of the HTTP layer's own speed is left when a request fetches a castle, and what a start costs.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "Measure.h"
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

/// Requests a second that all the clients together have answered; 0 when any reply is not the one expected.
double hammer(const std::string& url, const std::string& request, std::string_view replyStart) {
    constexpr double kMilliseconds = 2000;
    const double end = bench::Time::now().wall + kMilliseconds;
    std::atomic<int> answered = 0;
    std::atomic<bool> wrong = false;
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back([&] {
            httplib::Client client(url);
            client.set_tcp_nodelay(true);
            // The game does not ask for compressed replies either.
            client.set_default_headers({{"Accept-Encoding", "identity"}});
            for (; bench::Time::now().wall < end; ++answered) {
                if (!post(client, request).starts_with(replyStart)) wrong = true;
            }
        });
    }
    for (std::thread& client : clients) client.join();
    return wrong ? 0 : 1000 * answered / kMilliseconds;
}

void fetchCastleAgainstAnEmptyHandler(benchmark::State& state) {
    const Raid raid;
    const Listener empty("127.0.0.1", 0, [](httplib::Server& http) {
        http.Post(kApi, [](const httplib::Request&, httplib::Response& response) { response.body = "0"; });
    });
    for (auto _ : state) {
        const double bare = hammer(empty.url(), raid.request, "0");
        const double castles = hammer(raid.server.url(), raid.request, "8,");
        if (bare == 0 || castles == 0) return state.SkipWithError("unexpected reply");
        bench::Figure{"Server: castles fetched / empty handler", castles / bare, "x",
                      fmt::format("{:.0f} / {:.0f} a second", castles, bare)}
            .atLeast(0.25);
    }
}

void firstStartAndStop(benchmark::State& state) {
    for (auto _ : state) {
        const test::TempFolder folder;
        const Server server(optionsIn(folder));
    }
}

BENCHMARK(fetchCastleAgainstAnEmptyHandler)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(firstStartAndStop)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexhold::server
