#pragma once

#include <cstdint>

#include "engine/actions/Action.h"

namespace engine {

/// One action running on one node.
struct ActionRun {
    Node& node;
    Action action;
    int tag = 0;
    /// An action started during a frame gets none of that frame's time.
    std::uint64_t startFrame = 0;
    Action::Player player;
    bool stopped = false;
    bool removesNode = false;
};

/// Frame times do not add up exactly; a wait that is this close to its end is over.
inline constexpr double kTimeTolerance = 1e-5;

}  // namespace engine
