#pragma once

#include <random>
#include <string>
#include <string_view>

#include "server/Fields.h"
#include "server/Server.h"

namespace vexhold::server {

class Database;
class Downloads;
struct Row;

/// The game's one endpoint and its clock check. A request is "&m=MODE&p=FIELDS"; an accepted reply is the
/// mode followed by its fields, a refused one "-1,REASON". Each request is one transaction, so a handler may
/// refuse at any point and leave nothing changed.
class GameApi {
public:
    GameApi(Database& db, const Downloads& downloads, const Options& options);

    std::string answer(std::string_view body);
    std::string clockCheck(std::string_view body);

private:
    /// What a mode's first two fields, a user number and a key, must prove.
    enum class Proof {
        /// The mode has no such fields.
        None,
        /// A player's own key.
        Key,
        /// That, or the pair that a game sends before it has registered.
        KeyOrGuest,
        /// The key that all games share, with the number of a player.
        Placeholder,
    };

    /// The raiding modes come in twins, one within the player's world and one between worlds. The second
    /// carries world numbers as well.
    enum class Reach { Home, Abroad };

    /// A request on its way through a handler, which reads the fields that follow the proof.
    struct Call : Fields {
        Reach reach = Reach::Home;
        std::int64_t now = 0;
        int player = 0;
        std::string key;

        bool abroad() const { return reach == Reach::Abroad; }
        /// Reads a world number, which only a mode between worlds has.
        int world();
    };

    /// A handler gives the reply's fields after the mode, each led by its comma.
    struct Mode {
        int number;
        Proof proof;
        std::string (GameApi::*handler)(Call&);
        Reach reach = Reach::Home;
    };

    static const Mode& findMode(int number);
    static std::string replyFields(const Row& row);
    void authenticate(Call& call, Proof proof);

    // GameApiAccounts.cpp
    std::string registerPlayer(Call& call);
    std::string saveProfile(Call& call);
    std::string rename(Call& call);
    std::string deviceIdentity(Call& call);

    // GameApiRaids.cpp
    std::string saveCastle(Call& call);
    std::string listCastle(Call& call);
    std::string withdrawCastle(Call& call);
    std::string findOpponent(Call& call);
    std::string fetchCastle(Call& call);
    std::string recordAttack(Call& call);
    std::string nextAttack(Call& call);
    std::string worldWar(Call& call);
    int drawOpponent(const Call& call, int world, int listing);

    // GameApiNews.cpp
    std::string dataVersion(Call& call);
    std::string downloadList(Call& call);
    std::string bannerSettings(Call& call);
    std::string videoSettings(Call& call);
    std::string unreadNotices(Call& call);
    std::string markNoticeRead(Call& call);
    std::string currentEvent(Call& call);
    std::string saveEventResult(Call& call);
    std::string eventResult(Call& call);

    Database& db_;
    const Downloads& downloads_;
    const Options& options_;
    /// Seeded from the clock, so that a journey replayed on the same clock meets the same opponents.
    std::mt19937_64 random_;
};

}  // namespace vexhold::server
