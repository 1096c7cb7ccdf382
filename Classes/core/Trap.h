#pragma once

#include "core/FloorPiece.h"
#include "core/MasterRows.h"

namespace vexhold {

/// A trap on a floor, or its thumbnail in a list. `DB::getTrapData` makes one with its kind's values.
class Trap : public FloorPiece, public TrapKind {
public:
    static constexpr int kTagBase = 3000;

    Trap() : FloorPiece(kTagBase) {}
    /// Neither factory sets a member, not even `trapno`. Null when the picture is not loaded.
    static engine::Ref<Trap> create(int kind);
    static engine::Ref<Trap> createThum(int kind);
    void setKind(const TrapKind& kind) { TrapKind::operator=(kind); }

    void changeTrapAnime(Anime anime);

    bool held = false;    ///< under the player's finger
    bool missed = false;  ///< how its last catch went
    bool caught = false;
    int enemyTag = 0;  ///< the `actionTag` of the hero being caught
};

}  // namespace vexhold
