#pragma once

#include <map>
#include <string>
#include <vector>

#include "recipes/Recipe.h"
#include "sounds/Pitch.h"
#include "sounds/Voice.h"

namespace vexhold::sound {

using Instrument = std::vector<Voice>;
using Orchestra = std::map<std::string, Instrument>;

Orchestra readOrchestra(const std::filesystem::path& file);

/// Plays the recipe of one sound, be it a blip of one voice or a piece of music, and brings it to the
/// game's common loudness.
class Score {
public:
    /// The orchestra must outlive the score.
    Score(const recipes::Recipe& recipe, const Orchestra& orchestra);

    Signal perform() const;

private:
    /// Notes that begin together. Times are counted in bars.
    struct Beat {
        double start, length;
        std::vector<int> pitches;
    };

    std::vector<Beat> beatsOf(const recipes::Line& part) const;
    std::vector<int> pitchesOf(const std::string& word, std::size_t bar, int lowest) const;
    void play(Signal& mix, const recipes::Line& part) const;
    void master(Signal& mix) const;

    const Orchestra& orchestra;
    std::vector<Voice> voices;
    std::vector<recipes::Line> parts;
    std::vector<Chord> chords;
    double barSeconds = 2;
    double reverb = 0;
    double decibels = 0;
    bool loops = false;
};

}  // namespace vexhold::sound
