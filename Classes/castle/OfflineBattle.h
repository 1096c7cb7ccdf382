#pragma once

#include <functional>
#include <vector>

#include "core/MasterRows.h"
#include "core/Rows.h"

namespace vexhold {

/// A rough account of the waves that came while the game was closed: one hero a wave, who meets at most one
/// monster and one trap. It only computes; the castle stores the outcome.
class OfflineBattle {
public:
    static constexpr std::size_t kMostCaptures = 20;

    struct Defender {
        OwnedMonster row;  ///< Its `hp` goes down as it fights.
        MonsterKind kind;
    };

    /// Plays that many waves, or until nothing is left to fight them or the dungeon is full.
    void fight(int waveCount);

    /// Those still standing; the beaten move to `fallen`.
    std::vector<Defender> monsters;
    /// A trap that misses drops out, but stays in the castle.
    std::vector<TrapKind> traps;
    std::vector<EnemyKind> candidates;
    /// Only kinds that the player has caught before can be caught unwatched.
    std::function<bool(int enemyno)> isKnown;

    std::vector<Defender> fallen;
    std::vector<EnemyKind> captured;
    int exp = 0;
    int gold = 0;
    int beaten = 0;

private:
    /// Returns whether the hero fell.
    bool duel(const EnemyKind& hero);
    void spring(const EnemyKind& hero);

    /// What the last monster to fall had dealt; the next hero starts with that much less.
    int carriedDamage = 0;
};

}  // namespace vexhold
