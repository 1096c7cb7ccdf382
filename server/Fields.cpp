/*
 * Takes request text apart and refuses what does not fit. formValue() picks one value out of a
 * body and decodes it, a Fields object splits that value and hands its pieces out in order, and
 * the typed readers check each piece. Failures go through require() or throw Refusal directly, so
 * callers need no error codes.
 */
#include "server/Fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vexhold::server {
namespace {

constexpr std::size_t kMaxUuidBytes = 128;
constexpr std::size_t kMaxCoordinateBytes = 16;
constexpr double kMaxCoordinate = 10000;
constexpr std::size_t kMaxNameBytes = 64;
constexpr int kMaxNameCharacters = 8;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Accepts only text that is a number from end to end: "12" passes, while "", "12x", " 12" and
// "+12" are refused, as is a value too large for Number. The optional base is for integers.
template <class Number, class... Base>
Number parseWhole(std::string_view text, Base... base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    require(error == std::errc() && end == text.data() + text.size());
    return value;
}

std::string percentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // Both hex digits must be present: "%41" has size 3, so at i = 0 the test is 2 < 3 and
            // it passes, while "%4" fails.
            require(i + 2 < text.size());
            decoded += static_cast<char>(parseWhole<unsigned char>(text.substr(i + 1, 2), 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    require(decoded.find('\0') == std::string::npos);
    return decoded;
}

}  // namespace

void require(bool condition, const char* reason) {
    if (!condition) throw Refusal(reason);
}

// Empty text gives one empty piece, and "a//b" gives "a", "" and "b".
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string formValue(std::string_view body, std::string_view name) {
    const std::string prefix = std::string(name) + '=';
    // The body is split before decoding, so "%26" inside a value becomes "&" without ending it.
    // The first pair of that name wins.
    for (const auto& pair : split(body, '&')) {
        if (pair.starts_with(prefix)) return percentDecoded(std::string_view(pair).substr(prefix.size()));
    }
    throw Refusal("malformed");
}

std::string checkedUuid(std::string uuid) {
    require(!uuid.empty() && uuid.size() <= kMaxUuidBytes);
    // A comma would add a field to the reply, where commas part the fields.
    require(std::ranges::all_of(uuid, [](char c) { return c >= ' ' && c <= '~' && c != ','; }));
    return uuid;
}

std::string Fields::text() {
    require(next_ < fields_.size());
    // The piece is moved out and the position advances, so a field can be read once.
    return std::move(fields_[next_++]);
}

int Fields::integer(int min, int max) {
    const int value = parseWhole<int>(text());
    require(value >= min && value <= max);
    return value;
}

std::string Fields::coordinate() {
    std::string digits = text();
    // from_chars also reads "inf" and "nan"; neither passes the comparison, since NaN compares
    // false.
    require(digits.size() <= kMaxCoordinateBytes && std::abs(parseWhole<double>(digits)) <= kMaxCoordinate);
    return digits;
}

std::string Fields::name() {
    std::string name = text();
    // The game does not count a leading byte-order mark either.
    const auto characters = std::ranges::count_if(name, [](unsigned char c) { return (c & 0xC0) != 0x80; }) -
                            (name.starts_with(kByteOrderMark) ? 1 : 0);
    require(!name.empty() && name.size() <= kMaxNameBytes && characters <= kMaxNameCharacters, "name");
    require(name.find_first_of("%;:'\"?&!,") == std::string::npos, "name");
    return name;
}

}  // namespace vexhold::server
