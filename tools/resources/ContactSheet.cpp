/*
 * Draws the pictures whose names match the given patterns onto one labelled sheet. A single pass
 * places them in rows and collects the background and labels as SVG. That backdrop is rendered
 * once its size is known, and the pictures are pasted on top.
 */
#include "resources/ContactSheet.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <stdexcept>

#include "resources/Catalogue.h"

namespace vexhold::art {
namespace {

constexpr int kGap = 6;
constexpr int kLabelHeight = 14;
constexpr int kLetterWidth = 6;

// The position is the upper left corner in pixels of the sheet.
struct Cell {
    Image image;
    int x, y;
};

}  // namespace

Image contactSheet(const Catalogue& catalogue, const ContactOptions& options) {
    std::vector<Cell> cells;
    std::string backdrop;
    int x = kGap, y = kGap, right = 0, bottom = 0;
    for (const auto& pattern : options.patterns) {
        for (const auto& [name, picture] : catalogue.pictures()) {
            // A picture that matches two patterns appears twice.
            if (fnmatch(pattern.c_str(), name.c_str(), 0) != 0) continue;
            Image image = Image::render(picture, options.scale);
            // A long name can need more room than its picture: 40 pixels and ten letters take
            // max(40, 60) + 6 = 66.
            const int room = std::max(image.width(), static_cast<int>(name.size()) * kLetterWidth) + kGap;
            // A picture at the start of a row stays there even if it is too wide, since a new row
            // would not help.
            if (x > kGap && x + room > options.width) {
                x = kGap;
                y = bottom;
            }
            backdrop += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", x, y,
                                    image.width(), image.height(), options.background);
            backdrop += fmt::format(R"(<text x="{}" y="{}">{}</text>)", x, y + image.height() + 11, name);
            bottom = std::max(bottom, y + image.height() + kLabelHeight + kGap);
            cells.push_back({std::move(image), x, y});
            x += room;
            right = std::max(right, x);
        }
    }
    if (cells.empty()) throw std::runtime_error("no picture matches");

    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" font-family="sans-serif" )"
        R"(font-size="10"><rect width="{0}" height="{1}" fill="#f4f4f4"/>{2}</svg>)",
        right, bottom, backdrop);
    // At scale 1 the units of the backdrop are pixels, so its frames line up with the pasted
    // images.
    Image sheet = Image::render({.name = "contact sheet", .width = right, .height = bottom, .svg = svg}, 1);
    for (const Cell& cell : cells) sheet.paste(cell.image, cell.x, cell.y);
    return sheet;
}

}  // namespace vexhold::art
