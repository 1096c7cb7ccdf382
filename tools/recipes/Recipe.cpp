/*
 * Parses the line-based recipe format and the numbers in it. Each line is cut into words, which
 * open a recipe, copy an earlier one's statements, or add to the last recipe. Values stay text
 * until a caller asks for numbers, so a malformed number is reported at that point and not while
 * reading.
 */
#include "recipes/Recipe.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vexhold::recipes {
namespace {

// A `#` inside a word is kept, so `a#b` is one word.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
    return words;
}

// The first word becomes the verb even if it holds an equals sign. Later words split at their
// first `=`, so a value may contain more of them, and a repeated key replaces the earlier value.
void addWord(Line& line, const std::string& word) {
    if (line.verb.empty()) {
        line.verb = word;
    } else if (const auto equals = word.find('='); equals != std::string::npos) {
        line.settings[word.substr(0, equals)] = word.substr(equals + 1);
    } else {
        line.words.push_back(word);
    }
}

// The last recipe is the one being read and is left out of the search, so it cannot borrow from
// itself. The lines are copied, and later changes leave the model as it was.
void borrowLines(std::vector<Recipe>& recipes, const std::string& name) {
    const auto model = std::find_if(recipes.begin(), recipes.end() - 1,
                                    [&](const Recipe& recipe) { return recipe.name == name; });
    if (model == recipes.end() - 1) throw std::runtime_error("no earlier recipe is named " + name);
    auto& lines = recipes.back().lines;
    lines.insert(lines.end(), model->lines.begin(), model->lines.end());
}

}  // namespace

std::string Line::text(std::string_view key) const {
    const auto found = settings.find(key);
    return found == settings.end() ? std::string() : found->second;
}

double Line::number(std::string_view key, double fallback) const {
    return numbers(key, {fallback}).front();
}

// Given values replace the fallback from the front: `5` over {64, 64} gives {5, 64}, and `1,2,3`
// over {0} gives {1, 2, 3}. An absent setting yields the fallback unchanged.
std::vector<double> Line::numbers(std::string_view key, std::vector<double> fallback) const {
    const auto fields = split(text(key), ',');
    fallback.resize(std::max(fallback.size(), fields.size()));
    std::ranges::transform(fields, fallback.begin(), toNumber);
    return fallback;
}

void Line::allowOnly(const std::vector<std::string_view>& keys) const {
    for (const auto& [key, value] : settings) {
        if (std::ranges::find(keys, key) == keys.end()) throw std::runtime_error("unknown setting " + key);
    }
}

std::vector<Recipe> read(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());

    std::vector<Recipe> recipes;
    for (std::string text; std::getline(stream, text);) {
        const auto words = wordsOf(text);
        if (words.empty()) continue;
        const std::string& first = words.front();
        if (first.starts_with('[') && first.ends_with(']')) {
            recipes.push_back({.name = first.substr(1, first.size() - 2)});
        } else if (recipes.empty()) {
            throw std::runtime_error("a statement comes before the first heading: " + text);
        } else if (first == "like" && words.size() == 2) {
            borrowLines(recipes, words.back());
        } else {
            auto& lines = recipes.back().lines;
            // Only a leading space marks a continuation; a tab does not. After `like`, an indented
            // line extends the last borrowed statement, which lets a recipe override single
            // settings of its copy.
            if (lines.empty() || !text.starts_with(' ')) lines.emplace_back();
            for (const auto& word : words) addWord(lines.back(), word);
        }
    }
    return recipes;
}

// Empty text has no fields, and a separator at the end adds none: `1,` gives one field, but `1,,2`
// gives three.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    std::istringstream stream{std::string(text)};
    for (std::string field; std::getline(stream, field, separator);) fields.push_back(field);
    return fields;
}

// The whole text must be consumed, so `5px` is refused, as are a leading space or plus sign.
double toNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) throw std::runtime_error("not a number: " + std::string(text));
    return value;
}

}  // namespace vexhold::recipes
