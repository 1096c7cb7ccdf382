#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/system/HttpClient.h"

/// Requests to the game server's one endpoint. A `ServerClient` sends them.
namespace vexhold::api {

using Request = engine::http::Request;

/// Seconds between an accepted reply and a chain's next step.
inline constexpr float kStepPause = 0.1f;
/// The longest honest reply, a full castle or fifty notices, is a few dozen kilobytes.
inline constexpr std::size_t kMaxReplyBytes = 1 << 20;

/// Numbers and texts joined by commas.
template <class First, class... Rest>
std::string list(const First& first, const Rest&... rest) {
    std::string joined = fmt::format("{}", first);
    ((joined += fmt::format(",{}", rest)), ...);
    return joined;
}

/// The user number and the check key, with which nearly every list begins.
std::string credentials();

/// The request of `mode`, with its parameter list sent as it is. A number drawn from the hundred that start
/// at `lowestCash` keeps caches from answering.
Request request(int mode, const std::string& parameters, int lowestCash = 1);

/// The same with the credentials before the values: `api::asPlayer(7, userno)`.
template <class... Values>
Request asPlayer(int mode, const Values&... values) {
    return request(mode, list(credentials(), values...));
}

/// Asks for the player's wins and losses in the stored event (fields 1 and 2).
Request eventResult();
/// Reports the stored wins and losses of the event, with the reward state that the server is to keep.
Request eventReport(const std::string& rewardState);

}  // namespace vexhold::api
