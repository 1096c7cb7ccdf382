#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A renderer for as long as its textures are good. Textures remember the device they were made on, and
/// make themselves again on a new one.
struct Device {
    /// Borrows the host's renderer or, given null, makes one that needs no display.
    explicit Device(SDL_Renderer* borrowed);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// What the renderer of our own draws into; null with the host's.
    Surface memory;
    SDL_Renderer* renderer;
    /// Raised when the host has lost what the textures held.
    int generation = 0;
};

}  // namespace engine
