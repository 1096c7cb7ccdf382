#pragma once

#include <memory>
#include <unordered_map>

#include "engine/Ref.h"
#include "engine/render/TextLayout.h"

struct SDL_Surface;

namespace engine {

class Texture;

/// The regular or the bold face. Text is measured once, independent of any window, and each glyph is then
/// drawn where that layout put it, so a label breaks at the same places at every resolution.
class Typeface {
public:
    static Typeface& of(Font font);

    /// How far a character moves the pen, in font sizes.
    float advance(char32_t character);

    /// `wanted` pixels a point, or fewer for a text whose image would be too large: coarse beats invisible.
    static float resolution(const TextLayout& layout, Font font, float wanted);
    /// The lines in white, with `margin` pixels around them. Null when that would be unreasonably large.
    Ref<Texture> render(const TextLayout& layout, Font font, float pixelsPerPoint);
    /// Room for the parts of glyphs that overhang their line.
    static float margin(Font font, float pixelsPerPoint);

private:
    struct Fonts;

    explicit Typeface(bool bold);
    void paint(SDL_Surface& image, const TextLayout& layout, Font font, float pixelsPerPoint);

    std::shared_ptr<Fonts> fonts;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace engine
