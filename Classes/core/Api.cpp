/*
 * Builds requests for the game server: request() fills in the message, and the event functions
 * feed it from stored preferences.
 */
#include "core/Api.h"

#include <fmt/printf.h>

#include "core/Common.h"
#include "core/Pref.h"
#include "core/Random.h"

namespace vexhold::api {

std::string credentials() {
    return list(pref::uid.get(), pref::checkkey.get());
}

Request request(int mode, const std::string& parameters, int lowestCash) {
    return {.url = Common::serverUrl(),
            .body = fmt::sprintf("&m=%d&p=%s&cash=%d", mode, parameters, draw::below(100) + lowestCash),
            .tag = fmt::sprintf("mode %d", mode),
            .maxReplyBytes = kMaxReplyBytes};
}

Request eventResult() {
    return asPlayer(21, pref::eventno.get());
}

Request eventReport(const std::string& rewardState) {
    // Escapes the whole list, credentials and commas included, which asPlayer() would send as it
    // is.
    return request(20, Common::urlencode(list(credentials(), pref::eventno.get(), pref::eventresult1.get(),
                                              pref::eventresult2.get(), rewardState)));
}

}  // namespace vexhold::api
