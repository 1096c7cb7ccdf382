#pragma once

#include "core/MasterRows.h"
#include "core/Piece.h"

namespace vexhold {

/// The demon king in one of his costumes. `DB::getKingListData` makes him with the costume's values.
class King : public Piece, public KingKind {
public:
    /// Sets no member, not even `kingno`. Null when the picture is not loaded.
    static engine::Ref<King> create(int kind);
    void setKind(const KingKind& kind) { KingKind::operator=(kind); }

    /// Poses 1 (idle) to 3 replace whatever he is doing. Any other number, as when he is first shown, adds
    /// the idle pose and stops nothing.
    void kingMove(int act);
    void kingPanic();
    void kingDead();
    /// Floats the gold and then the experience over his head; an amount of 0 is not shown.
    void kingPop(int gold, int exp);
    /// Changes the costume: `kingno`, the picture and the animations.
    void kingImgChg(int kind);

    bool panic = false;  ///< a hero is close
    bool dead = false;   ///< a hero has reached him

private:
    static void definePoses(int kind);
    engine::Sprite& addBubble(const std::string& text, engine::Color color);
};

}  // namespace vexhold
