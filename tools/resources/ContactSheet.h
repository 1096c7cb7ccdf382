#pragma once

#include <string>
#include <vector>

#include "resources/Image.h"

namespace vexhold::art {

class Catalogue;

struct ContactOptions {
    std::vector<std::string> patterns{"*"};  ///< Shell patterns over picture names.
    double scale = 2;
    int width = 1600;  ///< In pixels.
    std::string background = "#d9d3c7";
};

/// The matching pictures in rows, each over its name, for an artist to look at.
Image contactSheet(const Catalogue& catalogue, const ContactOptions& options);

}  // namespace vexhold::art
