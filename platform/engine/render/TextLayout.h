#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

struct Font {
    float size = 12;
    bool bold = false;

    /// "Helvetica-Bold" in any letter case is the bold face, every other name the regular one.
    static Font named(std::string_view name, float size);
};

enum class Align { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// The room a text has. A width or height of 0 is as much as it needs.
struct TextBox {
    Size size;
    Align align = Align::Centre;
    VAlign vAlign = VAlign::Top;
};

/// A text broken into lines and placed in its box.
struct TextLayout {
    /// The distance between lines, in font sizes.
    static constexpr float kLinePitch = 1.2f;

    struct Line {
        std::u32string characters;
        float left = 0;
        float width = 0;
    };

    std::vector<Line> lines;
    Size size;
    /// From the top of the box down to the top of the first line; negative when the line overflows.
    float top = 0;
    /// Whether lines were dropped for want of height.
    bool truncated = false;

    static TextLayout of(std::string_view text, Font font, const TextBox& box);

    /// Of the lines alone, whatever the box.
    float textHeight(Font font) const { return static_cast<float>(lines.size()) * font.size * kLinePitch; }
};

}  // namespace engine
