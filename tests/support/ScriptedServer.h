#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexhold::test {

/// Stands between the game and a real server. It notes every request and passes it on, unless the test has
/// an answer of its own for that step. A step is named by its mode ("16") or else by the last part of its
/// path ("ntimer.php", "mons1.png").
class ScriptedServer {
public:
    struct Request {
        std::string step;
        std::string path;
        std::string body;
    };

    explicit ScriptedServer(const std::string& realServer);
    ~ScriptedServer();

    const std::string& url() const;

    /// From now on that step gets this reply, and the real server does not hear of it.
    void answer(const std::string& step, const std::string& body, int status = 200);
    void fail(const std::string& step) { answer(step, "", 500); }
    /// Passes every step on again.
    void mend();

    /// Makes another reply of the true one, on the server's thread. With none, the game is left waiting.
    using Tampering = std::function<std::optional<std::string>(const std::string& reply)>;
    /// Has that done to the step's next reply, scripted or real, or to the one after `skipped` others.
    void tamperOnce(const std::string& step, Tampering tampering, int skipped = 0);
    bool hasTampered() const;

    /// Oldest first.
    std::vector<Request> requests() const;
    /// The steps of those requests, with spaces between them.
    std::string steps() const;
    /// What stood between "&p=" and "&cash=" in the step's latest request.
    std::string parameters(const std::string& step) const;
    void forgetRequests();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace vexhold::test
