/*
 * Takes a request from its body to its reply. answer() looks the mode up in a table, builds a Call
 * from the field list, then, inside one transaction, proves the sender, runs the handler and
 * checks that no field is left. The fields are read strictly in order, so authenticate() must take
 * the number and key before a handler reads its own. A Refusal thrown on the way rolls the
 * transaction back and becomes the "-1" reply; other exceptions pass on to the caller.
 */
#include "server/GameApi.h"

#include <algorithm>

#include "server/Maintenance.h"
#include "server/Schema.h"
#include "server/Secrets.h"

namespace vexhold::server {
namespace {

constexpr int kGuest = 1;
constexpr std::string_view kGuestKey = "start";
// The clock check alone sends the number and key as an unregistered game stores them.
constexpr std::string_view kGuestClockCheck = "0,";

std::string refused(const Refusal& refusal) {
    return std::string("-1,") + refusal.what();
}

}  // namespace

GameApi::GameApi(Database& db, const Downloads& downloads, const Options& options)
    : db_(db), downloads_(downloads), options_(options), random_(options.clock()) {}

// Twin modes share a handler and differ in reach: 7 and 22 both run findOpponent, the second with
// Abroad. The table is static, so the returned reference stays valid.
const GameApi::Mode& GameApi::findMode(int number) {
    static constexpr Mode kModes[] = {
        {1, Proof::None, &GameApi::registerPlayer},
        {2, Proof::Key, &GameApi::saveProfile},
        {3, Proof::KeyOrGuest, &GameApi::dataVersion},
        {4, Proof::Key, &GameApi::rename},
        {5, Proof::Key, &GameApi::saveCastle},
        {6, Proof::Placeholder, &GameApi::saveProfile},
        {7, Proof::Key, &GameApi::findOpponent},
        {8, Proof::Key, &GameApi::fetchCastle},
        {9, Proof::Key, &GameApi::listCastle},
        {10, Proof::Key, &GameApi::recordAttack},
        {11, Proof::Key, &GameApi::nextAttack},
        {12, Proof::Key, &GameApi::withdrawCastle},
        {13, Proof::Key, &GameApi::unreadNotices},
        {14, Proof::Key, &GameApi::markNoticeRead},
        {15, Proof::KeyOrGuest, &GameApi::bannerSettings},
        {16, Proof::KeyOrGuest, &GameApi::downloadList},
        {17, Proof::Key, &GameApi::deviceIdentity},
        {18, Proof::KeyOrGuest, &GameApi::videoSettings},
        {19, Proof::Key, &GameApi::currentEvent},
        {20, Proof::Key, &GameApi::saveEventResult},
        {21, Proof::Key, &GameApi::eventResult},
        {22, Proof::Key, &GameApi::findOpponent, Reach::Abroad},
        {23, Proof::Key, &GameApi::fetchCastle, Reach::Abroad},
        {24, Proof::Key, &GameApi::listCastle, Reach::Abroad},
        {25, Proof::Key, &GameApi::recordAttack, Reach::Abroad},
        {26, Proof::Key, &GameApi::nextAttack, Reach::Abroad},
        {27, Proof::Key, &GameApi::withdrawCastle, Reach::Abroad},
        {28, Proof::Key, &GameApi::saveCastle, Reach::Abroad},
        {29, Proof::Key, &GameApi::worldWar, Reach::Abroad},
    };
    const auto mode = std::ranges::find(kModes, number, &Mode::number);
    require(mode != std::end(kModes), "mode");
    return *mode;
}

std::string GameApi::answer(std::string_view body) try {
    Fields modeField(formValue(body, "m"), ',');
    const Mode& mode = findMode(modeField.integer());
    modeField.finish();

    // The clock is read once, so everything a handler does for this request uses the same moment.
    Call call{{formValue(body, "p"), ','}, mode.reach, options_.clock()};
    return std::to_string(mode.number) + db_.transact([&] {
        authenticate(call, mode.proof);
        std::string reply = (this->*mode.handler)(call);
        // Checked before the commit, so a surplus field also undoes what the handler wrote.
        call.finish();
        return reply;
    });
} catch (const Refusal& refusal) {
    return refused(refusal);
}

// Unlike answer(), replies with the bare time or the maintenance text, with no mode number in
// front.
std::string GameApi::clockCheck(std::string_view body) try {
    const std::string list = formValue(body, "p");
    Call call{{list, ','}, Reach::Home, options_.clock()};
    return db_.transact([&]() -> std::string {
        // The whole list is compared, not its fields, so the exact text "0," skips the proof;
        // anything else needs a player's number and key.
        if (list != kGuestClockCheck) authenticate(call, Proof::Key);
        return underMaintenance(db_, call.now) ? kMaintenanceReply : gmtDateTime(call.now);
    });
} catch (const Refusal& refusal) {
    return refused(refusal);
}

void GameApi::authenticate(Call& call, Proof proof) {
    if (proof == Proof::None) return;
    call.player = call.integer();
    const std::string offered = call.text();
    // A guest passes without a database lookup and leaves call.key empty, so a handler open to
    // guests cannot count on a player row.
    if (proof == Proof::KeyOrGuest && call.player == kGuest && offered == kGuestKey) return;

    // An unknown number, a player whose key is NULL and a wrong key are all refused with the same
    // reason.
    const auto player = db_.first("SELECT key FROM players WHERE no = ? AND key IS NOT NULL", {call.player});
    require(player.has_value(), "key");
    call.key = player->text(0);
    require(sameSecret(offered, proof == Proof::Placeholder ? options_.placeholderKey : call.key), "key");
}

// Consumes a field only for a mode between worlds. A handler shared by twins can therefore call it
// where the world number would stand, and at home gets kHomeWorld with the position unmoved.
int GameApi::Call::world() {
    return abroad() ? integer(1, kWorldCount) : kHomeWorld;
}

std::string GameApi::replyFields(const Row& row) {
    std::string fields;
    // The comma comes first, so a row of 12 and "ab" gives ",12,ab", and a NULL column leaves just
    // its comma.
    for (const auto& column : row.columns) fields += ',' + column;
    return fields;
}

}  // namespace vexhold::server
