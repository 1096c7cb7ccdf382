/*
 * Turns saved preferences and plain numbers into the attack menu's decisions: what a battle costs,
 * whom a typed ID means, which bonus to offer before a hunt and what an event pays. The result of
 * admission goes on to setFeeAside, which stores the fee in pref::deposit; it stays there until a
 * battle's start charges it or callOff clears it.
 */
#include "raids/AttackRules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <sstream>

#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/PlayerId.h"
#include "core/Pref.h"
#include "core/StatusSprite.h"
#include "engine/Notifications.h"
#include "raids/RaidRewards.h"

namespace vexhold::raid {

namespace {

constexpr int kFeePerLevel = 30;
constexpr double kHour = 3600;

constexpr std::array kEventPrizes{
    EventPrize{100, 92, "event_share1.png"},
    EventPrize{50, 91, "event_share2.png"},
    EventPrize{10, 90, "event_share3.png"},
};

/// 20240309 for any time on that day; 0 for an empty text.
int dayNumber(const std::string& dateTime) {
    std::string day = dateTime.substr(0, 10);
    std::erase(day, '-');
    return Common::toInteger(day);
}

/// Seconds since the stamp. What was never done counts as done three hours ago.
double ageOf(pref::Text stamp) {
    // The made-up stamp is stored, so later calls measure from that same moment and the age goes
    // on growing.
    if (stamp.get().empty()) stamp.set(Common::nowDateStr(0, -3));
    return Common::pastTimeCheck(stamp.get());
}

}  // namespace

Admission admission() {
    const bool free = dayNumber(pref::battlelogin.get()) < dayNumber(Common::nowDateStr());
    // At level 3 the fee is 90 gold, and a player with exactly 90 may start.
    const int fee = pref::flagitious.get() * kFeePerLevel;
    return {free, fee, free || pref::point.get() >= fee};
}

void setFeeAside(const Admission& admission) {
    GuardedWrite guard(Guard::UserInfo);
    // Nothing that an earlier battle, never begun, set aside is carried over.
    pref::deposit.set(admission.free ? 0 : admission.fee);
    engine::notifications::post(kMyStatus);
}

void callOff() {
    const GuardedWrite guard(Guard::UserInfo);
    DB::refreshBrainwashList(0);
    pref::deposit.set(0);
}

std::optional<int> userNumberOf(const std::string& id) {
    constexpr std::size_t kIdLength = 8;
    if (id.size() != kIdLength) return {};
    std::int64_t value = 0;
    std::istringstream(id) >> std::hex >> value;
    // Text that is not hexadecimal leaves 0 and is turned away here. The range 1 to base - 1 keeps
    // the subtraction below positive.
    if (value < 1 || value >= kPlayerIdBase) return {};
    return kPlayerIdBase - static_cast<int>(value);
}

Offer renewOffer() {
    const Deed deed;
    const bool shareDue = ageOf(pref::sns_time) > 3 * kHour;
    const bool videoDue = ageOf(pref::movie_time) > kHour;
    // The lapse comes before the choice, so a bonus still waiting cannot hide an offer that is
    // due. With a share four hours old and a video twenty minutes old the answer is Share; with
    // both due it is Video.
    if (shareDue || videoDue) pref::snspush.set(kNoBonus);
    if (shareDue && !videoDue) return Offer::Share;
    return pref::snspush.get() == kNoBonus ? Offer::Video : Offer::None;
}

const EventPrize& eventPrize(int wins) {
    // This relies on the table running from most wins to fewest: 60 wins pass over 100 and stop at
    // 50, while 5 wins match nothing and get the last entry.
    for (const EventPrize& prize : kEventPrizes) {
        if (wins >= prize.wins) return prize;
    }
    return kEventPrizes.back();
}

WinShare ownShare(const WorldScore& score) {
    const std::int64_t own = std::max(0, score.myworldwinnum);
    const std::int64_t all = own + std::max(0, score.otherworldwinnum);
    if (all == 0) return {};
    // Whole-number division rounds down, so 2 wins of 3 give 66 percent. The 64-bit values keep
    // the sum and the product from overflowing.
    return {static_cast<float>(own) / static_cast<float>(all), static_cast<int>(100 * own / all)};
}

}  // namespace vexhold::raid
