#pragma once

#include <functional>
#include <string_view>

#include "shake/Shaken.h"

namespace vexhold::test {

/// Kills a deed of the game at each of its writes in turn, and holds what the next start finds against what a
/// start finds before the deed and after it. Then it fails each of the game's writes alone in turn, as a full
/// disk would; the player presses OK on the popup of a failed save if it comes up, and the game is closed at
/// the hub that the OK leads to. The next start must find the state after the deed, or the state before it if
/// the popup came up. Each launch runs in a child process on the installed save, its server with it.
class Deeds : public Shaken {
protected:
    struct Deed {
        /// From the power on of a closed game on the installed save to the moment before the deed.
        std::function<void()> reach;
        /// The deed, up to the frame in which it has all been written. Where the popup of a failed save comes
        /// up, it is cut short.
        std::function<void()> act;
        /// Whether a start before the deed offers it again and the way to the castle takes it, as with a
        /// notice that the server sends until it hears that it was read. Then before and after agree.
        bool nextStartRepeatsIt = false;
    };

    /// Sweeps every write of the deed, both ways, and says how many were killed. The save must be installed.
    int sweep(std::string_view what, const Deed& deed);
};

}  // namespace vexhold::test
