#pragma once

#include <vector>

#include "recipes/Recipe.h"
#include "sounds/Signal.h"

namespace vexhold::sound {

/// What a score asks of an instrument.
struct Note {
    double hertz = 440;
    double seconds = 0.2;
};

/// One layer of a sound: an oscillator through filters and an envelope, perhaps struck several times.
/// resources/sounds/README.md lists its settings.
class Voice {
public:
    explicit Voice(const recipes::Line& line);

    /// The voice's own pitch and length, where it has them, hold over the note's.
    void addTo(Signal& mix, Note note) const;

private:
    enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise };
    /// Frequencies that are passed at even intervals during the note.
    using Glide = std::vector<double>;
    struct Wobble {
        double rate, depth;
    };

    static Wave waveNamed(const std::string& name);
    Signal strike(Note note, double transposition, unsigned seed) const;
    Signal oscillate(Note note, double transposition, unsigned seed) const;
    double waveform(double phase, double step) const;
    void filter(Signal& signal, double seconds) const;
    double envelope(double time, double seconds) const;

    Wave wave;
    std::vector<double> harmonics;
    Glide pitch, lowpass, highpass, bandpass, firstFormant, secondFormant;
    double ratio, start, length, gain;
    double attack, decay, sustain, release;
    double resonance, breath, roughness;
    Wobble vibrato, tremolo, modulation;
    int strikes;
    double interval, semitonesPerStrike, gainPerStrike;
};

}  // namespace vexhold::sound
