#pragma once

#include <functional>
#include <vector>

namespace vexhold::bench {

/// The drawing calls that the engine made to SDL during some work, which can be made again without it. The
/// linker routes the calls through Recording.cpp (see CMakeLists.txt), so the engine has no part in this.
struct Recording {
    /// The calls are noted instead of being carried out.
    static Recording of(const std::function<void()>& work);
    /// Does the work with its drawing calls dropped.
    static void mute(const std::function<void()>& work);

    /// Good while the textures that were drawn live.
    void replay() const;

    std::vector<std::function<void()>> calls;
    int quads = 0;
};

}  // namespace vexhold::bench
