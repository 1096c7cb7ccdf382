#include "server/GameApi.h"

#include <fmt/core.h>

#include "server/Calendar.h"
#include "server/Database.h"
#include "server/Downloads.h"

namespace vexhold::server {
namespace {

constexpr int kDataVersion = 13;

constexpr int kFirstAdNetwork = 1;
constexpr int kBannerPlace = 1;
constexpr int kVideoPlace = 2;

// A game keeps no more than this, and would lose the gifts of the rest.
constexpr int kMaxNotices = 50;

// A game claims its reward only while we still name the event.
constexpr std::int64_t kRewardPeriod = 14 * kDay;
constexpr std::string_view kRewardDue = "1";

std::string adSettings(int place) {
    return fmt::format(",0,{},{}", kFirstAdNetwork, place);
}

}  // namespace

std::string GameApi::dataVersion(Call& call) {
    call.integer();  // always 1
    return fmt::format(",{}", kDataVersion);
}

std::string GameApi::downloadList(Call&) {
    return downloads_.announce(db_);
}

std::string GameApi::bannerSettings(Call&) {
    return adSettings(kBannerPlace);
}

std::string GameApi::videoSettings(Call&) {
    return adSettings(kVideoPlace);
}

std::string GameApi::unreadNotices(Call& call) {
    std::string reply;
    for (const Row& notice :
         db_.all("SELECT no, kind, value, message, title, 0 FROM notices WHERE ifnull(player, ?1) = ?1 "
                 "AND no NOT IN (SELECT notice FROM notices_read WHERE player = ?1) ORDER BY no LIMIT ?2",
                 {call.player, kMaxNotices})) {
        reply += replyFields(notice);
    }
    return reply;
}

std::string GameApi::markNoticeRead(Call& call) {
    // A game may still hold a notice that the operator has since deleted; reading that is no fault.
    db_.run("INSERT OR IGNORE INTO notices_read SELECT ?, no FROM notices WHERE no = ?",
            {call.player, call.integer()});
    return {};
}

std::string GameApi::currentEvent(Call& call) {
    const auto event = db_.first(
        "SELECT no, starts, ends FROM events WHERE starts <= ? AND ends > ? ORDER BY ends DESC LIMIT 1",
        {localDateTime(call.now), localDateTime(call.now - kRewardPeriod)});
    return event ? replyFields(*event) : ",0";
}

std::string GameApi::saveEventResult(Call& call) {
    const int event = call.integer();
    const int wins = call.integer(0);
    const int losses = call.integer(0);
    const bool claimed = call.text() == kRewardDue;
    // While an event runs, a game may still be sending the reward state of the one before.
    db_.run(
        "INSERT INTO event_results SELECT ?, no, ?, ?, ? AND ends <= ? FROM events WHERE no = ? "
        "ON CONFLICT DO UPDATE SET wins = excluded.wins, losses = excluded.losses, "
        "reported = reported OR excluded.reported",
        {call.player, wins, losses, claimed, localDateTime(call.now), event});
    return {};
}

std::string GameApi::eventResult(Call& call) {
    const auto result =
        db_.first("SELECT wins, losses, reported FROM event_results WHERE player = ? AND event = ?",
                  {call.player, call.integer()});
    if (!result) return ",0,0";
    return fmt::format(",{},{}{}", result->text(0), result->text(1), result->integer(2) ? ",1" : "");
}

}  // namespace vexhold::server
