/*
 * Synthesizes one layer of a sound from a recipe line. The constructor reads all settings, and the
 * const methods then share them without changing them. addTo() repeats the voice and mixes in each
 * strike(), which runs oscillate(), filter() and envelope() in that order and evens out the peak.
 * Phases are counted in turns rather than radians, and a step is the part of a turn covered in one
 * sample. Glides are spread over the note's seconds and hold their last point through the release.
 */
#include "sounds/Voice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include "sounds/Pitch.h"

namespace vexhold::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
/// Glides and filters are retuned once in this many samples.
constexpr std::size_t kControlPeriod = 16;

/// The two resonances of a man's mouth that make a vowel; "m" is a closed mouth.
struct Vowel {
    char letter;
    double first, second;
};
constexpr std::array<Vowel, 6> kVowels{{{'a', 780, 1200},
                                        {'e', 500, 1850},
                                        {'i', 300, 2300},
                                        {'o', 500, 850},
                                        {'u', 330, 750},
                                        {'m', 240, 480}}};

std::vector<double> readGlide(const std::string& text) {
    std::vector<double> glide;
    for (const auto& point : recipes::split(text, '>')) {
        // A point that begins with a letter is a note name; anything else is a frequency in hertz.
        const bool named = std::isalpha(static_cast<unsigned char>(point[0]));
        glide.push_back(named ? toHertz(notePitch(point)) : recipes::toNumber(point));
    }
    return glide;
}

// The glide must not be empty, as size() - 1 would wrap round.
double along(const std::vector<double>& glide, double progress) {
    // With three points, progress 0.75 gives place 1.5, halfway between the second and the third.
    const double place = std::min(progress, 1.0) * static_cast<double>(glide.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    if (before + 1 >= glide.size()) return glide.back();
    // Moves by equal ratios, which the ear takes as an even glide: halfway from 200 to 800 is 400.
    // Points must therefore be above zero.
    return glide[before] * std::pow(glide[before + 1] / glide[before], place - static_cast<double>(before));
}

double timeOf(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

/// A falling ramp whose jump is rounded off, as a sharp one would fold back as whistles.
double saw(double phase, double step) {
    phase -= std::floor(phase);
    double value = 1 - 2 * phase;
    // Each correction reaches one sample from the jump. Both bring the value to 0 there, so the
    // two sides meet.
    if (phase < step) value -= std::pow(1 - phase / step, 2);
    if (phase > 1 - step) value += std::pow(1 - (1 - phase) / step, 2);
    return value;
}

enum class Pass { Low, Band, High };

/// A two-pole state-variable filter, which stays stable while its frequency glides.
Signal sweep(Signal signal, Pass pass, const std::vector<double>& glide, double resonance, double seconds) {
    // An empty glide means that this filter is not in use.
    if (glide.empty()) return signal;
    double bandState = 0, lowState = 0, g = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        if (i % kControlPeriod == 0)
            g = std::tan(kTurn / 2 * along(glide, timeOf(i) / seconds) / kSampleRate);
        // The band output depends on the high output, which depends on the band in turn; the
        // division solves that loop for the current sample. A higher resonance means less damping
        // and a narrower peak.
        const double band = (bandState + g * (signal[i] - lowState)) / (1 + g * (g + 1 / resonance));
        const double low = lowState + g * band;
        const double high = signal[i] - band / resonance - low;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        signal[i] = static_cast<float>(pass == Pass::Low ? low : pass == Pass::Band ? band : high);
    }
    return signal;
}

}  // namespace

