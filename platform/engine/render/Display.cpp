/*
 * Holds the device that frames and screenshots are drawn on, and works out how the design area
 * lies in the frame. The device is the host's renderer once attached, or a software one made on
 * first need. Replacing the device or raising its generation is all it takes to renew textures,
 * since each compares itself with the device when drawn. Screenshots go through a canvas's capture
 * and are read back before the target changes.
 */
#include "engine/render/Display.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/render/Canvas.h"
#include "engine/render/Device.h"
#include "engine/render/Texture.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

/// The PNG file of a picture, or nothing.
std::string encodePng(SDL_Surface& picture) {
    // Room for pixels that do not compress at all.
    std::string bytes(static_cast<std::size_t>(picture.pitch + 16) * picture.h + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool encoded = stream && IMG_SavePNG_RW(&picture, stream, 0) == 0;
    // The stream's position after saving is the length of the file, so it is read before closing;
    // a failure leaves the result empty.
    bytes.resize(encoded ? SDL_RWtell(stream) : 0);
    if (stream) SDL_RWclose(stream);
    return bytes;
}

}  // namespace

Device::Device(SDL_Renderer* borrowed) : renderer(borrowed) {
    if (renderer) return;
    // Without a window only screenshots are looked at, and they bring their own target.
    memory.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer = SDL_CreateSoftwareRenderer(memory.get());
}

Device::~Device() {
    // `memory` is set only for a renderer made here, so a borrowed one is left to the host. The
    // surface is freed after this body, and so outlives the renderer drawing into it.
    if (memory) SDL_DestroyRenderer(renderer);
}

void Display::attach(SDL_Renderer* renderer) {
    device = renderer ? std::make_shared<Device>(renderer) : nullptr;
}

const std::shared_ptr<Device>& Display::currentDevice() {
    if (!device) device = std::make_shared<Device>(nullptr);
    return device;
}

void Display::reloadTextures() {
    if (device) ++device->generation;
}

// The smaller ratio makes both sides fit. A design of 640 x 960 in a frame of 640 x 1136 has scale
// 1 and bars of 88, so design y = 0 lies at pixel 1048 and y = 960 at 88.
Affine Display::designToPixels() const {
    const Size design = windowSize();
    const float scale = std::min(frame.width / design.width, frame.height / design.height);
    const Point bar{std::floor((frame.width - design.width * scale) / 2),
                    std::floor((frame.height - design.height * scale) / 2)};
    return Affine::of({bar.x, bar.y + design.height * scale}, scale, -scale, 0);
}

Point Display::toDesign(Point pixel) const {
    return designToPixels().inverse()(pixel);
}

Point Display::toPixels(Point design) const {
    return designToPixels()(design);
}

void Display::drawFrame(const std::function<void(Canvas&)>& paint) {
    // `currentDevice` may create the device, so it has to come before the plain uses of `device`.
    // Clearing the whole frame also blackens the bars, which the canvas will not touch.
    SDL_SetRenderDrawColor(currentDevice()->renderer, 0, 0, 0, 255);
    SDL_RenderClear(device->renderer);
    if (frame.width < 1 || frame.height < 1) return;
    Canvas canvas(device, designToPixels());
    paint(canvas);
}

void Display::prepareASheet() {
    for (const Ref<Texture>& sheet : pictures::texturesOfSheets()) {
        // A sheet whose decoding failed counts as ready as well, so it does not hold up the ones
        // after it.
        if (sheet->isReadyOn(*currentDevice())) continue;
        sheet->on(device);
        return;
    }
}

bool Display::savePng(const std::filesystem::path& file, float pixelsPerPoint,
                      const std::function<void(Canvas&)>& paint) {
    std::string png;
    // Only the scale of this canvas matters to `capture`, which works out its own placement.
    Canvas canvas(currentDevice(), Affine::of({}, pixelsPerPoint, -pixelsPerPoint, 0));
    canvas.capture(paint, [&] {
        int width = 0;
        int height = 0;
        // While a texture is the target, SDL reports that texture's size here, not the window's.
        SDL_GetRendererOutputSize(device->renderer, &width, &height);
        const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
        if (picture && SDL_RenderReadPixels(device->renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels,
                                            picture->pitch) == 0) {
            png = encodePng(*picture);
        }
    });
    // The string is empty whether the target, the reading or the encoding failed.
    if (png.empty()) log("cannot draw a screenshot: {}", SDL_GetError());
    return !png.empty() && files::write(file, png);
}

}  // namespace engine
