/*
 * Fails when a resource name quoted in the C++ sources has no counterpart in the catalogue. The
 * catalogue is flattened into one set of file names, and the sources are searched line by line for
 * quoted names. Each name is first looked up as it stands and then as a shell pattern, because it
 * may be a format string.
 */
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

#include "content/Catalogue.h"

namespace vexhold::test {
namespace {

std::set<std::string> cataloguedNames() {
    std::set<std::string> names;
    for (const auto& picture : catalogue::pictures()) {
        names.insert(picture.name);
        // A picture in a sheet also makes the sheet's own two files known, since code may name
        // either the frame or the sheet.
        if (!picture.isLoose()) names.insert({picture.place + ".plist", picture.place + ".png"});
    }
    for (const auto& group : {catalogue::particles(), catalogue::effects(), catalogue::music()}) {
        for (const auto& file : group) names.insert(file.name);
    }
    return names;
}

/// A format string as a shell pattern: a padded field is that many digits, any other field anything.
std::string shellPattern(std::string format) {
    static const std::regex kTwoDigits(R"(%02[di]|\{:02d?\})"), kThreeDigits(R"(%03[di]|\{:03d?\})");
    static const std::regex kField(R"(%\d*[dis]|\{[^}]*\})");
    // Padded fields are replaced first, because kField matches them too and would loosen them to
    // "*". So "a%02d.png" becomes "a[0-9][0-9].png", while "a%d.png" becomes "a*.png".
    format = std::regex_replace(format, kTwoDigits, "[0-9][0-9]");
    format = std::regex_replace(format, kThreeDigits, "[0-9][0-9][0-9]");
    return std::regex_replace(format, kField, "*");
}

/// The quoted names of resources in a source file. Those that begin with "." or "_" are only the end of a
/// name.
std::vector<std::string> quotedNames(const std::filesystem::path& source) {
    // The delimiter "re" is needed because the pattern contains a parenthesis followed by a quote,
    // which would end a plain raw string early.
    static const std::regex kQuotedName(R"re("([^"._ ][^" ]*\.(png|plist|mp3))")re");
    std::vector<std::string> names;
    std::ifstream file(source);
    for (std::string line; std::getline(file, line);) {
        if (line.find('"') == std::string::npos) continue;
        for (std::sregex_iterator match(line.begin(), line.end(), kQuotedName), end; match != end; ++match) {
            names.push_back((*match)[1]);
        }
    }
    return names;
}

TEST(Names, InTheGamesCodeAreAllInTheCatalogue) {
    const auto known = cataloguedNames();
    int checked = 0;
    for (const auto& source :
         std::filesystem::recursive_directory_iterator(catalogue::sourceFolder() / "Classes")) {
        if (source.path().extension() != ".cpp" && source.path().extension() != ".h") continue;
        for (const auto& name : quotedNames(source)) {
            // The game writes its screenshots itself.
            if (name.ends_with("_screenshot.png")) continue;
            const std::string pattern = shellPattern(name);
            const auto matches = [&](const auto& file) {
                return fnmatch(pattern.c_str(), file.c_str(), 0) == 0;
            };
            EXPECT_TRUE(known.contains(name) || std::ranges::any_of(known, matches))
                << name << " in " << source;
            ++checked;
        }
    }
    // Without this the test would pass if the search found no names at all.
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace vexhold::test
