#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

/// Asynchronous POST. One worker thread performs the requests in the order they were made; completions
/// run on the main thread, during a frame.
namespace engine::http {

struct Request {
    std::string url;
    std::string body;
    /// Names the request in the log; it is not sent.
    std::string tag;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    /// A longer reply fails the exchange.
    std::size_t maxReplyBytes = 64 << 20;
};

struct Response {
    /// The exchange finished, with a status from 200 to 299.
    bool succeeded = false;
    /// 0 when no server answered.
    int status = 0;
    std::string body;
};

using Completion = std::function<void(const Response&)>;

/// Sends `request` for `owner`, usually a node's `lifeToken()`. The request goes out whatever becomes of
/// the owner, but `completion` is dropped once the owner has expired.
void post(Request request, std::weak_ptr<void> owner, Completion completion);

/// How many requests have not been completed or dropped yet.
int inFlight();

/// Blocks until every exchange has ended, so that the next frame completes them all.
void waitForReplies();

/// From now until `shutDown`, requests go out only inside `waitForReplies`. The frame in which a reply
/// arrives then no longer depends on how fast the server is.
void enterLockstep();

/// Abandons every request and stops the worker. A later `post` starts it again.
void shutDown();

}  // namespace engine::http
