/*
 * Reads all recipes, then cooks and writes them one by one, stopping at the first failure; files
 * already written stay.
 */
#include "recipes/Cook.h"

#include <fmt/format.h>

#include <fstream>

namespace vexhold::recipes {

int cookAll(int argc, char** argv, std::string_view extension, const Cook& cook) {
    if (argc != 4) {
        fmt::print(stderr, "usage: {} SHARED RECIPES FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path shared = argv[1], source = argv[2], folder = argv[3];
    // Narrowed to the current recipe in the loop, so that the error message tells where it
    // happened.
    std::string place = source.string();
    try {
        std::filesystem::create_directories(folder);
        for (const Recipe& recipe : read(source)) {
            place = fmt::format("{} [{}]", source.string(), recipe.name);
            // Cooking comes before opening, so a faulty recipe does not truncate an existing file.
            const std::string bytes = cook(recipe, shared);
            std::ofstream file(folder / (recipe.name + std::string(extension)), std::ios::binary);
            // Flushing brings a failed write to light before the check.
            if (!(file << bytes << std::flush)) throw std::runtime_error("cannot write the file");
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", place, error.what());
        return 1;
    }
    return 0;
}

}  // namespace vexhold::recipes
