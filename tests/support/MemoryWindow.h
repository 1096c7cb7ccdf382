#pragma once

#include "engine/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace vexhold::test {

/// Stands in for the window while it lives: frames go through the software renderer into memory, with two
/// pixels a point.
class MemoryWindow {
public:
    MemoryWindow();
    ~MemoryWindow();
    MemoryWindow(const MemoryWindow&) = delete;
    MemoryWindow& operator=(const MemoryWindow&) = delete;

    /// Draws the scene on stage, down to the last pixel.
    void draw();

    SDL_Renderer* renderer() const { return painter; }
    const SDL_Surface& pixels() const { return *surface; }

private:
    SDL_Surface* surface;
    SDL_Renderer* painter;
};

}  // namespace vexhold::test
