/*
 * Turns a particle property list into one shared, read-only recipe for each file name. A load
 * tries the cache, then finds and reads the list and hands it to the parser. The parser decodes
 * the texture first and gives up without one, then copies the numbers key by key. A failure at any
 * of these steps ends in a null recipe and a single report.
 */
#include "engine/scene/ParticleRecipe.h"

#include <algorithm>
#include <map>

#include "engine/render/Texture.h"
#include "engine/system/PropertyList.h"
#include "engine/system/Resources.h"

namespace engine {
namespace {

Ref<const ParticleRecipe> parse(const PropertyList& list, std::string_view file) {
    auto recipe = make<ParticleRecipe>();
    const Ref<Texture> texture = Texture::ofPngBytes(list["texture"].text(), std::string(file));
    if (!texture) return nullptr;
    recipe->texture = {std::string(file),
                       texture,
                       {0, 0, texture->width(), texture->height()},
                       Size(texture->width(), texture->height())};

    // The member's present value is passed as the fallback, so the initialisers in the struct
    // decide what an absent key means. Clamping happens in double, before narrowing: 1e9 becomes
    // 100000.
    const auto number = [&](const std::string& key, float& value) {
        constexpr double kLimit = 1e5;
        value = static_cast<float>(std::clamp(list[key].number(value), -kLimit, kLimit));
    };
    const auto spread = [&](const std::string& key, ParticleRecipe::Spread& value) {
        number(key, value.mean);
        number(key + "Variance", value.variance);
    };
    const auto color = [&](const std::string& key, std::array<ParticleRecipe::Spread, 4>& value) {
        constexpr std::array kChannels{"Red", "Green", "Blue", "Alpha"};
        for (std::size_t i = 0; i < value.size(); ++i) {
            // Must come before the read, which takes it as the fallback; a Spread starts with a
            // mean of 0, which would make absent channels black and transparent.
            value[i].mean = 1;
            spread(key + kChannels[i], value[i]);
        }
    };

    number("duration", recipe->duration);
    number("burst", recipe->burst);
    number("emissionRate", recipe->emissionRate);
    number("maxParticles", recipe->maxParticles);
    spread("life", recipe->life);
    spread("x", recipe->x);
    spread("y", recipe->y);
    spread("angle", recipe->angle);
    spread("speed", recipe->speed);
    spread("startRadius", recipe->startRadius);
    spread("orbit", recipe->orbit);
    number("squash", recipe->squash);
    number("gravityX", recipe->gravityX);
    number("gravityY", recipe->gravityY);
    number("drag", recipe->drag);
    spread("startSize", recipe->startSize);
    // Without the key the mean stays -1, which the emitter takes as keeping the start size.
    spread("endSize", recipe->endSize);
    spread("rotation", recipe->rotation);
    spread("spin", recipe->spin);
    number("fadeIn", recipe->fadeIn);
    color("startColor", recipe->startColor);
    color("endColor", recipe->endColor);
    recipe->additive = list["additive"].number() != 0;
    recipe->alignToMotion = list["alignToMotion"].number() != 0;
    return recipe;
}

}  // namespace

Ref<const ParticleRecipe> ParticleRecipe::load(std::string_view file) {
    static std::map<std::string, Ref<const ParticleRecipe>, std::less<>> cache;
    if (const auto known = cache.find(file); known != cache.end()) return known->second;

    const auto path = resources::find(file);
    const auto list = path ? PropertyList::read(*path) : std::nullopt;
    const auto recipe = list ? parse(*list, file) : nullptr;
    // Only successes are remembered, so a failed name is looked up and reported again on the next
    // load.
    if (recipe) {
        cache.emplace(file, recipe);
    } else {
        resources::reportMissing(file);
    }
    return recipe;
}

}  // namespace engine
