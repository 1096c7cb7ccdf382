/*
 * Decodes the catalogued effects and music through SDL_mixer and measures the samples. The fixture
 * opens a silent device and notes its rate, which turns sample counts into seconds. Effects and
 * music share the checks of length and loudness, and music is also checked at its two ends, where
 * a loop would let a gap be heard.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "content/Catalogue.h"
#include "engine/system/Audio.h"

namespace vexhold::test {
namespace {

constexpr double kFullScale = 32768;

/// Decodes as the game does, into the format of a device that nobody hears.
class Sounds : public testing::Test {
protected:
    void SetUp() override {
        // Must be set before the device is opened, because SDL chooses its driver then.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(engine::audio::openDevice());
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        // The samples are read as Sint16 below, which is only right for this format.
        ASSERT_EQ(format, AUDIO_S16SYS);
        // Counts the samples of all channels, as they lie interleaved: 44100 a second in stereo
        // gives 88200.
        samplesPerSecond = rate * channels;
    }
    void TearDown() override {
        engine::audio::shutDown();
        SDL_Quit();
    }

    std::vector<Sint16> decodeAndCheck(const catalogue::Timed& sound) const {
        const std::shared_ptr<Mix_Chunk> chunk(
            Mix_LoadWAV((catalogue::resourceFolder() / sound.name).c_str()), Mix_FreeChunk);
        if (!chunk) {
            ADD_FAILURE() << Mix_GetError();
            return {};
        }
        const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
        // Copied, because the chunk is freed on return; alen counts bytes, so it is divided by the
        // sample size.
        const std::vector samples(first, first + chunk->alen / sizeof(Sint16));
        EXPECT_LE(samples.size() / samplesPerSecond, sound.seconds);
        const double highest = peak(samples);
        EXPECT_GT(highest, 0.1) << "too quiet";
        EXPECT_LT(highest, 0.6) << "leaves no room for mixing";
        return samples;
    }

    static double peak(std::span<const Sint16> samples) {
        int highest = 0;
        // The sample is widened to int first, so -32768 gives 32768 without overflow and a peak of
        // exactly 1.
        for (const Sint16 sample : samples) highest = std::max(highest, std::abs(sample));
        return highest / kFullScale;
    }

    double samplesPerSecond = 0;
};

TEST_F(Sounds, EffectsDecodeAndAreShortAudibleAndUnclipped) {
    for (const auto& effect : catalogue::effects()) {
        SCOPED_TRACE(effect.name);
        decodeAndCheck(effect);
    }
}

TEST_F(Sounds, MusicLoopsWithoutAGap) {
    for (const auto& track : catalogue::music()) {
        SCOPED_TRACE(track.name);
        const auto samples = decodeAndCheck(track);
        // Also stops after a failed decode, whose empty result would be too short for first() and
        // last() below.
        ASSERT_GE(samples.size() / samplesPerSecond, 30);
        // An encoder pads both ends with silence, which the file must tell the decoder to drop.
        const auto moment = static_cast<std::size_t>(samplesPerSecond * 0.003);
        EXPECT_GT(peak(std::span(samples).first(moment)), 0.002);
        EXPECT_GT(peak(std::span(samples).last(moment)), 0.002);
    }
}

}  // namespace
}  // namespace vexhold::test
