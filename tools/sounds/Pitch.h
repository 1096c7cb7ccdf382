#pragma once

#include <array>
#include <string_view>

/// Pitches are counted in semitones, with middle C ("C4") at 60. Bad names throw std::runtime_error.
namespace vexhold::sound {

double toHertz(double pitch);

/// The pitch of a name such as "C4", "F#3" or "Bb5".
int notePitch(std::string_view name);

/// A harmony such as "C", "F#m", "G7", "Dm7" or "Bdim", from which accompaniments pick their notes.
class Chord {
public:
    explicit Chord(std::string_view name);

    /// Degree 1 is the root, 3 the third, 5 the fifth, 7 the seventh (or the octave when it has none) and 8
    /// the octave. The root is the first one at or above `lowest`.
    int pitch(char degree, int lowest) const;

private:
    int root = 0;
    std::array<int, 3> intervals{};
};

}  // namespace vexhold::sound
