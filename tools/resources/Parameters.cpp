/*
 * Implements the text language of the drawings on top of a map of strings. fill() is the base: it
 * resolves placeholders through get(), evaluate() and the modifiers, and both satisfy() and each()
 * run it over their text before they split it into tests or ranges. Values stay strings throughout
 * and become numbers only for arithmetic, ordering, ranges and choices.
 */
#include "resources/Parameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "resources/Arithmetic.h"

namespace vexhold::art {
namespace {

using Rgb = std::array<int, 3>;

// Shades lean to plum and highlights to cream, which keeps every palette in one family.
constexpr Rgb kShade{58, 25, 84};
constexpr Rgb kHighlight{255, 252, 240};

// Empty words are dropped, so doubled or trailing separators do no harm and callers may read a
// word's first character.
std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Ranges include both ends: "1,4..6" gives 1, 4, 5, 6, and "5..3" gives nothing.
std::vector<std::string> listValues(std::string_view list) {
    std::vector<std::string> values;
    for (const auto& item : split(list, ",|")) {
        const size_t dots = item.find("..");
        if (dots == std::string::npos) {
            values.push_back(item);
            continue;
        }
        const int last = static_cast<int>(toNumber(item.substr(dots + 2)));
        for (int n = static_cast<int>(toNumber(item.substr(0, dots))); n <= last; ++n) {
            values.push_back(std::to_string(n));
        }
    }
    return values;
}

std::string mix(const std::string& colour, const Rgb& towards, double share) {
    if (colour == "none") return colour;
    if ((colour.size() != 4 && colour.size() != 7) || colour[0] != '#') {
        throw std::runtime_error(fmt::format("'{}' is not a #rgb or #rrggbb colour", colour));
    }
    const size_t digits = colour.size() / 3;
    std::string mixed = "#";
    for (size_t i = 0; i < towards.size(); ++i) {
        // Multiplying by 17 doubles a single hex digit: f is 15, and 15 * 17 = 255.
        const int value =
            std::stoi(colour.substr(1 + i * digits, digits), nullptr, 16) * (digits == 1 ? 17 : 1);
        mixed += fmt::format("{:02x}", std::lround(std::lerp(value, towards[i], share)));
    }
    return mixed;
}

std::string modify(const std::string& value, const std::string& modifier) {
    if (modifier == "dark") return mix(value, kShade, 0.26);
    if (modifier == "light") return mix(value, kHighlight, 0.42);
    const bool choice = modifier.find('|') != std::string::npos;
    // A leading zero means padding to a width: "02" turns "7" into "07". The test for a bar comes
    // first, because a list of choices may begin with a zero as well.
    if (!choice && modifier[0] == '0') return fmt::format("{:0>{}}", value, std::stoi(modifier));
    if (choice) {
        const auto choices = split(modifier, "|");
        const double number = toNumber(value);
        // Choices count from one, so 2 with "a|b|c" picks "b". A number outside the list falls
        // through to the error.
        if (number >= 1 && number <= static_cast<double>(choices.size())) {
            return choices[static_cast<size_t>(number) - 1];
        }
    }
    throw std::runtime_error(fmt::format("cannot apply ':{}' to '{}'", modifier, value));
}

}  // namespace

const std::string& Parameters::get(std::string_view name) const {
    const auto found = values_.find(name);
    if (found != values_.end()) return found->second;
    if (palette_) return palette_->get(name);
    throw std::runtime_error(fmt::format("unknown parameter '{}'", name));
}

// Each opening brace remembers where its body starts in the result, so inner placeholders are
// replaced before outer ones. With tone=2, "{skin{tone}}" first becomes the body "skin2", which is
// then looked up. Inserted values are not scanned again, and a closing brace without a partner is
// kept as text.
std::string Parameters::fill(std::string_view text) const {
    std::string result;
    std::vector<size_t> opened;
    for (const char c : text) {
        if (c == '{') {
            opened.push_back(result.size());
        } else if (c == '}' && !opened.empty()) {
            result.replace(opened.back(), std::string::npos, placeholder(result.substr(opened.back())));
            opened.pop_back();
        } else {
            result += c;
        }
    }
    if (!opened.empty()) throw std::runtime_error(fmt::format("unclosed placeholder in '{}'", text));
    return result;
}

std::string Parameters::placeholder(std::string_view body) const {
    const auto parts = split(body, ":");
    if (parts.empty()) throw std::runtime_error("empty placeholder");
    const std::string& head = parts[0];
    std::string value;
    if (head[0] == '=') {
        // Adding zero turns a negative zero into a plain one.
        value = fmt::format("{}", std::round(evaluate(head.substr(1), *this) * 1000) / 1000 + 0.0);
    } else {
        // A head that begins with # or a digit stands for itself, so "{#fa0:dark}" works without a
        // parameter.
        value = head[0] == '#' || std::isdigit(static_cast<unsigned char>(head[0])) ? head : get(head);
    }
    for (size_t i = 1; i < parts.size(); ++i) value = modify(value, parts[i]);
    return value;
}

// The condition is filled before it is split, so a value containing a blank or semicolon would
// break into several tests. A condition without tests holds.
bool Parameters::satisfy(std::string_view condition) const {
    return std::ranges::all_of(split(fill(condition), " ;"),
                               [this](const auto& test) { return passes(test); });
}

bool Parameters::passes(std::string_view test) const {
    const size_t sign = std::min(test.find_first_of("=!<>"), test.size());
    const size_t operand = std::min(test.find_first_not_of("=!<>", sign), test.size());
    const std::string_view name = test.substr(0, sign);
    const std::string_view relation = test.substr(sign, operand - sign);
    const std::string_view right = test.substr(operand);
    // A name that is not set directly reads as empty here, even if the palette knows it.
    const std::string value = has(name) ? get(name) : "";

    if (relation.empty()) return !value.empty() && value != "0" && value != "none";
    if (relation == "=" || relation == "!=") {
        // Equality compares text with each listed value, so "05" does not match 4..6. An empty
        // right side asks whether the value is empty or unset.
        const bool listed = right.empty() ? value.empty() : std::ranges::count(listValues(right), value) > 0;
        return listed == (relation == "=");
    }
    const double difference = evaluate(name, *this) - evaluate(right, *this);
    if (relation == "<") return difference < 0;
    if (relation == "<=") return difference <= 0;
    if (relation == ">") return difference > 0;
    if (relation == ">=") return difference >= 0;
    throw std::runtime_error(fmt::format("bad condition '{}'", test));
}

// Each range multiplies the copies made so far: "n=1..3,9 pose=1..2" gives 4 * 2 = 8, with pose
// changing fastest. All ranges are filled from the original values first, so one cannot use a name
// set by another. A range without values leaves no copies at all.
std::vector<Parameters> Parameters::each(std::string_view ranges) const {
    std::vector<Parameters> combinations{*this};
    for (const auto& range : split(fill(ranges), " ;")) {
        const size_t equals = range.find('=');
        if (equals == std::string::npos) throw std::runtime_error(fmt::format("bad range '{}'", range));
        std::vector<Parameters> extended;
        for (const auto& combination : combinations) {
            for (const auto& value : listValues(range.substr(equals + 1))) {
                extended.emplace_back(combination).set(range.substr(0, equals), value);
            }
        }
        combinations = std::move(extended);
    }
    return combinations;
}

}  // namespace vexhold::art
