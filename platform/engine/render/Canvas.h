#pragma once

#include <functional>
#include <vector>

#include "engine/render/Pictures.h"

namespace engine {

struct Device;

enum class Blend { Normal, Additive };

struct Paint {
    Color color;
    int opacity = 255;
    Blend blend = Blend::Normal;
    /// For text: an image drawn at about its own size keeps exactly its pixels.
    bool crisp = false;
};

/// What nodes draw on during one frame. A box is given in a node's own points together with the transform
/// that takes them into the window.
class Canvas {
public:
    /// `designToPixels` places the design area in the device's current target; nothing is drawn outside it.
    Canvas(std::shared_ptr<Device> device, const Affine& designToPixels);
    ~Canvas();

    float pixelsPerPoint() const { return toPixels.a; }

    /// Whether any of the box lies inside the present clip.
    bool shows(const Affine& toWindow, const Rect& box) const;

    void draw(Texture& texture, const PixelRect& area, const Affine& toWindow, const Rect& box,
              const Paint& paint);
    void fill(const Affine& toWindow, const Rect& box, const Paint& paint);

    /// Narrows drawing to a box of the window until the matching `popClip`.
    void pushClip(const Rect& window);
    void popClip();

    /// Paints the design area, on black, into a new texture instead. `finish` runs while that texture is
    /// still the renderer's target. Null when the renderer cannot make one.
    Ref<Texture> capture(const std::function<void(Canvas&)>& paint, const std::function<void()>& finish = {});

private:
    void applyClip() const;
    void drawTurned(Texture* texture, const PixelRect& area, const Affine& transform, const Rect& box,
                    const Paint& paint);

    std::shared_ptr<Device> device;
    Affine toPixels;
    std::vector<PixelRect> clips;
};

}  // namespace engine
