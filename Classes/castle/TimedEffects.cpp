/*
 * Compares stored end times with the clock to word the ticker, cut effects short and space out
 * share offers. Nothing is cached, so a changed preference counts from the next call.
 */
#include "castle/TimedEffects.h"

#include <fmt/printf.h>

namespace vexhold::timed {

namespace {

constexpr double kSecondsBetweenOffers = 7200;

// pastTimeCheck() counts the seconds since the stored time, so its negative is what remains.
long long secondsLeft(pref::Text effect) {
    return static_cast<long long>(-Common::pastTimeCheck(effect.get()));
}

}  // namespace

// The order of the tests is the ranking: the first effect that is active hides those below it.
std::string tickerText(Wording wording) {
    const auto countdown = [](const char* format, pref::Text effect) {
        const long long left = secondsLeft(effect);
        return fmt::sprintf(format, left / 60 % 60, left % 60);
    };
    if (isActive(pref::gossiptime2)) {
        return countdown(wording == Wording::Opening ? "國王誘拐傳說使用中！  還有%02d:%02d"
                                                     : "國王誘拐傳說使用中  還有%02d:%02d",
                         pref::gossiptime2);
    }
    if (isActive(pref::snsfire2time)) return countdown("大批敵人來襲中！  還有%02d:%02d", pref::snsfire2time);
    if (isActive(pref::snsfire1time)) {
        return countdown("超級敵人出現率UP中！  還有%02d:%02d", pref::snsfire1time);
    }
    // 3725 seconds read 01:02:05. Below an hour the shorter form further down takes over.
    if (const long long left = secondsLeft(pref::deadtime); left >= 3600) {
        return fmt::sprintf("魔王復活為止  還有%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60);
    }
    if (isActive(pref::deadtime)) return countdown("魔王復活為止  還有%02d:%02d", pref::deadtime);
    if (isActive(pref::gossiptime)) return countdown("大秘寶傳說正在使用中  還有%02d:%02d", pref::gossiptime);
    return {};
}

void endBlessings() {
    for (const pref::Text effect :
         {pref::gossiptime, pref::gossiptime2, pref::snsfire1time, pref::snsfire2time}) {
        // An end already past is left alone, since moving it to now would restart the wait in
        // shareMayBeOffered().
        if (isActive(effect)) effect.set(Common::nowDateStr());
    }
}

bool shareMayBeOffered() {
    // An end that was never stored counts as long past.
    const auto isLongPast = [](const std::string& end) {
        return end.empty() || Common::pastTimeCheck(end) >= kSecondsBetweenOffers;
    };
    return isLongPast(pref::snsfire1time.get()) && isLongPast(pref::snsfire2time.get());
}

}  // namespace vexhold::timed