Voice::Voice(const recipes::Line& line)
    : wave(waveNamed(line.verb)),
      harmonics(line.numbers("harmonics", {1})),
      pitch(readGlide(line.text("pitch"))),
      lowpass(readGlide(line.text("lowpass"))),
      highpass(readGlide(line.text("highpass"))),
      bandpass(readGlide(line.text("bandpass"))),
      ratio(line.number("ratio", 1)),
      start(line.number("at", 0)),
      length(line.number("length", 0)),
      gain(line.number("gain", 1)),
      attack(line.number("attack", 0.003)),
      decay(line.number("decay", 0)),
      sustain(line.number("sustain", 0)),
      release(line.number("release", 0.03)),
      resonance(line.number("q", 0.8)),
      breath(line.number("breath", 0)),
      roughness(line.number("rough", 0)) {
    line.allowOnly({"harmonics", "pitch",   "lowpass", "highpass", "bandpass", "ratio", "at",     "length",
                    "gain",      "attack",  "decay",   "sustain",  "release",  "q",     "breath", "rough",
                    "vibrato",   "tremolo", "fm",      "repeat",   "vowels",   "throat"});
    const auto wobble = [&](std::string_view key) {
        const auto values = line.numbers(key, {0, 0});
        return Wobble{values[0], values[1]};
    };
    // Each wobble is a rate, then a depth. Vibrato is in hertz and semitones, tremolo in hertz and
    // a share of the level. For "fm" the rate is a multiple of the voice's frequency and the depth
    // is the modulation index.
    vibrato = wobble("vibrato");
    tremolo = wobble("tremolo");
    modulation = wobble("fm");

    // The number of strikes, the seconds between them, and the semitones and gain factor that each
    // adds to the one before.
    const auto repeat = line.numbers("repeat", {1, 0, 0, 1});
    strikes = static_cast<int>(repeat[0]);
    interval = repeat[1];
    semitonesPerStrike = repeat[2];
    gainPerStrike = repeat[3];

    const double throat = line.number("throat", 1);
    // Each letter is a point of both formant glides, so "ao" moves from one vowel to the other
    // during the note.
    for (const char letter : line.text("vowels")) {
        const auto vowel = std::ranges::find(kVowels, letter, &Vowel::letter);
        if (vowel == kVowels.end()) throw std::runtime_error(std::string("not a vowel: ") + letter);
        firstFormant.push_back(vowel->first * throat);
        secondFormant.push_back(vowel->second * throat);
    }
}

Voice::Wave Voice::waveNamed(const std::string& name) {
    // Must keep the order of the enum Wave, since the index found is cast to it.
    constexpr std::array<std::string_view, 6> kNames{"sine", "triangle", "saw", "square", "pulse", "noise"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) throw std::runtime_error("unknown statement " + name);
    return static_cast<Wave>(found - kNames.begin());
}

void Voice::addTo(Signal& mix, Note note) const {
    if (length > 0) note.seconds = length;
    for (int i = 0; i < strikes; ++i) {
        // The steps add up: at 2 semitones per strike, the third strike lies 4 above the first.
        const double transposition = ratio * std::exp2(i * semitonesPerStrike / 12);
        // The seed differs from strike to strike, so noise does not repeat between them, yet each
        // run gives the same sound.
        addAt(mix, strike(note, transposition, i + 1), start + i * interval,
              gain * std::pow(gainPerStrike, i));
    }
}

Signal Voice::strike(Note note, double transposition, unsigned seed) const {
    Signal signal = oscillate(note, transposition, seed);
    filter(signal, note.seconds);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Applied after the filters, so that their ringing fades with the note as well.
        signal[i] *= static_cast<float>(envelope(timeOf(i), note.seconds));
    }
    // Filters change the level a great deal. This way `gain` means the same for every voice.
    if (const double highest = peak(signal); highest > 0) amplify(signal, 1 / highest);
    return signal;
}

