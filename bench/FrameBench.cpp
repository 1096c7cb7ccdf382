// Frames of the fullest castle, drawn by the software renderer at 640 x 1136.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "FullestCastle.h"
#include "Measure.h"
#include "Recording.h"
#include "engine/render/Display.h"
#include "engine/render/Texture.h"
#include "support/MemoryWindow.h"

namespace vexhold::bench {
namespace {

constexpr int kFramesASecond = 60;
// A sixtieth of a second in milliseconds: 1000 / 60 = 16.67, rounded up.
constexpr double kFrameBudget = 16.7;

/// Plays `seconds` frame by frame, and tells `afterFrame` what each took, undrawn.
void play(FullestCastle& game, int seconds, const std::function<void(Time)>& afterFrame) {
    // Counting from 1 puts the restock after frames 60, 120 and so on, when a full second has
    // passed, and outside the timed step.
    for (int frame = 1; frame <= seconds * kFramesASecond; ++frame) {
        afterFrame(timeOf([&] { game.wait(1.0 / kFramesASecond); }));
        if (frame % kFramesASecond == 0) game.restock();
    }
}

std::string pixelsOf(const test::MemoryWindow& window) {
    const SDL_Surface& surface = window.pixels();
    // A copy, since the next drawing overwrites the surface. The pitch is the length of a row in
    // bytes, padding included.
    return {static_cast<const char*>(surface.pixels), static_cast<std::size_t>(surface.pitch) * surface.h};
}

struct Comparison {
    int quads = 0;
    bool samePixels = false;
    Time ours, bare, walk;
};

/// Draws the frame both ways, turn and turn about.
Comparison compare(test::MemoryWindow& window, const Recording& frame) {
    const auto drawBare = [&] {
        frame.replay();
        // SDL may only queue the calls, and without the flush the clock could stop before they are
        // drawn.
        SDL_RenderFlush(window.renderer());
    };
    window.draw();
    const std::string wanted = pixelsOf(window);
    // Magenta covers the first picture, so whatever the replayed calls fail to paint shows as a
    // difference instead of matching what was left behind.
    SDL_SetRenderDrawColor(window.renderer(), 255, 0, 255, 255);
    SDL_RenderClear(window.renderer());
    drawBare();
    const bool samePixels = pixelsOf(window) == wanted;

    std::vector<Time> ours, bare, walk;
    for (int round = 0; round < 15; ++round) {
        ours.push_back(timeOf([&] { window.draw(); }));
        bare.push_back(timeOf(drawBare));
        // Muted, the wrapped SDL calls return at once, which leaves the cost of walking the scene.
        walk.push_back(timeOf([&] { Recording::mute([&] { window.draw(); }); }));
    }
    return {frame.quads, samePixels, median(ours), median(bare), median(walk)};
}

void busiestFrameAgainstBareCalls(benchmark::State& state) {
    keepSavesInMemory();
    test::MemoryWindow window;
    FullestCastle game;
    Comparison busiest;
    for (auto _ : state) {
        play(game, 120, [&](Time) {
            const Recording frame = Recording::of([&] { window.draw(); });
            // Recording drew nothing, so compare draws the same moment for real. It runs only when
            // a frame beats the record, and of equal frames the first is kept.
            if (frame.quads > busiest.quads) busiest = compare(window, frame);
        });
    }
    // Also true if no frame had a single quad, since samePixels starts out false.
    if (!busiest.samePixels) return state.SkipWithError("the bare calls drew another picture");
    Figure{"Busiest castle frame / bare SDL calls", busiest.ours.cpu / busiest.bare.cpu, "x",
           fmt::format("{} quads, {:.2f} / {:.2f} ms; the scene graph alone {:.3f} ms", busiest.quads,
                       busiest.ours.cpu, busiest.bare.cpu, busiest.walk.cpu)}
        .atMost(1.5);
}

void reportFrames(const char* name, const std::vector<Time>& frames) {
    // One run gives 60 x 60 = 3600 frames, so the rank is 0.99 x 3599 = 3563, and at most 36
    // frames took longer.
    const Time slow = percentile(frames, 99);
    Figure{name, slow.wall, "ms",
           fmt::format("{:.1f} ms of CPU; median {:.1f} ms, worst {:.1f} ms", slow.cpu, median(frames).wall,
                       percentile(frames, 100).wall)}
        .atMost(kFrameBudget);
}

void framesWithTheSaveOnDisk(benchmark::State& state) {
    keepSavesOnDisk();
    test::MemoryWindow window;
    FullestCastle game;
    // As the loading screens would have.
    for (auto left = engine::pictures::texturesOfSheets().size(); left > 0; --left) {
        engine::director().display().prepareASheet();
    }
    window.draw();
    std::vector<Time> undrawn, drawn;
    for (auto _ : state) {
        play(game, 60, [&](Time step) {
            undrawn.push_back(step);
            drawn.push_back(step + timeOf([&] { window.draw(); }));
        });
    }
    reportFrames("99th-percentile frame: play and saving", undrawn);
    reportFrames("99th-percentile frame: with software drawing", drawn);
}

BENCHMARK(busiestFrameAgainstBareCalls)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(framesWithTheSaveOnDisk)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vexhold::bench
