#pragma once

#include <array>
#include <string_view>

#include "engine/render/Pictures.h"

namespace engine {

/// The contents of a particle file: a property list whose keys are the names of the members below.
///
/// Absent numbers are 0 unless a default is shown. A `Spread` named `life` is read from `life` and
/// `lifeVariance`; each particle draws a value within mean ± variance. A colour named `startColor` is four
/// spreads from 0 to 1 (`startColorRed`, `startColorRedVariance`, ... `Green`, `Blue`, `Alpha`), 1 when
/// absent. Lengths are points, times seconds, angles degrees counter-clockwise from the x axis.
/// `texture` is a PNG file embedded as <data>; `additive` and `alignToMotion` are booleans.
struct ParticleRecipe {
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    float duration = 0;      ///< How long it emits; negative for ever.
    float burst = 0;         ///< Particles that are there from the first frame.
    float emissionRate = 0;  ///< Further particles a second.
    float maxParticles = 100;

    Spread life;
    Spread x, y;          ///< Where a particle starts.
    Spread angle, speed;  ///< Where it flies.
    Spread startRadius;   ///< It starts this far from (x, y) in the direction of `angle`.
    Spread orbit;         ///< Degrees a second that it is carried round the emitter.
    float squash = 1;     ///< Scales every particle's height above the emitter; below 1 flattens rings.
    float gravityX = 0, gravityY = 0;
    float drag = 0;         ///< The rate, a second, at which its speed dies away.
    Spread startSize;       ///< Its width; the height follows the texture.
    Spread endSize{-1};     ///< Negative: as at the start.
    Spread rotation, spin;  ///< At birth, and degrees a second.
    float fadeIn = 0;       ///< The fraction of its life over which it becomes visible.
    std::array<Spread, 4> startColor, endColor;

    bool additive = false;
    bool alignToMotion = false;  ///< The texture's x axis points where the particle flies.
    Picture texture;

    /// Read once and cached. Null, and reported, when the file is missing or damaged.
    static Ref<const ParticleRecipe> load(std::string_view file);
};

}  // namespace engine
