#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/ParticleRecipe.h"

namespace engine {

/// An emitter that plays a particle file around its own position, from the moment it is on stage. It has
/// a generator of its own, so that effects never disturb the game's draws.
class ParticleSystem : public Node {
public:
    /// A missing file is reported and gives an emitter that is finished at once.
    explicit ParticleSystem(std::string_view file);

    static Ref<ParticleSystem> create(std::string_view file) { return make<ParticleSystem>(file); }

    /// Grouped particles move with the emitter; free ones, the default, stay where they were born.
    void setGrouped(bool group) { grouped = group; }
    /// Whether the emitter removes itself after its last particle.
    void setRemovesItself(bool removes) { removesItself = removes; }
    /// Replaces the file's start and end colours, keeping their opacity.
    void recolor(Color start, Color end) { colors = {{start, end}}; }

    bool isFinished() const { return !emitting && particles.empty(); }
    std::size_t particleCount() const { return particles.size(); }

protected:
    void update(float seconds) override;
    void draw(Canvas& canvas, const Affine& toWindow) override;

private:
    struct Particle {
        Point birthplace;  ///< The emitter's position in its parent at that moment.
        Point position, velocity;
        float age, life, orbit, startSize, endSize, rotation, spin;
        std::array<float, 4> startColor, endColor;
    };

    void emit(float count);
    void move(Particle& particle, float seconds) const;

    Ref<const ParticleRecipe> recipe;
    std::vector<Particle> particles;
    std::optional<std::array<Color, 2>> colors;
    float elapsed = 0;
    float owed = 0;  ///< Particles due but not yet born.
    bool emitting = false;
    bool grouped = false;
    bool removesItself = false;
};

}  // namespace engine
