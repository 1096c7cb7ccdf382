/*
 * Works on whole signals in memory: mixing, measuring, reverb and the treatment of endings. Most
 * functions change the signal they are given, and several change its length. Seconds become sample
 * counts through toSamples, so lengths round alike throughout.
 */
#include "sounds/Signal.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vexhold::sound {

std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

double fromDecibels(double decibels) {
    // These are amplitude decibels: -20 gives 0.1, and -6 about 0.5.
    return std::pow(10, decibels / 20);
}

void addAt(Signal& mix, const Signal& part, double seconds, double gain) {
    const std::size_t start = toSamples(seconds);
    // Never shrinks the mix; the new samples start at zero.
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += static_cast<float>(gain) * part[i];
}

void amplify(Signal& signal, double gain) {
    for (float& sample : signal) sample *= static_cast<float>(gain);
}

double peak(const Signal& signal) {
    float highest = 0;
    for (const float sample : signal) highest = std::max(highest, std::abs(sample));
    return highest;
}

double loudness(const Signal& signal, double seconds) {
    const std::size_t window = toSamples(seconds);
    double energy = 0, highest = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        // Takes off the sample that has just left the window, so the sum is kept up without adding
        // it afresh for each position.
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        highest = std::max(highest, energy);
    }
    // Divides by the whole window even if the signal is shorter, as though silence filled the
    // rest.
    return std::sqrt(highest / static_cast<double>(window));
}

void reverberate(Signal& signal, double amount) {
    constexpr double kDecaySeconds = 1.4;
    constexpr float kBrightness = 0.55f;
    // Delays without common factors, so that the echoes never pile up on one pitch.
    constexpr std::array<std::size_t, 6> kWalls{1259, 1433, 1609, 1787, 1993, 2203};
    constexpr std::array<std::size_t, 3> kDiffusers{131, 283, 499};

    // Lengthened first, so that the loops below run on into the tail.
    signal.resize(signal.size() + toSamples(kDecaySeconds));
    Signal hall(signal.size());
    for (const std::size_t delay : kWalls) {
        // The loss for one trip along the line, chosen to reach -60 dB after kDecaySeconds. With
        // 1259 samples that is about 49 trips at 1.2 dB each, a factor of 0.87.
        const auto feedback = static_cast<float>(fromDecibels(-60.0 * delay / kSampleRate / kDecaySeconds));
        Signal line(delay);
        float dulled = 0;
        for (std::size_t i = 0; i < signal.size(); ++i) {
            float& slot = line[i % delay];
            // A low-pass inside the loop, so high tones die away sooner than low ones.
            dulled += kBrightness * (slot - dulled);
            hall[i] += dulled;
            slot = signal[i] + feedback * dulled;
        }
    }
    // All-pass filters in series: they smear the echoes in time without favouring any frequency.
    for (const std::size_t delay : kDiffusers) {
        Signal line(delay);
        for (std::size_t i = 0; i < hall.size(); ++i) {
            float& slot = line[i % delay];
            const float stored = hall[i] + 0.6f * slot;
            hall[i] = slot - 0.6f * stored;
            slot = stored;
        }
    }
    addAt(signal, hall, 0, amount / 4);
}

void wrapAround(Signal& signal, double seconds) {
    const std::size_t length = toSamples(seconds);
    // The modulo lets a tail longer than the loop wrap round several times.
    for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void trimEnd(Signal& signal) {
    const double inaudible = peak(signal) * fromDecibels(-42);
    while (!signal.empty() && std::abs(signal.back()) < inaudible) signal.pop_back();
    const std::size_t fade = std::min(signal.size(), toSamples(0.01));
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts back from the end: the last sample becomes 0, and the factor rises towards 1 over
        // at most 441 samples.
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

}  // namespace vexhold::sound
