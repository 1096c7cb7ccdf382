#pragma once

#include "raids/OpponentLoader.h"

namespace vexhold {

/// Loads the player who attacked the castle, in whichever world, and marks that attack as answered. Its
/// errors are numbered. Their button tries again, or opens the action history when that could not help.
class RevengeDummy : public OpponentLoader {
public:
    /// `recordNo` names the away-battle record.
    explicit RevengeDummy(int recordNo) : recordNo(recordNo) {}

private:
    void onEnterFinished() override;
    bool rejects(const Reply& user) override;
    void storeWithCastle() override;
    void castleStored() override;
    void changeScene();
    void retry(ErrorKind kind) override;
    const char* nextMusic() const override;

    const int recordNo;
    std::optional<AwayBattle> record;
    bool goingToBattle = false;
};

}  // namespace vexhold
