/*
 * Fills the layer's box with the node's own colour and opacity, so later changes to either show at
 * the next draw.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Canvas.h"

namespace engine {

ColorLayer::ColorLayer(Color fill, int opacity, Size size) {
    setColor(fill);
    setOpacity(opacity);
    setContentSize(size);
}

void ColorLayer::draw(Canvas& canvas, const Affine& toWindow) {
    canvas.fill(toWindow, {{}, contentSize()}, {color(), opacity()});
}

}  // namespace engine
