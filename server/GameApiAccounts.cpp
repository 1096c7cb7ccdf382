/*
 * Creates players and keeps their profiles. registerPlayer() makes the number and key that later
 * requests prove themselves with; the other handlers run after authenticate() and act on
 * call.player.
 */
#include "server/GameApi.h"

#include "server/Castle.h"
#include "server/Database.h"
#include "server/Schema.h"
#include "server/Secrets.h"

namespace vexhold::server {

std::string GameApi::registerPlayer(Call& call) {
    const std::string uuid = checkedUuid(call.text());
    require(sameSecret(call.text(), options_.placeholderKey), "key");
    // On an empty table max(no) is NULL, ifnull makes it 0 and the outer max picks kFirstPlayer.
    // Later the highest number plus one wins: 41 leads to 42, if that is not below kFirstPlayer.
    return replyFields(
        db_.first("INSERT INTO players (no, key, uuid, world) "
                  "SELECT max(ifnull(max(no) + 1, 0), ?), ?, ?, ? FROM players RETURNING no, key",
                  {kFirstPlayer, randomToken(), uuid, kHomeWorld})
            .value());
}

std::string GameApi::saveProfile(Call& call) {
    const std::string name = call.name();
    const int level = call.integer(1);
    // Values that are not stored must still be read, to reach the fields behind them and to
    // satisfy finish() in answer().
    call.integer();  // gold
    call.integer();  // experience
    const int king = call.integer(0);
    const int floors = call.integer(1, kMaxFloors);
    call.integer();  // monster box
    call.integer();  // trap box
    call.integer();  // tickets
    db_.run("UPDATE players SET name = ?, level = ?, king = ?, floors = ? WHERE no = ?",
            {name, level, king, floors, call.player});
    // The key never changes: a save that was uploaded for migration holds a copy of it.
    return ',' + call.key;
}

std::string GameApi::rename(Call& call) {
    db_.run("UPDATE players SET name = ? WHERE no = ?", {call.name(), call.player});
    return ',' + call.key;
}

std::string GameApi::deviceIdentity(Call& call) {
    return replyFields(db_.first("SELECT uuid FROM players WHERE no = ?", {call.player}).value());
}

}  // namespace vexhold::server
