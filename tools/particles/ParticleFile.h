#pragma once

#include "recipes/Recipe.h"

namespace vexhold::particles {

/// The particle file of a recipe, as `engine::ParticleRecipe` reads it. Its texture is drawn from an SVG
/// file in the folder `textures` and embedded.
std::string propertyList(const recipes::Recipe& recipe, const std::filesystem::path& textures);

}  // namespace vexhold::particles
