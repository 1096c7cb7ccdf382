/*
 * Finds an installed face through fontconfig, measures its characters at one fixed size, and
 * paints laid-out lines as white images. `render` checks the image size and hands the texture a
 * closure; `paint` runs later, when the texture calls for its pixels. The measuring font keeps its
 * size for good, while `paint` resizes the drawing font as needed. Each face also keeps a cache of
 * advances that serves every font size.
 */
#include "engine/render/Typeface.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/render/Device.h"
#include "engine/render/Texture.h"
#include "engine/system/Resources.h"

namespace engine {
namespace {

/// One face covers Traditional and Simplified Chinese, Japanese and Korean.
constexpr const char* kRegular = "Noto Sans CJK TC:weight=80";
constexpr const char* kBold = "Noto Sans CJK TC:weight=200";

// Advances come back in whole pixels, so at this size the rounding costs about a thousandth of the
// font size.
constexpr int kMeasuringSize = 500;
/// From the top of a line to its baseline, in font sizes; it centres a Chinese character in the line.
constexpr float kBaseline = 0.98f;
constexpr float kLargestImage = 8192;
/// Pixels a point below which nothing could be read.
constexpr float kCoarsest = 0.5f;

}  // namespace

struct Typeface::Fonts {
    TTF_Font* measuring = nullptr;
    TTF_Font* drawing = nullptr;
    // 0 matches no real size, as `paint` asks for at least 1, so the first text always sets it.
    int drawingSize = 0;  ///< In quarter pixels.
};

// Only the weight picks the face; the size is applied when measuring and painting.
Typeface& Typeface::of(Font font) {
    // The faces live as long as the process.
    if (font.bold) {
        static auto* const bold = new Typeface(true);
        return *bold;
    }
    static auto* const regular = new Typeface(false);
    return *regular;
}

// Fontconfig answers with the closest font it has, which may be another than the named one. A
// report is made only when the fonts cannot be opened.
Typeface::Typeface(bool bold) : fonts(std::make_shared<Fonts>()) {
    const char* name = bold ? kBold : kRegular;
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    FcResult result{};
    FcDefaultSubstitute(wanted);
    if (FcPattern* match = FcFontMatch(config, wanted, &result)) {
        FcChar8* file = nullptr;
        int index = 0;
        // A collection file holds several faces, and the index picks the matched one. It stays 0
        // if the pattern names none.
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        // `file` points into `match`, so the fonts must be opened before the pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && TTF_Init() == 0) {
            fonts->measuring = TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMeasuringSize, index);
            fonts->drawing = TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMeasuringSize, index);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    FcConfigDestroy(config);

    // The object stays usable without fonts: `advance` then answers 1 and `render` null.
    if (!fonts->measuring || !fonts->drawing) {
        resources::reportMissing(name);
        return;
    }
    TTF_SetFontHinting(fonts->measuring, TTF_HINTING_NONE);
    TTF_SetFontHinting(fonts->drawing, TTF_HINTING_LIGHT);
}

// The entry starts at 1, a full square, and keeps that if the metrics fail, so a failure is not
// tried again. An advance of 280 pixels at size 500 is stored as 0.56.
float Typeface::advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character, 1.0f);
    int pixels = 0;
    if (isNew && fonts->measuring &&
        TTF_GlyphMetrics32(fonts->measuring, character, nullptr, nullptr, nullptr, nullptr, &pixels) == 0) {
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

// A quarter of the font size, in whole pixels: size 15 at 2 pixels a point gives 7.5, so 8.
float Typeface::margin(Font font, float pixelsPerPoint) {
    return std::ceil(font.size * pixelsPerPoint / 4);
}

// A text 4074 points high in size 20 counts as 4094, and 8188 / 4094 allows 2 pixels a point even
// if 3 are wanted. The lower bound never lifts the result above `wanted`; a text far too long even
// for that bound gets null from `render`.
float Typeface::resolution(const TextLayout& layout, Font font, float wanted) {
    // A font size to spare covers the margins, and four pixels the rounding.
    const float longestSide = std::max(layout.size.width, layout.textHeight(font)) + font.size;
    return std::min(wanted, std::max((kLargestImage - 4) / longestSide, kCoarsest));
}

Ref<Texture> Typeface::render(const TextLayout& layout, Font font, float pixelsPerPoint) {
    const float border = 2 * margin(font, pixelsPerPoint);
    const float width = std::ceil(layout.size.width * pixelsPerPoint) + border;
    const float height = std::ceil(layout.textHeight(font) * pixelsPerPoint) + border;
    if (!fonts->drawing || width > kLargestImage || height > kLargestImage) return nullptr;

    // The closure copies the layout and font, so the caller may change its own before the pixels
    // are made. It can keep `this` because faces are never deleted.
    return make<Texture>(static_cast<int>(width), static_cast<int>(height), [=, this] {
        SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(
            0, static_cast<int>(width), static_cast<int>(height), 32, SDL_PIXELFORMAT_ARGB8888);
        if (image) paint(*image, layout, font, pixelsPerPoint);
        return image;
    });
}

void Typeface::paint(SDL_Surface& image, const TextLayout& layout, Font font, float pixelsPerPoint) {
    const float em = font.size * pixelsPerPoint;
    // Sizes are whole numbers, so a quarter of the usual 72 dots an inch gives quarter pixels.
    if (const int size = std::max(1, static_cast<int>(std::lround(em * 4))); size != fonts->drawingSize) {
        // 133 quarter pixels make an em of 33.25 pixels. Setting a size drops the glyphs SDL_ttf
        // has cached, hence the check before it.
        TTF_SetFontSizeDPI(fonts->drawing, size, 18, 18);
        fonts->drawingSize = size;
    }
    // Clear white, so that smoothing leaves no dark fringe.
    SDL_FillRect(&image, nullptr, 0x00FFFFFF);

    const float border = margin(font, pixelsPerPoint);
    float baseline = border + kBaseline * em;
    for (const TextLayout::Line& line : layout.lines) {
        // The pen stays fractional and is rounded only for each glyph, so rounding errors do not
        // add up along the line.
        float pen = border + line.left * pixelsPerPoint;
        for (const char32_t character : line.characters) {
            const Surface glyph(TTF_RenderGlyph32_Blended(fonts->drawing, character, {255, 255, 255, 255}));
            int overhang = 0;
            TTF_GlyphMetrics32(fonts->drawing, character, &overhang, nullptr, nullptr, nullptr, nullptr);
            // A glyph image starts at its leftmost ink when that lies before the pen, so an
            // overhang of -2 moves it 2 pixels left. Its baseline lies one ascent below its top.
            SDL_Rect at{static_cast<int>(std::lround(pen)) + std::min(overhang, 0),
                        static_cast<int>(std::lround(baseline)) - TTF_FontAscent(fonts->drawing), 0, 0};
            if (glyph) SDL_BlitSurface(glyph.get(), nullptr, &image, &at);
            // The unhinted advance is used, not the drawing font's own. A glyph that failed to
            // render still takes its room.
            pen += advance(character) * em;
        }
        baseline += TextLayout::kLinePitch * em;
    }
}

}  // namespace engine
