#pragma once

#include <span>

#include "support/Saves.h"

namespace vexhold::test {

class Shaken;

/// A way from the castle to a screen that random play would seldom find or stay on. It goes through the
/// game's own router, so that the screen has just the sheets that it has for a player.
struct Opening {
    const char* name;
    /// The earliest save that can get there.
    Progress needs;
    void (*go)(Shaken& game);
};

std::span<const Opening> openings();

}  // namespace vexhold::test
