#pragma once

#include "core/Piece.h"

namespace vexhold {

/// The icon of a hammer, the item that changes a monster's personality, with a badge for how many are held.
class Hammer : public Piece {
public:
    static constexpr int kBadgeTag = 17;
    static constexpr int kCountTag = 18;

    /// Sets no member, not even `itemno`. Null when the picture is not loaded.
    static engine::Ref<Hammer> create(int itemno);

    /// Shows or updates the badge, or removes it. Does nothing while `num` is 0.
    void hammerNumView(bool show);

    int index = 0;  ///< its place in the strip, from 0
    int itemno = 0;
    int listNo = 0;  ///< the monster it would be used on
    int num = 0;     ///< how many the player holds
};

}  // namespace vexhold
