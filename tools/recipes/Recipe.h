#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The text format that sounds and particle effects are written in. Faults throw std::runtime_error.
namespace vexhold::recipes {

/// One statement: a verb, then plain words and `key=value` settings in any order.
struct Line {
    std::string verb;
    std::vector<std::string> words;
    std::map<std::string, std::string, std::less<>> settings;

    /// Empty when the setting is absent.
    std::string text(std::string_view key) const;
    double number(std::string_view key, double fallback) const;
    /// A comma-separated setting, filled up from `fallback` where it is shorter.
    std::vector<double> numbers(std::string_view key, std::vector<double> fallback = {}) const;
    /// Rejects any other setting, so that a slip of the pen is not silently ignored.
    void allowOnly(const std::vector<std::string_view>& keys) const;
};

/// The statements under one `[name]` heading.
struct Recipe {
    std::string name;
    std::vector<Line> lines;
};

/// A word beginning with `#` starts a comment, an indented line continues the statement before it, and
/// `like NAME` stands for the statements of an earlier recipe of the same file.
std::vector<Recipe> read(const std::filesystem::path& file);

std::vector<std::string> split(std::string_view text, char separator);
double toNumber(std::string_view text);

}  // namespace vexhold::recipes
