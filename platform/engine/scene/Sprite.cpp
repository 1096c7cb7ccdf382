/*
 * Draws one picture at the picture's own size, whatever the node's box is, either whole or
 * crumbling into tiles. Mirroring is put into the transform before that choice, so both ways of
 * drawing share it. An empty sprite draws nothing.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/render/Canvas.h"

namespace engine {

Sprite::Sprite() {
    setAnchor(anchor::centre);
}

Sprite::Sprite(std::string_view picture) : Sprite() {
    setPicture(picture);
}

bool Sprite::setPicture(std::string_view name) {
    const auto picture = pictures::get(name);
    // A null picture is ignored by the overload, so the old one stays on show.
    setPicture(picture);
    return picture != nullptr;
}

void Sprite::setPicture(Ref<const Picture> picture) {
    if (!picture) return;
    shown = std::move(picture);
    // This replaces a box set by hand, which has to be set again after each change of picture.
    setContentSize(shown->size);
}

std::string_view Sprite::pictureName() const {
    return shown ? std::string_view(shown->name) : std::string_view();
}

void Sprite::setDissolve(float progress, Size tile) {
    dissolved = progress;
    dissolveTile = tile;
}

void Sprite::draw(Canvas& canvas, const Affine& toWindow) {
    if (!shown) return;
    const Size size = shown->size;
    // Scaling by -1 throws the picture to the far side of the origin, and the shift brings it
    // back: x 0 lands on the width, and the width on 0.
    const Affine mirrored = toWindow * Affine::of({flippedX ? size.width : 0, flippedY ? size.height : 0},
                                                  flippedX ? -1 : 1, flippedY ? -1 : 1, 0);
    if (dissolved > 0) {
        drawDissolving(canvas, mirrored);
    } else {
        canvas.draw(*shown->texture, shown->area, mirrored, {{}, size}, {color(), opacity()});
    }
}

void Sprite::drawDissolving(Canvas& canvas, const Affine& toWindow) {
    const PixelRect& area = shown->area;
    const float pixelsPerPoint = static_cast<float>(area.width) / shown->size.width;
    // At least one pixel, or the loops below would not advance.
    const int tileWidth = std::max(1, static_cast<int>(dissolveTile.width * pixelsPerPoint));
    const int tileHeight = std::max(1, static_cast<int>(dissolveTile.height * pixelsPerPoint));
    constexpr float kEdge = 0.35f;  // The share of the diagonal over which tiles are shrinking.

    for (int y = 0; y < area.height; y += tileHeight) {
        for (int x = 0; x < area.width; x += tileWidth) {
            // Texture columns are mirrored on screen when flipped, so the distance is counted from
            // the other side and crumbling still starts at the visible right.
            const int fromRight = flippedX ? x : area.width - x;
            const float along =
                static_cast<float>(fromRight + y) / static_cast<float>(area.width + area.height);
            // The share of its size that a tile keeps. Progress is stretched by the edge so that
            // the last tile is gone at exactly 1. Halfway along the diagonal at progress 0.5 it is
            // (0.5 - 0.675) / 0.35 + 1 = 0.5.
            const float left = std::clamp((along - dissolved * (1 + kEdge)) / kEdge + 1, 0.0f, 1.0f);
            if (left == 0) continue;
            const PixelRect tile{area.x + x, area.y + y, std::min(tileWidth, area.width - x),
                                 std::min(tileHeight, area.height - y)};
            // Texture rows run down and points run up, hence the reversed y. The centre is fixed,
            // so a tile shrinks towards its own middle.
            const Point centre =
                Point(x + tile.width / 2.0, area.height - y - tile.height / 2.0) * (1 / pixelsPerPoint);
            const Size size(tile.width * left / pixelsPerPoint, tile.height * left / pixelsPerPoint);
            canvas.draw(*shown->texture, tile, toWindow, {centre - size.centre(), size},
                        {color(), opacity()});
        }
    }
}

}  // namespace engine
