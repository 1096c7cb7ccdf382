/*
 * Translates a recipe into an XML property list, one statement after another. The verb of a
 * statement selects how its settings become entries: plain numbers, colour channels, or a texture
 * rendered to PNG and embedded as base64. Each kind first rejects settings it does not know, and
 * any fault is thrown, so the caller gets either a complete list or none.
 */
#include "particles/ParticleFile.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "resources/Image.h"

namespace vexhold::particles {
namespace {

// The `g` format keeps six significant digits and drops trailing zeros.
std::string real(std::string_view key, double value) {
    return fmt::format("  <key>{}</key><real>{:g}</real>\n", key, value);
}

/// Every setting is a mean and perhaps a variance.
std::string spreads(const recipes::Line& line, const std::vector<std::string_view>& keys) {
    // With the fallback of one zero there is at least one value to read below. `speed=60,10`
    // becomes `speed` 60 and `speedVariance` 10, while `speed=60` writes no variance entry.
    line.allowOnly(keys);
    std::string entries;
    for (const auto& [key, text] : line.settings) {
        const auto values = line.numbers(key, {0});
        entries += real(key, values[0]);
        if (values.size() > 1) entries += real(key + "Variance", values[1]);
    }
    return entries;
}

/// A colour is written RRGGBBAA.
std::string colors(const recipes::Line& line) {
    // The order of the channels is the order of the digit pairs. `start=ff8000ff` gives
    // `startColorRed` 1, `startColorGreen` 128 / 255 = 0.501961, `startColorBlue` 0 and
    // `startColorAlpha` 1.
    constexpr std::array kChannels{"Red", "Green", "Blue", "Alpha"};
    line.allowOnly({"start", "end"});
    std::string entries;
    for (const auto& [moment, digits] : line.settings) {
        if (digits.size() != 2 * kChannels.size()) throw std::runtime_error("not a colour: " + digits);
        for (std::size_t i = 0; i < kChannels.size(); ++i) {
            const int level = std::stoi(digits.substr(2 * i, 2), nullptr, 16);
            entries += real(moment + "Color" + kChannels[i], level / 255.0);
        }
    }
    return entries;
}

// The encoder writes four characters for every three bytes begun, and then a null. One byte needs
// 4 + 1 = 5, which is just what 1 * 4 / 3 + 4 reserves. The returned length leaves out the null,
// so the resize trims it away.
std::string toBase64(const std::string& bytes) {
    std::string text(bytes.size() * 4 / 3 + 4, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size())));
    return text;
}

std::string texture(const recipes::Line& line, const std::filesystem::path& folder) {
    line.allowOnly({"pixels", "alignToMotion"});
    const std::string name = line.words.empty() ? "" : line.words.front();
    std::ifstream file(folder / (name + ".svg"));
    if (!file) throw std::runtime_error("no texture is named " + name);

    // A single value sets just the width: `pixels=32` gives 32 by 64.
    const auto pixels = line.numbers("pixels", {64, 64});
    const art::Picture picture{.name = name,
                               .width = static_cast<int>(pixels[0]),
                               .height = static_cast<int>(pixels[1]),
                               .svg = std::string(std::istreambuf_iterator(file), {})};
    // The comparison yields a bool, which the formatter spells as true or false, and that word
    // becomes the name of the element.
    return fmt::format("  <key>alignToMotion</key><{}/>\n  <key>texture</key><data>{}</data>\n",
                       line.number("alignToMotion", 0) != 0, toBase64(art::Image::render(picture, 1).png()));
}

// The key lists are the complete vocabulary of each verb, so a new setting has to be added here
// before a recipe can use it.
std::string entries(const recipes::Line& line, const std::filesystem::path& textures) {
    if (line.verb == "texture") return texture(line, textures);
    if (line.verb == "color") return colors(line);
    if (line.verb == "emit") {
        return spreads(line, {"duration", "burst", "emissionRate", "life", "x", "y", "startRadius"});
    }
    if (line.verb == "move") {
        return spreads(line, {"angle", "speed", "orbit", "squash", "gravityX", "gravityY", "drag"});
    }
    if (line.verb == "shape") return spreads(line, {"startSize", "endSize", "rotation", "spin", "fadeIn"});
    throw std::runtime_error("unknown statement " + line.verb);
}

}  // namespace

std::string propertyList(const recipes::Recipe& recipe, const std::filesystem::path& textures) {
    std::string list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& line : recipe.lines) list += entries(line, textures);
    return list + "</dict>\n</plist>\n";
}

}  // namespace vexhold::particles
