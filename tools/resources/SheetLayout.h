#pragma once

#include <string>
#include <vector>

#include "resources/Picture.h"

namespace vexhold::art {

/// Where the frames of one sheet lie, in pixels from its top left corner. Frames stand on shelves, tallest
/// first, neither turned nor trimmed.
struct SheetLayout {
    static constexpr int kLongestSide = 2048;
    /// Each frame's edge is repeated this far into the gap, so that smooth scaling shows no seams.
    static constexpr int kBleed = 1;

    struct Frame {
        const Picture* picture;
        int x, y, width, height;
    };

    /// Throws std::runtime_error when the pictures do not fit.
    static SheetLayout pack(std::vector<const Picture*> pictures, int scale);

    /// The property list that the game reads.
    std::string frameList(const std::string& texture) const;

    std::vector<Frame> frames;
    int width = 0;
    int height = 0;
};

}  // namespace vexhold::art
