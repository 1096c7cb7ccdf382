#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// What catalogue.txt promises of the built resources.
namespace vexhold::test::catalogue {

struct Picture {
    std::string name;   ///< With its extension, like every name here.
    std::string place;  ///< Its sheet, or the kind of loose file.
    int width, height;

    bool isLoose() const { return place == "file" || place == "download" || place == "universal"; }
};

struct Timed {
    std::string name;
    double seconds;
};

std::vector<Picture> pictures();
std::vector<Timed> particles();
std::vector<Timed> effects();
std::vector<Timed> music();

std::filesystem::path resourceFolder();
std::filesystem::path sourceFolder();

}  // namespace vexhold::test::catalogue
