/*
 * Turns the names of notes and chords into semitone numbers, and those into frequencies. Notes and
 * chords both begin with takeLetter, which consumes the letter and accidental and leaves the
 * octave or the chord's suffix.
 */
#include "sounds/Pitch.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "recipes/Recipe.h"

namespace vexhold::sound {
namespace {

constexpr int kOctave = 12;

struct Quality {
    std::string_view suffix;
    std::array<int, 3> intervals;
};
// Semitones from the root to degrees 3, 5 and 7. Chords without a seventh hold 12 there.
constexpr std::array<Quality, 6> kQualities{{
    {"", {4, 7, 12}},
    {"m", {3, 7, 12}},
    {"7", {4, 7, 10}},
    {"m7", {3, 7, 10}},
    {"maj7", {4, 7, 11}},
    {"dim", {3, 6, 9}},
}};

/// Takes the letter and its accidental off the front of the name, and gives their distance from C.
int takeLetter(std::string_view& name) {
    // The index is the distance from C: D is at 2, F at 5, B at 11.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const auto key = name.empty() ? std::string_view::npos : kKeyboard.find(name.front());
    if (key == std::string_view::npos) throw std::runtime_error("not a note: " + std::string(name));
    name.remove_prefix(1);
    const int accidental = name.starts_with('#') ? 1 : name.starts_with('b') ? -1 : 0;
    if (accidental != 0) name.remove_prefix(1);
    return static_cast<int>(key) + accidental;
}

}  // namespace

double toHertz(double pitch) {
    return 440 * std::exp2((pitch - 69) / kOctave);
}

int notePitch(std::string_view name) {
    const int letter = takeLetter(name);
    // "Bb5" gives 10 + 12 * 6 = 82.
    return letter + kOctave * (static_cast<int>(recipes::toNumber(name)) + 1);
}

Chord::Chord(std::string_view name) {
    root = takeLetter(name);
    const auto quality = std::ranges::find(kQualities, name, &Quality::suffix);
    if (quality == kQualities.end()) throw std::runtime_error("unknown kind of chord: " + std::string(name));
    intervals = quality->intervals;
}

int Chord::pitch(char degree, int lowest) const {
    // The second modulo mends a negative remainder: root 2 over lowest 60 gives -10, then 2, so
    // 62.
    const int base = lowest + ((root - lowest) % kOctave + kOctave) % kOctave;
    switch (degree) {
        case '1': return base;
        case '3': return base + intervals[0];
        case '5': return base + intervals[1];
        case '7': return base + intervals[2];
        case '8': return base + kOctave;
        default: throw std::runtime_error(std::string("not a degree of a chord: ") + degree);
    }
}

}  // namespace vexhold::sound
