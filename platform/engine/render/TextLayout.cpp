/*
 * Breaks a text into lines and works out where each lies in its box. The text is decoded and split
 * at line feeds, then each paragraph is wrapped by character widths and by rules on where a line
 * may break. Lines that do not fit the height are dropped before anything is aligned, so the
 * placement counts only those that remain.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cctype>

#include "engine/render/Typeface.h"
#include "engine/system/Utf8.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverBeginsLine = U"，。、！？：；）」』】…～・,.!?:;)";
constexpr std::u32string_view kNeverEndsLine = U"（「『【(";

/// Rounding must not wrap a text that fills its box exactly.
constexpr float kSlack = 0.01f;

// Unicode's CJK blocks begin here. Their text has no spaces, so a line may break beside any such
// character unless punctuation forbids it.
bool isWide(char32_t character) {
    return character >= 0x2E80;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // The bans come first, as they must outweigh the general permission beside wide characters: a
    // full-width comma stays with the character before it.
    if (kNeverBeginsLine.find(after) != std::u32string_view::npos) return false;
    if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
    return before == U' ' || after == U' ' || isWide(before) || isWide(after);
}

float widthOf(std::u32string_view characters, Font font) {
    float width = 0;
    for (const char32_t character : characters) width += Typeface::of(font).advance(character);
    // Advances are in font sizes, hence the factor.
    return width * font.size;
}

/// How many characters of a paragraph go on its next line; at least one.
std::size_t lineLength(std::u32string_view rest, Font font, float room) {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // Noted before the width is tested, so a break right before the overflowing character
        // counts. With characters 1 wide and room for 4, "ab cd" overflows at the "d" and returns
        // 3. Without any break the line is cut at the overflow, but never before its first
        // character, or `addParagraph` would not end.
        if (i > 0 && mayBreakBetween(rest[i - 1], rest[i])) lastBreak = i;
        width += widthOf(rest.substr(i, 1), font);
        if (i > 0 && width > room + kSlack) return lastBreak > 0 ? lastBreak : i;
    }
    return rest.size();
}

void addParagraph(std::vector<TextLayout::Line>& lines, std::u32string_view rest, Font font, float room) {
    // The body runs once even for an empty paragraph, which keeps blank lines. Spaces are skipped
    // only after a line, so a paragraph's own indentation stays.
    do {
        const std::u32string_view line =
            rest.substr(0, room > 0 ? lineLength(rest, font, room) : rest.size());
        lines.push_back({std::u32string(line), 0, widthOf(line, font)});
        rest.remove_prefix(line.size());
        while (rest.starts_with(U' ')) rest.remove_prefix(1);
    } while (!rest.empty());
}

/// Left and top, centre, right and bottom: the share of the spare room that comes first.
template <class Alignment>
float share(Alignment alignment) {
    // Relies on the enumerators counting 0, 1, 2, which gives 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

Font Font::named(std::string_view name, float size) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return {size, std::ranges::equal(name, std::string_view("helvetica-bold"), {}, lower)};
}

TextLayout TextLayout::of(std::string_view text, Font font, const TextBox& box) {
    std::u32string characters = utf8::decode(text);
    std::erase_if(characters, [](char32_t c) { return c != U'\n' && utf8::isControl(c); });

    TextLayout layout;
    for (std::u32string_view rest = characters; !rest.empty();) {
        // Without a line feed `find` gives the largest value, and `min` turns that into the rest
        // of the text. A final line feed adds no empty line: "a\n" is one line, "a\n\nb" three.
        const std::size_t length = std::min(rest.find(U'\n'), rest.size());
        addParagraph(layout.lines, rest.substr(0, length), font, box.size.width);
        rest.remove_prefix(std::min(length + 1, rest.size()));
    }

    const float pitch = font.size * kLinePitch;
    // Size 20 has a pitch of 24, so a height of 70 gives floor(50 / 24 + 0.01) + 1 = 3 lines,
    // though three full pitches would need 72. One line is kept however low the box is.
    if (box.size.height > 0 && pitch > 0) {
        // The last line needs room for its characters only, not for the gap below them.
        const float fitting = std::max(std::floor((box.size.height - font.size) / pitch + kSlack) + 1, 1.0f);
        layout.truncated = static_cast<float>(layout.lines.size()) > fitting;
        if (layout.truncated) layout.lines.resize(static_cast<std::size_t>(fitting));
    }

    float widest = 0;
    for (const Line& line : layout.lines) widest = std::max(widest, line.width);
    const float textHeight = static_cast<float>(layout.lines.size()) * pitch;
    layout.size = {box.size.width > 0 ? box.size.width : widest,
                   box.size.height > 0 ? box.size.height : textHeight};
    // A line of 60 centred in 100 starts at 20; one wider than the box starts at a negative
    // position.
    for (Line& line : layout.lines) line.left = (layout.size.width - line.width) * share(box.align);
    layout.top = (layout.size.height - textHeight) * share(box.vAlign);
    return layout;
}

}  // namespace engine
