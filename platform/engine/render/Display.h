#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Geometry.h"

struct SDL_Renderer;

namespace engine {

class Canvas;
struct Device;

/// Where frames go: the host's window, or memory when there is none. It fits the design area into the
/// frame with black bars.
class Display {
public:
    /// Draws with the host's renderer from now on. Pass null before destroying that renderer.
    void attach(SDL_Renderer* renderer);
    /// The graphics context was lost: every texture is made again when it is next drawn.
    void reloadTextures();

    /// The size of the host's surface in pixels.
    void setFrameSize(Size pixels) { frame = pixels; }
    Size frameSize() const { return frame; }

    /// Between pixels of the frame (y down) and design points (y up).
    Point toDesign(Point pixel) const;
    Point toPixels(Point design) const;

    void drawFrame(const std::function<void(Canvas&)>& paint);
    /// Decodes one of the loaded sheets that have not been drawn yet. A host that calls it after every frame
    /// gets them done behind the loading screens, instead of stalling when a new hero first walks in.
    void prepareASheet();
    bool savePng(const std::filesystem::path& file, float pixelsPerPoint,
                 const std::function<void(Canvas&)>& paint);

private:
    Affine designToPixels() const;
    const std::shared_ptr<Device>& currentDevice();

    std::shared_ptr<Device> device;
    Size frame{640, 1136};
};

}  // namespace engine
