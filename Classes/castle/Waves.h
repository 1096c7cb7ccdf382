#pragma once

#include "core/Codes.h"
#include "core/Random.h"

/// How often heroes come to the castle, how many, and which.
namespace vexhold::waves {

/// No wave sets out, and nobody enters, while this many heroes are in the castle.
inline constexpr int kMostHeroes = 50;

/// The seconds between two waves. A rumour or a share makes them `hurried`; `lures` counts the monsters that
/// attract heroes.
float arrivalInterval(int level, bool hurried, int lures);

/// Uses up one draw.
int size(int level);

/// What, besides chance, decides who comes.
struct Omens {
    int level = 1;
    bool charm = false;
    bool superHeroes = false;  ///< The first share boost.
    bool kidnapRumour = false;
};

/// The arguments of `DB::getenemyFlagitious`.
struct Candidates {
    int level;
    HeroFilter filter;
    bool operator==(const Candidates&) const = default;
};

/// Uses up one draw.
Candidates choose(const Omens& omens);

/// An iterator to any one element of a list that is not empty. Uses up one draw.
auto pick(auto& list) {
    return list.begin() + draw::below(static_cast<int>(list.size()));
}

/// Heroes are half as strong again during the charm story.
constexpr double strength(bool charm) {
    return charm ? 1.5 : 1.0;
}

}  // namespace vexhold::waves
