/*
 * Reads catalogue.txt and turns it into lists of pictures, particles, effects and music. Each line
 * holds a kind, a measure and any number of names, and braces in a name stand for several names.
 * The measure tells the rows apart: a width and height for pictures, seconds for the rest. Nothing
 * is cached, so each list reads the file again.
 */
#include "content/Catalogue.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vexhold::test::catalogue {
namespace {

struct Entry {
    std::string kind, measure, name;
};

/// What one pair of braces stands for: "1,2" or "01..12".
std::vector<std::string> alternatives(const std::string& list) {
    std::vector<std::string> all;
    if (const auto dots = list.find(".."); dots != std::string::npos) {
        // The position of the dots is also the number of digits before them, which becomes the
        // padding. In "01..12" that is 2, giving 01, 02 and so on to 12. std::stoi stops at the
        // dots by itself.
        const int last = std::stoi(list.substr(dots + 2));
        for (int n = std::stoi(list); n <= last; ++n) all.push_back(fmt::format("{:0{}}", n, dots));
    } else {
        std::istringstream stream(list);
        for (std::string item; std::getline(stream, item, ',');) all.push_back(item);
    }
    return all;
}

void expand(const Entry& entry, std::vector<Entry>& into) {
    const std::string& name = entry.name;
    // Replaces only the first pair of braces and leaves the others to the recursion:
    // "a{1,2}_{01..02}" becomes a1_01, a1_02, a2_01 and a2_02. Each opening brace needs its
    // closing one after it.
    const auto open = name.find('{'), close = name.find('}');
    if (open == std::string::npos) return into.push_back(entry);
    for (const auto& item : alternatives(name.substr(open + 1, close - open - 1))) {
        expand({entry.kind, entry.measure, name.substr(0, open) + item + name.substr(close + 1)}, into);
    }
}

std::vector<Entry> entries() {
    std::vector<Entry> all;
    std::ifstream file(sourceFolder() / "tests/content/catalogue.txt");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with('#')) continue;
        std::istringstream words(line);
        Entry entry;
        words >> entry.kind >> entry.measure;
        while (words >> entry.name) expand(entry, all);
    }
    // A missing file reads like an empty one, so this stops tests from comparing against nothing.
    if (all.empty()) throw std::runtime_error("cannot read catalogue.txt");
    return all;
}

std::vector<Timed> timed(const std::string& wanted, const std::string& extension) {
    std::vector<Timed> all;
    for (const auto& [kind, seconds, name] : entries()) {
        // The measure is converted only for the wanted kind, as other rows may hold a size.
        if (kind == wanted) all.push_back({name + extension, std::stod(seconds)});
    }
    return all;
}

}  // namespace

std::vector<Picture> pictures() {
    std::vector<Picture> all;
    for (const auto& [place, size, name] : entries()) {
        // For "64x32" std::stoi stops at the x and gives 64, and the second call starts behind it
        // and gives 32.
        if (const auto by = size.find('x'); by != std::string::npos) {
            all.push_back({name + ".png", place, std::stoi(size), std::stoi(size.substr(by + 1))});
        }
    }
    return all;
}

std::vector<Timed> particles() {
    return timed("particles", ".plist");
}

std::vector<Timed> effects() {
    return timed("effect", ".mp3");
}

std::vector<Timed> music() {
    return timed("music", ".mp3");
}

std::filesystem::path resourceFolder() {
    return CONTENT_RESOURCE_DIR;
}

std::filesystem::path sourceFolder() {
    return CONTENT_SOURCE_DIR;
}

}  // namespace vexhold::test::catalogue
