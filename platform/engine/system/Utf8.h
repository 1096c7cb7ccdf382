#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// Bytes that are not well-formed UTF-8 are skipped.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

constexpr bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

}  // namespace engine::utf8
