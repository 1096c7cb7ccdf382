/*
 * Stateless text helpers: encoding for URLs, counting UTF-8 characters, replacing, splitting and
 * parsing numbers, plus the display texts for personalities and speeds. Unusable input leads to a
 * fallback such as 0, an empty text or the first table row, not to an error.
 */
#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <sstream>

#include "core/Common.h"
#include "core/Saturate.h"

namespace vexhold {

namespace {

struct PersonalityText {
    const char* name;
    const char* detail;
};

/// By `Personality`; the first row also serves for unknown ones.
constexpr PersonalityText kPersonalities[] = {
    {"天然呆萌", ""},
    {"天然呆萌", "HP稍稍上升"},
    {"黑暗", "防禦力稍稍上升"},
    {"惡作劇", "攻擊力稍稍上升"},
    {"耍酷", "攻擊上升防禦下降"},
    {"膽小鬼", "速度提升"},
    {"古怪", "HP和攻擊力大幅度上升"},
    {"浪漫主義", "速度和防禦力大幅度上升"},
    {"覺醒中", "全部能力上升"},
    {"參悟中", "防禦力上升，無法移動，遠程攻擊無效"},
    {"性格改變之錘", ""},
    {"頑固", "防禦力上升，無法移動，絕對不會動"},
    {"元氣中", "速度提升，治愈力上升"},
};

constexpr const char* kSpeeds[] = {"無法移動", "非常快", "快", "普通", "慢", "非常慢"};

// Negative codes and those from 13 up fall back to row 0. The reference points into a constant
// table and stays valid.
const PersonalityText& textOf(Personality personality) {
    const int index = code(personality);
    return kPersonalities[index >= 0 && index < std::ssize(kPersonalities) ? index : 0];
}

// `std::isalnum` would depend on the locale and is undefined for negative `char` values, which
// UTF-8 bytes can be.
bool isAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string Common::urlencode(std::string_view text) {
    std::string encoded;
    for (char c : text) {
        if (isAsciiAlnum(c) || c == '-' || c == '.' || c == '_') {
            encoded += c;
        } else {
            // Works byte by byte, so a character of three bytes becomes three escapes; a space
            // becomes "%20". The cast keeps bytes from 0x80 up from being formatted as negative
            // numbers.
            encoded += fmt::format("%{:02x}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

int Common::strlen_utf8(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    constexpr int kLongestSequence = 6;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    int count = 0;
    for (size_t at = 0; at < text.size(); ++count) {
        // The leading one bits of the first byte give the sequence length: 0xE5 is 11100101, so 3.
        // ASCII has none, and the lower bound of 1 keeps the loop moving.
        at += std::clamp(std::countl_one(static_cast<unsigned char>(text[at])), 1, kLongestSequence);
    }
    return count;
}

void Common::strReplace(std::string& text, std::string_view from, std::string_view to) {
    // An empty `from` matches at every position, so the loop would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends. Neither view
    // may point into `text`, which changes meanwhile.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::vector<std::string> Common::split(std::string_view text, char delimiter) {
    std::vector<std::string> fields;
    for (size_t start = 0; start < text.size();) {
        // Without a further delimiter `find` gives `npos`, which `min` turns into the end of the
        // text. "a,,b," yields "a", "" and "b": a trailing delimiter adds no field.
        const size_t end = std::min(text.find(delimiter, start), text.size());
        fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

int Common::toInteger(const std::string& text) {
    // `strtoll` reads the leading number and gives 0 when there is none, so "12abc" is 12.
    return saturate(std::strtoll(text.c_str(), nullptr, 10));
}

double Common::toDouble(const std::string& text) {
    // A stream, because `strtod` would accept "nan" and "inf" and follow the user's decimal separator.
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    double value = 0;
    stream >> value;
    return value;
}

bool Common::isStringAlnum(std::string_view text) {
    // An empty text passes, since no character fails the test.
    return std::ranges::all_of(text, isAsciiAlnum);
}

std::string Common::monsPersonalityStr(Personality personality) {
    return textOf(personality).name;
}

std::string Common::monsPersonalityDetail(Personality personality) {
    return textOf(personality).detail;
}

std::string Common::monsSpeedStr(int speed) {
    return speed >= 0 && speed < std::ssize(kSpeeds) ? kSpeeds[speed] : "";
}

}  // namespace vexhold
