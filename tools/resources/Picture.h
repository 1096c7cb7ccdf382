#pragma once

#include <string>
#include <string_view>

namespace vexhold::art {

// What a loose picture names in place of a sheet.
constexpr std::string_view kShippedFile = "file";
constexpr std::string_view kDownloadedFile = "download";
constexpr std::string_view kUniversalFile = "universal";  ///< Downloaded, one copy for all resolutions.

/// One finished drawing: a self-contained SVG document and where its pixels belong.
struct Picture {
    std::string name;   ///< Without ".png".
    std::string sheet;  ///< A sheet's name, or one of the kinds of loose file.
    int width = 0;      ///< In design points.
    int height = 0;
    std::string svg;
};

}  // namespace vexhold::art
