/*
 * Stands between the program and five SDL render calls, which it can pass on, keep for later or
 * drop. Each wrapper packs the real call and copies of its arguments into a lambda, and route
 * decides its fate by the one shared tap. divert sets the tap while a piece of work runs: with a
 * recording the calls are collected for replay, without one they vanish. Replay goes straight to
 * SDL's own functions and so is never recorded itself.
 */
#include "Recording.h"

#include <SDL.h>

namespace vexhold::bench {
namespace {

/// The wrappers have no other way to be told.
struct Tap {
    // While false, calls are drawn at once and `into` is not looked at. While true, a null `into`
    // drops them.
    bool diverted = false;
    Recording* into = nullptr;
};

Tap& tap() {
    static Tap instance;
    return instance;
}

void divert(Recording* into, const std::function<void()>& work) {
    tap() = {true, into};
    work();
    // Clears the tap rather than restoring it, so diversions do not nest: the end of an inner one
    // would end the outer one too.
    tap() = {};
}

/// The colour and blending in force for a texture or, without one, for the renderer.
struct Brush {
    Brush(SDL_Renderer* renderer, SDL_Texture* texture) : renderer(renderer), texture(texture) {
        if (texture) {
            SDL_GetTextureColorMod(texture, &color.r, &color.g, &color.b);
            SDL_GetTextureAlphaMod(texture, &color.a);
            SDL_GetTextureBlendMode(texture, &blend);
        } else {
            SDL_GetRenderDrawColor(renderer, &color.r, &color.g, &color.b, &color.a);
            SDL_GetRenderDrawBlendMode(renderer, &blend);
        }
    }

    void apply() const {
        if (texture) {
            SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(texture, color.a);
            SDL_SetTextureBlendMode(texture, blend);
        } else {
            SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
            SDL_SetRenderDrawBlendMode(renderer, blend);
        }
    }

    SDL_Renderer* renderer;
    // Neither pointer is owned, so the renderer and texture must still exist when the recording is
    // replayed.
    SDL_Texture* texture;
    SDL_Color color{};
    SDL_BlendMode blend{};
};

/// Draws now, later or never. `draw` must hold its arguments by value.
template <class Draw>
int route(SDL_Renderer* renderer, SDL_Texture* texture, int quads, Draw draw) {
    if (!tap().diverted) return draw();
    if (Recording* recording = tap().into) {
        recording->quads += quads;
        // The setters for colour and blending are not wrapped and take effect even while
        // recording. Without a brush for each call, a texture drawn red and then blue would replay
        // as blue twice.
        recording->calls.push_back([brush = Brush(renderer, texture), draw] {
            brush.apply();
            draw();
        });
    }
    // Zero is SDL's code for success, so the drawing code carries on as if it had drawn.
    return 0;
}

}  // namespace

Recording Recording::of(const std::function<void()>& work) {
    Recording recording;
    // The tap points at this local only while `work` runs, and is cleared before the return.
    divert(&recording, work);
    return recording;
}

void Recording::mute(const std::function<void()>& work) {
    divert(nullptr, work);
}

void Recording::replay() const {
    // The order matters: later calls paint over earlier ones, and a clip rectangle holds for those
    // after it.
    for (const auto& call : calls) call();
}

extern "C" {

decltype(SDL_RenderClear) __real_SDL_RenderClear;
decltype(SDL_RenderSetClipRect) __real_SDL_RenderSetClipRect;
decltype(SDL_RenderFillRect) __real_SDL_RenderFillRect;
decltype(SDL_RenderCopyEx) __real_SDL_RenderCopyEx;
decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;

int __wrap_SDL_RenderClear(SDL_Renderer* renderer) {
    return route(renderer, nullptr, 0, [=] { return __real_SDL_RenderClear(renderer); });
}

int __wrap_SDL_RenderSetClipRect(SDL_Renderer* renderer, const SDL_Rect* area) {
    // Null is a valid area here and turns clipping off, so it is remembered apart from the copied
    // box.
    return route(renderer, nullptr, 0, [=, clips = area != nullptr, box = area ? *area : SDL_Rect{}] {
        return __real_SDL_RenderSetClipRect(renderer, clips ? &box : nullptr);
    });
}

int __wrap_SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* area) {
    return route(renderer, nullptr, 1,
                 [=, box = *area] { return __real_SDL_RenderFillRect(renderer, &box); });
}

int __wrap_SDL_RenderCopyEx(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source,
                            const SDL_Rect* target, double angle, const SDL_Point*, SDL_RendererFlip flip) {
    // Both rectangles are copied, so neither may be null. The pivot is not passed on, and SDL then
    // turns the picture about the middle of the target.
    return route(renderer, texture, 1, [=, from = *source, to = *target] {
        return __real_SDL_RenderCopyEx(renderer, texture, &from, &to, angle, nullptr, flip);
    });
}

int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                              int vertexCount, const int* indices, int indexCount) {
    // Counts four corners to a quad, so 400 vertices add 100. The arrays are copied because the
    // caller may reuse them before the replay.
    return route(renderer, texture, vertexCount / 4,
                 [=, corners = std::vector(vertices, vertices + vertexCount),
                  order = std::vector(indices, indices + indexCount)] {
                     return __real_SDL_RenderGeometry(renderer, texture, corners.data(), vertexCount,
                                                      order.data(), indexCount);
                 });
}

}  // extern "C"

}  // namespace vexhold::bench