Signal Voice::oscillate(Note note, double transposition, unsigned seed) const {
    constexpr std::size_t kRoughnessPeriod = 20 * kControlPeriod;
    std::mt19937 generator(seed);
    const auto noise = [&] { return static_cast<double>(generator()) / std::mt19937::max() * 2 - 1; };

    // The release is added after the note's own length.
    Signal signal(toSamples(note.seconds + release));
    double phase = 0, step = 0, jolt = 0, unevenness = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double time = timeOf(i);
        // Roughness draws a new random target every 320 samples, about 7 ms. The line below drifts
        // towards it by 2% a sample, so that pitch and level waver without jumps.
        if (i % kRoughnessPeriod == 0) jolt = roughness * noise();
        unevenness += 0.02 * (jolt - unevenness);
        if (i % kControlPeriod == 0) {
            const double hertz = pitch.empty() ? note.hertz : along(pitch, time / note.seconds);
            const double bend = vibrato.depth * std::sin(kTurn * vibrato.rate * time) + 3 * unevenness;
            // 440 Hz gives a step of about 0.01 turns.
            step = hertz * transposition * std::exp2(bend / 12) / kSampleRate;
        }
        // Adding up the steps keeps the wave continuous when the pitch changes; phase worked out
        // from the time would jump.
        phase += step;
        // The modulation follows the envelope: a struck bell mellows as it fades.
        const double index = modulation.depth > 0 ? modulation.depth * envelope(time, note.seconds) : 0;
        // The index is in radians, hence the division. The modulator runs on the same phase, so it
        // follows glides and vibrato.
        const double shift = index * std::sin(kTurn * phase * modulation.rate) / kTurn;
        const double tone = wave == Wave::Noise ? noise() : waveform(phase + shift, step);
        signal[i] = static_cast<float>((tone + breath * noise()) * (1 + unevenness));
    }
    return signal;
}

double Voice::waveform(double phase, double step) const {
    switch (wave) {
        // The distance to the nearest whole turn, scaled: 1 at phase 0 and -1 at 0.5.
        case Wave::Triangle: return 1 - 4 * std::abs(phase - std::round(phase));
        case Wave::Saw: return saw(phase, step);
        // The ramps of two shifted saws cancel and leave two flat levels, here 1 and -1, with the
        // jumps still rounded.
        case Wave::Square: return saw(phase, step) - saw(phase + 0.5, step);
        // A shift of 0.2 gives 0.4 for four fifths of the turn and -1.6 for the rest, which
        // averages to zero.
        case Wave::Pulse: return saw(phase, step) - saw(phase + 0.2, step);
        default: break;
    }
    // Sine waves end up here. Strengths count up from the fundamental: 1, 0, 0.5 adds the third
    // harmonic at half strength.
    double sum = 0, multiple = 0;
    for (const double strength : harmonics) sum += strength * std::sin(kTurn * phase * ++multiple);
    return sum;
}

void Voice::filter(Signal& signal, double seconds) const {
    if (!firstFormant.empty()) {
        // Both formants need the unfiltered signal, so this one works on a copy before the next
        // line moves the original away. They are summed, whereas the filters after them work in
        // series.
        const Signal upper = sweep(signal, Pass::Band, secondFormant, 7, seconds);
        signal = sweep(std::move(signal), Pass::Band, firstFormant, 5, seconds);
        addAt(signal, upper, 0, 0.8);
    }
    signal = sweep(std::move(signal), Pass::Low, lowpass, resonance, seconds);
    signal = sweep(std::move(signal), Pass::Band, bandpass, resonance, seconds);
    signal = sweep(std::move(signal), Pass::High, highpass, resonance, seconds);
}

double Voice::envelope(double time, double seconds) const {
    double level = std::min(time / attack, 1.0);
    // Falls from full level towards `sustain`: with sustain 0.5, about 0.68 is left after one
    // `decay`. Without a decay the note holds its full level and `sustain` has no effect.
    if (decay > 0 && time > attack) level *= std::lerp(sustain, 1.0, std::exp((attack - time) / decay));
    // The release scales whatever level the note has reached; halfway through, a quarter of it is
    // left.
    if (time > seconds) level *= std::pow(std::max(0.0, 1 - (time - seconds) / release), 2);
    // Tremolo only lowers the level, between 1 and 1 - depth, and starts at the top.
    return level * (1 - tremolo.depth * (1 - std::cos(kTurn * tremolo.rate * time)) / 2);
}

}  // namespace vexhold::sound
