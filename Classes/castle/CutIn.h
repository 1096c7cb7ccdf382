#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Node.h"

namespace vexhold {

/// A band of speed lines rushes in from the right, a picture follows 0.2 s behind, and after a while both
/// leave to the left and are removed.
struct CutIn {
    std::string_view picture;
    float delay = 0;
    float entrySeconds;
    /// How long the picture stands still.
    float staySeconds;
    /// Called when the band has arrived.
    std::function<void()> onArrival = [] {};
    /// Called when the picture has left.
    std::function<void()> onGone = [] {};
    /// The height above the window's centre.
    float lane = 0;

    /// `stage` covers the window.
    void playOn(engine::Node& stage, int z) const;
};

}  // namespace vexhold
