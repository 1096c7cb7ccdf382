#pragma once

#include <functional>

#include "recipes/Recipe.h"

namespace vexhold::recipes {

/// Turns a recipe into the bytes of its file. `shared` is what all recipes of the kind draw on.
using Cook = std::function<std::string(const Recipe& recipe, const std::filesystem::path& shared)>;

/// The whole of a program that is called as `PROGRAM SHARED RECIPES FOLDER`, and writes each recipe of the
/// file RECIPES into FOLDER under its name and the extension. Returns the exit status.
int cookAll(int argc, char** argv, std::string_view extension, const Cook& cook);

}  // namespace vexhold::recipes
