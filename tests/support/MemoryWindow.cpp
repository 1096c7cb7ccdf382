/*
 * Draws the director's scenes into a surface of 640 by 1136 pixels through SDL's software
 * renderer, which the display uses from the constructor until the destructor detaches it.
 */
#include "support/MemoryWindow.h"

#include <SDL.h>

#include "engine/Director.h"
#include "engine/render/Display.h"

namespace vexhold::test {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;

}  // namespace

MemoryWindow::MemoryWindow()
    : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888)),
      painter(SDL_CreateSoftwareRenderer(surface)) {
    engine::director().display().attach(painter);
    engine::director().display().setFrameSize({kWidth, kHeight});
}

MemoryWindow::~MemoryWindow() {
    // Detached first, so that the display holds no pointer to a destroyed renderer.
    engine::director().display().attach(nullptr);
    SDL_DestroyRenderer(painter);
    SDL_FreeSurface(surface);
}

void MemoryWindow::draw() {
    engine::director().draw();
    // SDL may queue drawing commands, and the surface is complete only once they have run.
    SDL_RenderFlush(painter);
}

}  // namespace vexhold::test
