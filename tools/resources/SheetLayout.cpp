/*
 * Packs pictures onto shelves from the top of the sheet down, then writes the resulting frames as
 * a property list. The sheet grows only as far as its shelves need.
 */
#include "resources/SheetLayout.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace vexhold::art {

SheetLayout SheetLayout::pack(std::vector<const Picture*> pictures, int scale) {
    struct Shelf {
        int top;
        int used;
    };
    // With falling heights, no picture is taller than the one that opened its shelf, so the search
    // below checks only the width. The stable sort keeps equal heights in the order given.
    std::ranges::stable_sort(pictures, std::greater(), &Picture::height);

    SheetLayout layout;
    std::vector<Shelf> shelves;
    for (const Picture* picture : pictures) {
        const int width = picture->width * scale;
        const int height = picture->height * scale;
        const int room = width + 2 * kBleed;
        auto shelf =
            std::ranges::find_if(shelves, [&](const Shelf& s) { return s.used + room <= kLongestSide; });
        if (shelf == shelves.end()) {
            shelf = shelves.insert(shelf, {layout.height, 0});
            layout.height += height + 2 * kBleed;
        }
        // Frame positions leave out the bleed. At scale 2, a first picture of 100x50 points lies
        // at (1, 1) and takes 202 pixels of its shelf; the next starts at x=203, and a second
        // shelf at y=102.
        layout.frames.push_back({picture, shelf->used + kBleed, shelf->top + kBleed, width, height});
        shelf->used += room;
        layout.width = std::max(layout.width, shelf->used);
        // Also catches a picture too wide for an empty shelf. A side of exactly 2048 still fits.
        if (std::max(layout.width, layout.height) > kLongestSide) {
            throw std::runtime_error(
                fmt::format("sheet {} has no room for {}", picture->sheet, picture->name));
        }
    }
    return layout;
}

std::string SheetLayout::frameList(const std::string& texture) const {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "  <key>frames</key>\n  <dict>\n";
    for (const Frame& frame : frames) {
        xml += fmt::format(
            "    <key>{}.png</key>\n"
            "    <dict><key>x</key><integer>{}</integer><key>y</key><integer>{}</integer>"
            "<key>width</key><integer>{}</integer><key>height</key><integer>{}</integer></dict>\n",
            frame.picture->name, frame.x, frame.y, frame.width, frame.height);
    }
    return xml + fmt::format("  </dict>\n  <key>texture</key>\n  <string>{}</string>\n</dict>\n</plist>\n",
                             texture);
}

}  // namespace vexhold::art
