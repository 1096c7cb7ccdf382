#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/scene/Node.h"

namespace vexhold::test {

/// Looks at every frame of a running game, from `start` until the game closes, which it must outlive. It
/// counts the screens that come on stage, and follows every unit that the rules of the fight pass over
/// because it is busy, held or on the move.
class Watch {
public:
    void start();

    /// How often each class of screen has come on stage.
    const std::map<std::string, int>& visits() const { return screens; }

    /// Counts from the first frame watched.
    long long frame() const { return frames; }
    /// Describes a unit that has been occupied since that frame with nothing happening to it; else empty.
    std::string occupiedSince(long long frame) const;

private:
    struct Spell {
        /// Its place, hit points and opponent. One duel may follow another without a free frame between.
        std::tuple<float, float, int, int> state;
        long long since = 0;
        std::string unit;
    };
    using Spells = std::map<const engine::Node*, Spell>;

    void look();
    void followUnits(engine::Node& screen);

    engine::Weak<engine::Node> onStage;
    std::map<std::string, int> screens;
    Spells spells;
    long long frames = 0;
};

}  // namespace vexhold::test
