#include "engine/system/Utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

/// The first character that needs 1, 2, 3 and 4 bytes, and the end of them all.
constexpr std::array<char32_t, 5> kFirstOfLength{0, 0x80, 0x800, 0x10000, 0x110000};

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        if (length == 0) characters += lead;
        if (length < 2 || length > 4) continue;

        char32_t character = lead & (0x7F >> length);
        int found = 1;
        for (; found < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++found) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        const bool shortest = character >= kFirstOfLength[length - 1] && character < kFirstOfLength[length];
        const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
        if (found == length && shortest && !surrogate) characters += character;
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int length = 1;
        while (length < 4 && character >= kFirstOfLength[length]) ++length;
        const unsigned lead = length == 1 ? 0 : 0xFF00 >> length;
        text += static_cast<char>(lead | character >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

}  // namespace engine::utf8
