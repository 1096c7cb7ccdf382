/*
 * Simulates and draws the particles of one recipe. An update moves the living particles, drops
 * those whose life is over and only then emits, so a newborn stays at its starting point until the
 * next update. Once emission has ended and the last particle is gone, the update unschedules
 * itself. Without a recipe nothing is emitted, so the code that reads the recipe is not reached.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <numbers>
#include <random>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// All emitters share this generator, which starts from its default seed. A spread without variance
// takes no number from it.
float pick(ParticleRecipe::Spread spread) {
    if (spread.variance == 0) return spread.mean;
    static std::minstd_rand generator;
    return spread.mean + spread.variance * std::uniform_real_distribution<float>(-1, 1)(generator);
}

// Channels are kept as floats from 0 to 255 so that blending over a lifetime keeps fractions. The
// replacement is applied after all four draws, so the file's alpha stays and recolouring does not
// shift the random sequence.
std::array<float, 4> pick(const std::array<ParticleRecipe::Spread, 4>& channels, const Color* replacement) {
    std::array<float, 4> color;
    for (std::size_t i = 0; i < color.size(); ++i) color[i] = 255 * std::clamp(pick(channels[i]), 0.0f, 1.0f);
    if (replacement) {
        color[0] = replacement->r;
        color[1] = replacement->g;
        color[2] = replacement->b;
    }
    return color;
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view file) : recipe(ParticleRecipe::load(file)) {
    emitting = recipe != nullptr;
    // The burst waits as a debt that the first update pays, so it appears even when the duration
    // is 0.
    owed = recipe ? recipe->burst : 0;
    scheduleUpdate();
}

void ParticleSystem::emit(float count) {
    // The fraction left over is carried on: at 50 a second and 60 updates a second, each adds
    // 0.83, so the first bears nothing and the second, at 1.67, bears one and keeps 0.67.
    for (owed += count; owed >= 1; --owed) {
        // The debt still shrinks here, so births above the limit are dropped rather than
        // postponed.
        if (static_cast<float>(particles.size()) >= recipe->maxParticles) continue;
        const float angle = pick(recipe->angle) * kRadiansPerDegree;
        const Point heading{std::cos(angle), std::sin(angle)};
        const float startSize = std::max(pick(recipe->startSize), 0.0f);
        // The floor of 0.01 on life keeps the division of age by life in the drawing code finite.
        particles.push_back({
            .birthplace = position(),
            .position = Point{pick(recipe->x), pick(recipe->y)} + heading * pick(recipe->startRadius),
            .velocity = heading * pick(recipe->speed),
            .age = 0,
            .life = std::max(pick(recipe->life), 0.01f),
            .orbit = pick(recipe->orbit),
            .startSize = startSize,
            .endSize = recipe->endSize.mean < 0 ? startSize : std::max(pick(recipe->endSize), 0.0f),
            .rotation = pick(recipe->rotation),
            .spin = pick(recipe->spin),
            .startColor = pick(recipe->startColor, colors ? &(*colors)[0] : nullptr),
            .endColor = pick(recipe->endColor, colors ? &(*colors)[1] : nullptr),
        });
    }
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.rotation += particle.spin * seconds;
    // The drag factor stops at 0, so a long frame halts a particle instead of reversing it: drag 3
    // over 0.5 s would otherwise give -0.5.
    particle.velocity = (particle.velocity + Point{recipe->gravityX, recipe->gravityY} * seconds) *
                        std::clamp(1 - recipe->drag * seconds, 0.0f, 1.0f);
    particle.position = particle.position + particle.velocity * seconds;
    if (particle.orbit != 0) {
        // Positions are relative to the emitter, so this turns about it. The velocity turns too,
        // or the particle would drift off its curve.
        const Affine turn = Affine::of({}, 1, 1, -particle.orbit * seconds);
        particle.position = turn(particle.position);
        particle.velocity = turn(particle.velocity);
    }
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles) move(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (emitting) {
        const bool endless = recipe->duration < 0;
        // The last step counts only the time that remains: with a duration of 1, 0.9 elapsed and a
        // frame of 0.25, it emits for 0.1 s.
        emit(recipe->emissionRate * (endless ? seconds : std::min(seconds, recipe->duration - elapsed)));
        elapsed += seconds;
        emitting = endless || elapsed < recipe->duration;
    }
    if (!isFinished()) return;
    unscheduleUpdate();
    // Kept last, because leaving the parent may release the last reference to this node.
    if (removesItself) removeFromParent();
}

void ParticleSystem::draw(Canvas& canvas, const Affine& toWindow) {
    for (const Particle& particle : particles) {
        const Picture& picture = recipe->texture;
        // Stays below 1, because expired particles are erased in the update; the blends below
        // therefore stay between their two ends.
        const float t = particle.age / particle.life;
        const auto channel = [&](int i) {
            return static_cast<std::uint8_t>(std::lerp(particle.startColor[i], particle.endColor[i], t));
        };
        // With a fade of 0 the comparison fails, so there is no division by zero.
        const float presence = t < recipe->fadeIn ? t / recipe->fadeIn : 1;
        const Paint paint{{channel(0), channel(1), channel(2)},
                          static_cast<int>(channel(3) * presence),
                          recipe->additive ? Blend::Additive : Blend::Normal};

        Point at{particle.position.x, particle.position.y * recipe->squash};
        // Cancels the emitter's own movement: born at x 100 with the emitter now at 130, a
        // particle is drawn 30 further left.
        if (!grouped) at = at + particle.birthplace - position();
        float degrees = particle.rotation;
        if (recipe->alignToMotion) {
            // Orbiting changes the position directly and is not part of the velocity, so its speed
            // is added to get the visible direction. At (10, 0) with 90 degrees a second it is
            // about (0, 15.7).
            const Point carried =
                Point{-particle.position.y, particle.position.x} * (particle.orbit * kRadiansPerDegree);
            const Point motion = particle.velocity + carried;
            degrees += std::atan2(motion.y * recipe->squash, motion.x) / kRadiansPerDegree;
        }
        const float scale = std::lerp(particle.startSize, particle.endSize, t) / picture.size.width;
        canvas.draw(*picture.texture, picture.area, toWindow * Affine::of(at, scale, scale, -degrees),
                    {-picture.size.centre(), picture.size}, paint);
    }
}

}  // namespace engine
