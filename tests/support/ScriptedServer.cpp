/*
 * Runs an HTTP server on the local machine that records each POST, answers it from the test's
 * script or forwards it to the real server, and lets the test alter the reply on its way back.
 * Requests are handled on the server's threads while the test calls the public methods on its own,
 * so the script, the record and the pending change are shared under one mutex. It is never held
 * during a forwarded request, so a slow real server does not block the test.
 */
#include "support/ScriptedServer.h"

#include <httplib.h>

#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace vexhold::test {
namespace {

// Reaches to the last closing mark, so "&m=16&p=3,4&cash=1" gives "16" between "&m=" and "&p=".
// Without an opening mark the result is empty; without a closing one it is the rest of the text.
std::string between(const std::string& text, const std::string& opening, const std::string& closing) {
    const auto found = text.find(opening);
    if (found == std::string::npos) return {};
    const auto from = found + opening.size();
    return text.substr(from, text.rfind(closing) - from);
}

std::string stepOf(const httplib::Request& request) {
    return request.path.ends_with("/postnew.php") ? between(request.body, "&m=", "&p=")
                                                  : request.path.substr(request.path.rfind('/') + 1);
}

}  // namespace

struct ScriptedServer::Impl {
    struct Answer {
        std::string body;
        int status;
    };

    // Returns a copy, which stays valid if the test replaces or clears the answers while the
    // request is still being handled.
    std::optional<Answer> note(const httplib::Request& request) {
        const std::string step = stepOf(request);
        const std::lock_guard guard(lock);
        heard.push_back({step, request.path, request.body});
        const auto found = answers.find(step);
        return found == answers.end() ? std::nullopt : std::optional(found->second);
    }

    Answer passOn(const httplib::Request& request) const {
        httplib::MultipartFormDataItems files;
        // The library has already parsed a multipart body into files, so the form is rebuilt from
        // them instead of sending the body on.
        for (const auto& [name, file] : request.files) files.push_back(file);
        httplib::Client client(realServer);
        const auto result =
            files.empty() ? client.Post(request.path, request.body, request.get_header_value("Content-Type"))
                          : client.Post(request.path, files);
        // If the real server cannot be reached, the game gets an empty reply with status 502.
        return result ? Answer{result->body, result->status} : Answer{"", 502};
    }

    std::string tamper(const std::string& step, const std::string& reply) {
        std::unique_lock guard(lock);
        // The count goes down only for the awaited step, thanks to the order of the tests. With 2
        // to skip, the first two replies pass unchanged and the third is altered.
        if (!tampering || step != tamperedStep || repliesToSkip-- > 0) return reply;
        // Taken out before it is called, so it runs once. The mutex is held meanwhile: the
        // callback must not call this server's locking methods, and hasTampered turns true only
        // when it has finished.
        const auto spoilt = std::exchange(tampering, nullptr)(reply);
        guard.unlock();
        // Keeps the game waiting until the destructor fulfils the promise. The lock is given up
        // first, or the test could no longer call any method that needs it.
        if (!spoilt) closed.wait();
        return spoilt.value_or("");
    }

    std::string realServer;
    std::string url;
    httplib::Server server;
    std::thread thread;
    std::mutex lock;
    std::map<std::string, Answer> answers;
    std::vector<Request> heard;
    std::string tamperedStep;
    Tampering tampering;
    int repliesToSkip = 0;
    std::promise<void> closing;
    // Has to stay below the promise, since members are initialised in the order of their
    // declaration.
    const std::future<void> closed = closing.get_future();
};

ScriptedServer::ScriptedServer(const std::string& realServer) : impl(std::make_unique<Impl>()) {
    impl->realServer = realServer;
    // An idle connection would hold up the end of the test.
    impl->server.set_keep_alive_max_count(1);
    impl->server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const auto scripted = impl->note(request);
        const Impl::Answer answer = scripted ? *scripted : impl->passOn(request);
        response.status = answer.status;
        response.set_content(impl->tamper(stepOf(request), answer.body), "application/octet-stream");
    });
    // The system picks a free port, which is known as soon as it is bound, so the address is
    // complete before the thread starts to listen.
    impl->url = "http://127.0.0.1:" + std::to_string(impl->server.bind_to_any_port("127.0.0.1"));
    impl->thread = std::thread([this] { impl->server.listen_after_bind(); });
    while (!impl->server.is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
    // Has to come first: a handler held back in tamper would otherwise never return, and the join
    // would wait for it forever.
    impl->closing.set_value();
    impl->server.stop();
    impl->thread.join();
}

const std::string& ScriptedServer::url() const {
    return impl->url;
}

void ScriptedServer::answer(const std::string& step, const std::string& body, int status) {
    const std::lock_guard guard(impl->lock);
    impl->answers[step] = {body, status};
}

// A change still pending from tamperOnce is kept.
void ScriptedServer::mend() {
    const std::lock_guard guard(impl->lock);
    impl->answers.clear();
}

void ScriptedServer::tamperOnce(const std::string& step, Tampering tampering, int skipped) {
    const std::lock_guard guard(impl->lock);
    impl->tamperedStep = step;
    impl->tampering = std::move(tampering);
    impl->repliesToSkip = skipped;
}

// Also true when no change was ever asked for.
bool ScriptedServer::hasTampered() const {
    const std::lock_guard guard(impl->lock);
    return !impl->tampering;
}

std::vector<ScriptedServer::Request> ScriptedServer::requests() const {
    const std::lock_guard guard(impl->lock);
    return impl->heard;
}

std::string ScriptedServer::steps() const {
    std::string joined;
    for (const Request& request : requests()) joined += (joined.empty() ? "" : " ") + request.step;
    return joined;
}

std::string ScriptedServer::parameters(const std::string& step) const {
    std::string latest;
    for (const Request& request : requests()) {
        if (request.step == step) latest = between(request.body, "&p=", "&cash=");
    }
    return latest;
}

void ScriptedServer::forgetRequests() {
    const std::lock_guard guard(impl->lock);
    impl->heard.clear();
}

}  // namespace vexhold::test
