#pragma once

#include <cstddef>
#include <vector>

namespace vexhold::sound {

constexpr int kSampleRate = 44100;

/// One channel of samples; full scale is 1.
using Signal = std::vector<float>;

std::size_t toSamples(double seconds);
double fromDecibels(double decibels);

/// Adds `part` from `seconds` on; `mix` grows as needed.
void addAt(Signal& mix, const Signal& part, double seconds, double gain);

void amplify(Signal& signal, double gain);
double peak(const Signal& signal);
/// The root mean square of the loudest stretch of that length.
double loudness(const Signal& signal, double seconds);

/// Adds the echoes of a stone hall, and the time they need to die away.
void reverberate(Signal& signal, double amount);

/// Cuts the signal to one turn of a loop. What rings on past the end sounds over the beginning.
void wrapAround(Signal& signal, double seconds);
/// Drops the inaudible end, and fades what is left so that it stops without a click.
void trimEnd(Signal& signal);

}  // namespace vexhold::sound
