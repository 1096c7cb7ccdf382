/*
 * Turns a recipe into a finished signal. The constructor sorts the lines into settings, chords,
 * parts and single voices. perform() then mixes the voices directly and the parts through play(),
 * which takes its timed pitches from beatsOf() and its voices from the orchestra. Last, master()
 * adds reverb, shapes the end and sets the level. Times stay in bars until play() multiplies them
 * by barSeconds.
 */
#include "sounds/Score.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace vexhold::sound {
namespace {

// Decibels below full scale. Music stays under the effects, and both leave room for the game to mix them.
constexpr double kEffectLoudness = -17;
constexpr double kMusicLoudness = -23;
constexpr double kHighestPeak = -6;

using Bar = std::vector<std::string>;

/// A part's first word is its instrument; the rest are bars, separated by "|".
std::vector<Bar> barsOf(const recipes::Line& part) {
    // Starts with one open bar, so that words before the first "|" have somewhere to go.
    std::vector<Bar> bars(1);
    for (auto word = part.words.begin() + 1; word != part.words.end(); ++word) {
        if (*word == "|") {
            bars.emplace_back();
        } else {
            bars.back().push_back(*word);
        }
    }
    // Empty bars are dropped, so a "|" at either end or a doubled one adds no time. beatsOf can
    // therefore divide by a bar's word count.
    std::erase(bars, Bar());
    return bars;
}

}  // namespace

Orchestra readOrchestra(const std::filesystem::path& file) {
    Orchestra orchestra;
    for (const auto& recipe : recipes::read(file)) {
        // Each line is one layer of the instrument, and recipes that share a name add to the same
        // one.
        for (const auto& line : recipe.lines) orchestra[recipe.name].emplace_back(line);
    }
    return orchestra;
}

Score::Score(const recipes::Recipe& recipe, const Orchestra& orchestra) : orchestra(orchestra) {
    for (const auto& line : recipe.lines) {
        if (line.verb == "time") {
            line.allowOnly({"tempo", "beats"});
            // Four beats at tempo 120 last 4 * 60 / 120 = 2 seconds.
            barSeconds = line.number("beats", 4) * 60 / line.number("tempo", 120);
        } else if (line.verb == "mix") {
            line.allowOnly({"reverb", "level"});
            reverb = line.number("reverb", 0);
            decibels = line.number("level", 0);
        } else if (line.verb == "loop") {
            loops = true;
            for (const auto& name : line.words) chords.emplace_back(name);
        } else if (line.verb == "play") {
            line.allowOnly({"bars", "gain", "lowest", "legato"});
            if (line.words.size() < 2 || !orchestra.contains(line.words.front())) {
                throw std::runtime_error("a part needs a known instrument and notes");
            }
            parts.push_back(line);
        } else {
            // Any other verb must name a waveform; Voice throws if it does not.
            voices.emplace_back(line);
        }
    }
    if (loops && chords.empty()) throw std::runtime_error("a loop needs a chord for each bar");
}

Signal Score::perform() const {
    Signal mix;
    // Voices outside a part get the default note, which their own pitch and length can override.
    for (const Voice& voice : voices) voice.addTo(mix, {});
    for (const auto& part : parts) play(mix, part);
    // Must come before master(), which divides by the loudness and the peak.
    if (peak(mix) == 0) throw std::runtime_error("nothing sounds");
    master(mix);
    return mix;
}

std::vector<Score::Beat> Score::beatsOf(const recipes::Line& part) const {
    const auto bars = barsOf(part);
    // Counted from 1 with the last bar included. By default a part fills the whole loop, or plays
    // once when there is none.
    const auto range = part.numbers("bars", {1, static_cast<double>(loops ? chords.size() : bars.size())});
    // Bars 5 to 8 become first = 4 and end = 8, so two written bars are played twice.
    const auto first = static_cast<std::size_t>(range[0] - 1), end = static_cast<std::size_t>(range[1]);
    if (bars.empty() || end <= first || (end - first) % bars.size() != 0) {
        throw std::runtime_error("a part of " + part.words.front() + " does not fill its bars");
    }
    const int lowest = notePitch(part.settings.contains("lowest") ? part.text("lowest") : "C4");

    std::vector<Beat> beats;
    for (std::size_t bar = first; bar < end; ++bar) {
        const Bar& words = bars[(bar - first) % bars.size()];
        // The words of a bar share it evenly: four words get a quarter of a bar each.
        const double step = 1.0 / static_cast<double>(words.size());
        auto start = static_cast<double>(bar);
        for (const auto& word : words) {
            // Lengthens the beat before it, also across a bar line. After a rest it lengthens the
            // silence, as a rest is a beat without pitches.
            if (word == "-" && !beats.empty()) {
                beats.back().length += step;
            } else {
                beats.push_back({start, step, pitchesOf(word, bar, lowest)});
            }
            start += step;
        }
    }
    return beats;
}

std::vector<int> Score::pitchesOf(const std::string& word, std::size_t bar, int lowest) const {
    if (word == ".") return {};
    if (word == "x") return {lowest};
    std::vector<int> pitches;
    if (std::isdigit(static_cast<unsigned char>(word.front()))) {
        if (bar >= chords.size()) throw std::runtime_error("no chord to take " + word + " from");
        // Each digit is a degree of this bar's chord, so "135" sounds three notes at once.
        for (const char degree : word) pitches.push_back(chords[bar].pitch(degree, lowest));
    } else {
        for (const auto& name : recipes::split(word, '+')) pitches.push_back(notePitch(name));
    }
    return pitches;
}

void Score::play(Signal& mix, const recipes::Line& part) const {
    const Instrument& instrument = orchestra.at(part.words.front());
    const double gain = part.number("gain", 1), legato = part.number("legato", 0.9);

    // A part has few different notes, and making one costs far more than mixing it.
    std::map<std::pair<int, std::size_t>, Signal> made;
    for (const Beat& beat : beatsOf(part)) {
        const double seconds = beat.length * barSeconds * legato;
        for (const int pitch : beat.pitches) {
            // Keyed by the length in samples, so that lengths which round alike share one note. A
            // new entry is empty, which marks it as still to be made.
            Signal& note = made[{pitch, toSamples(seconds)}];
            if (note.empty()) {
                for (const Voice& voice : instrument) voice.addTo(note, {toHertz(pitch), seconds});
            }
            // Legato shortens the note but not the distance to the next one.
            addAt(mix, note, beat.start * barSeconds, gain);
        }
    }
}

void Score::master(Signal& mix) const {
    // The reverb comes first, so that its tail is folded into the loop or trimmed, and the level
    // is measured on the final shape.
    if (reverb > 0) reverberate(mix, reverb);
    if (loops) {
        wrapAround(mix, static_cast<double>(chords.size()) * barSeconds);
    } else {
        trimEnd(mix);
    }
    const double wanted = loops ? fromDecibels(kMusicLoudness) / loudness(mix, 10)
                                : fromDecibels(kEffectLoudness) / loudness(mix, 0.1);
    // The smaller gain wins: a spiky sound stays below its wanted loudness rather than pass the
    // highest peak.
    amplify(mix, std::min(wanted * fromDecibels(decibels), fromDecibels(kHighestPeak) / peak(mix)));
}

}  // namespace vexhold::sound
