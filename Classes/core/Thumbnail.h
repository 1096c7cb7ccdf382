#pragma once

#include "core/Codes.h"
#include "core/Piece.h"

namespace vexhold {

/// The square portrait of a monster or hero in a strip, with its attribute badge.
class Thumbnail : public Piece {
public:
    static constexpr int kTagBase = 6000;
    static constexpr int kBadgeTag = 20;

    int nodeTag = 0;  ///< `kTagBase` plus a monster's `listNo` or a hero's place in its strip

protected:
    void addBadge(Attribute attribute);
};

}  // namespace vexhold
