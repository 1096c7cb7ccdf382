/*
 * Draws a single frame of a scene change from the progress alone, keeping nothing between frames.
 * A flip renders one scene, squeezed sideways; otherwise the new scene is rendered whole and what
 * is left of the old one is laid over it in tiles.
 */
#include "engine/scene/Transition.h"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <random>

#include "engine/Director.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

void drawFlip(Canvas& canvas, Node& side, float progress) {
    // Runs from 1 through 0.71 at a quarter to about 0 halfway, where the sides change over
    // unseen, and back to 1. The absolute value keeps the second side from being mirrored.
    const float width = std::abs(std::cos(progress * std::numbers::pi_v<float>));
    // The shift keeps the scene centred: in a window 320 wide, a width of 0.5 covers 80 to 240.
    const Affine turned = Affine::of({windowCentre().x * (1 - width), 0}, width, 1, 0);
    canvas.pushClip(turned.bounds({{}, windowSize()}));
    side.render(canvas, turned);
    canvas.popClip();
}

void drawRemainingTiles(Canvas& canvas, Node& scene, float progress) {
    const Ref<Texture> image = canvas.capture([&](Canvas& target) { scene.render(target, {}); });
    if (!image) return;

    constexpr int kColumns = 9;
    constexpr int kRows = 16;
    std::array<int, kColumns * kRows> order;
    std::iota(order.begin(), order.end(), 0);
    std::ranges::shuffle(order, std::minstd_rand());  // The same order in every frame.

    const int width = image->width();
    const int height = image->height();
    const float pointsPerPixel = windowSize().width / static_cast<float>(width);
    // Tiles earlier in the order are already gone: at 0.5, 72 of the 144 are skipped.
    for (auto i = static_cast<std::size_t>(progress * order.size()); i < order.size(); ++i) {
        const int column = order[i] % kColumns;
        const int row = order[i] / kColumns;
        const int x = column * width / kColumns;
        const int y = row * height / kRows;
        // Both borders are rounded by the same formula, so neighbours meet without gaps: in an
        // image 100 wide, the first column is 0 to 11 and the last 88 to 100.
        const PixelRect tile{x, y, (column + 1) * width / kColumns - x, (row + 1) * height / kRows - y};
        canvas.draw(*image, tile, Affine::of({}, pointsPerPixel, pointsPerPixel, 0),
                    {Point(x, height - y - tile.height), Size(tile.width, tile.height)}, {});
    }
}

}  // namespace

void Transition::draw(Canvas& canvas, Node& from, Node& to, float progress) const {
    if (kind == Kind::Flip) {
        drawFlip(canvas, progress < 0.5f ? from : to, progress);
    } else {
        to.render(canvas, {});
        drawRemainingTiles(canvas, from, progress);
    }
}

}  // namespace engine
