/*
 * Tries the HTTP client against a real server on this machine. Requests travel in the background,
 * but their callbacks run only within a step of the director, and only while the owner given with
 * the request is alive. deliver() therefore waits for the replies and then takes one step. Each
 * test reads the outcome from replies.
 */
#include "engine/system/HttpClient.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/Director.h"
#include "engine/scene/Scene.h"

namespace {

namespace http = engine::http;
using namespace std::chrono_literals;
using namespace std::string_literals;
using engine::director;

class HttpClient : public testing::Test {
protected:
    HttpClient() {
        server.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            ++echoes;
            response.body = request.body;
        });
        server.Post("/busy",
                    [](const httplib::Request&, httplib::Response& response) { response.status = 503; });
        // Keeps its request unanswered until the destructor sets the promise, giving the tests a
        // server that hangs.
        server.Post("/hang", [this](const httplib::Request&, httplib::Response&) { released.wait(); });
        // Lets the system choose a free port. Binding comes before the listening thread starts, so
        // the address is already known here.
        url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~HttpClient() override {
        // Comes first, because a handler still waiting in /hang would keep the server from
        // finishing. The thread is joined last, after stop() has ended its listening.
        release.set_value();
        http::shutDown();
        director().shutDown();
        server.stop();
        listener.join();
    }

    void post(http::Request request, std::weak_ptr<void> owner) {
        http::post(std::move(request), std::move(owner),
                   [this](const http::Response& reply) { replies.push_back(reply); });
    }

    static void deliver() {
        http::waitForReplies();
        director().step(0);
    }

    httplib::Server server;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future();
    std::thread listener;
    // Atomic because the server's threads count while the test's thread reads.
    std::atomic<int> echoes = 0;
    std::string url;
    std::shared_ptr<int> owner = std::make_shared<int>();
    std::vector<http::Response> replies;
};

TEST_F(HttpClient, CompletesInOrderDuringAFrame) {
    post({url + "/echo", "zero\0byte"s}, owner);
    post({url + "/echo", ""}, owner);
    http::waitForReplies();
    // Both replies have arrived, but nothing is called back outside a frame, and until then they
    // still count as in flight.
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(http::inFlight(), 2);

    director().step(0);
    EXPECT_THAT(replies, testing::ElementsAre(testing::FieldsAre(true, 200, "zero\0byte"s),
                                              testing::FieldsAre(true, 200, "")));
    EXPECT_EQ(http::inFlight(), 0);
}

TEST_F(HttpClient, OnlyAFinishedExchangeWithAGoodStatusSucceeds) {
    // Five ways to fail: a bad status, no answer within 50 ms, a reply of 8 bytes where 4 are
    // allowed, nobody listening, and an address that isn't the web. Each still gets its callback,
    // in order, with an empty body.
    post({.url = url + "/busy", .tag = "bad status"}, owner);
    post({.url = url + "/hang", .tag = "no answer", .timeout = 50ms}, owner);
    post({.url = url + "/echo", .body = "too long", .maxReplyBytes = 4}, owner);
    post({.url = "http://127.0.0.1:1/", .tag = "no server"}, owner);
    post({.url = "file:///etc/passwd", .tag = "not the web"}, owner);
    deliver();

    ASSERT_EQ(replies.size(), 5u);
    EXPECT_THAT(replies, testing::Each(testing::FieldsAre(false, testing::_, "")));
    EXPECT_EQ(replies[0].status, 503);
}

TEST_F(HttpClient, AScreenThatHasLeftIsHeardButNotAnswered) {
    const auto screen = engine::make<engine::Node>();
    director().replaceScene(engine::make<engine::Scene>(screen));
    director().step(0);
    http::enterLockstep();
    post({url + "/echo", "result"}, screen->lifeToken());

    // The screen that asked is replaced before its reply is delivered. The server has counted the
    // request, but the callback is dropped and nothing stays in flight.
    director().replaceScene(engine::Scene::of<engine::Node>());
    director().step(0);
    deliver();
    EXPECT_EQ(echoes, 1);
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(http::inFlight(), 0);
}

TEST_F(HttpClient, ShuttingDownAbandonsAHangingRequest) {
    // With an hour's timeout, the test could not end soon if shutting down waited for the reply.
    post({.url = url + "/hang", .timeout = 1h}, owner);
    http::shutDown();
    // The client can be used again after shutting down, and the abandoned request adds no late
    // reply.
    post({url + "/echo", "afterwards"}, owner);
    deliver();
    EXPECT_THAT(replies, testing::ElementsAre(testing::FieldsAre(true, 200, "afterwards")));
}

}  // namespace
