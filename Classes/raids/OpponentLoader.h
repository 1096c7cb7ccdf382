#pragma once

#include <optional>

#include "core/Rows.h"
#include "core/ServerClient.h"

namespace vexhold {

/// The screen before a battle. It asks the server for an opponent and then for that opponent's castle,
/// copies both into the save's scratch tables, and opens the battle. Its three subclasses say whom to look
/// for and what a failure means. Nothing in a reply is trusted: items that we cannot show, and those beyond
/// what a castle holds, are left out.
class OpponentLoader : public engine::Layer, protected ServerClient {
public:
    /// In place of a user number: the server chooses.
    static constexpr int kAnybody = 0;

protected:
    static constexpr int kOwnUserMode = 7;
    static constexpr int kOwnCastleMode = 8;
    static constexpr int kWorldUserMode = 22;
    static constexpr int kWorldCastleMode = 23;

    struct Search {
        int userno = kAnybody;
        /// Empty for the player's own world.
        std::optional<int> worldno;
        /// Marks the battle as one that does not use up the day's free one.
        bool isRevenge = false;
        ErrorNumbers userErrors;
        ErrorNumbers castleErrors;
    };

    OpponentLoader();

    /// Sends the first of the two requests.
    void get_battleUserData(const Search& wanted);
    /// Whether the server's first reply names no opponent, in which case an error popup is now shown.
    virtual bool rejects(const Reply& /*user*/) { return false; }
    /// What lands with the castle, in its deed.
    virtual void storeWithCastle() {}
    virtual void castleStored() { openBattle(); }
    void openBattle();

    void retry(ErrorKind kind) override;
    void onExit() override;
    /// What plays once this screen has gone.
    virtual const char* nextMusic() const;

    Opponent opponent;

private:
    void get_battleUserDataCB(const Reply& reply);
    void get_castleData();
    void get_castleDataCB(const Reply& reply);

    Search search;
};

}  // namespace vexhold
