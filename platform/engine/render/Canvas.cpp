/*
 * Draws pictures and plain boxes with SDL, taking each from a node's points through the window
 * into pixels. A draw is first tested against the innermost clip, then goes out as a copy or fill
 * of whole pixels when upright, or as two triangles when turned. The clip stack is mirrored in the
 * renderer's clip rectangle, so every change to the stack is applied at once. A capture redirects
 * the same renderer into a texture through a nested canvas, and must put target and clip back
 * afterwards.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <array>

#include "engine/Director.h"
#include "engine/render/Device.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

int nearestPixel(float coordinate) {
    // Converting NaN or a float beyond the range of int is undefined, so both are caught before
    // the cast. The limit also leaves the differences taken in `snapped` far from overflow.
    constexpr float kFar = 1 << 20;
    return std::isnan(coordinate) ? 0
                                  : static_cast<int>(std::floor(std::clamp(coordinate, -kFar, kFar) + 0.5f));
}

/// Each edge is rounded by itself, so that boxes that meet still meet.
SDL_Rect snapped(const Rect& pixels) {
    // The smaller y is the upper edge on screen. A box from 10.4 to 20.6 gets x = 10 and width 11,
    // and its neighbour starting at 20.6 begins at 21, without gap or overlap.
    const int x = nearestPixel(pixels.left());
    const int y = nearestPixel(pixels.bottom());
    return {x, y, nearestPixel(pixels.right()) - x, nearestPixel(pixels.top()) - y};
}

SDL_Rect toSdl(const PixelRect& area) {
    return {area.x, area.y, area.width, area.height};
}

bool overlaps(const Rect& pixels, const PixelRect& clip) {
    return clip.width > 0 && clip.height > 0 &&
           pixels.intersects({Point(clip.x, clip.y), Size(clip.width, clip.height)});
}

bool isUpright(const Affine& transform) {
    return transform.b == 0 && transform.c == 0;
}

SDL_BlendMode toSdl(Blend blend) {
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// SDL keeps these settings on the texture, so they are set before each copy; otherwise the paint
// of the previous draw would linger.
void tint(SDL_Texture* texture, const Paint& paint) {
    SDL_SetTextureColorMod(texture, paint.color.r, paint.color.g, paint.color.b);
    SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(paint.opacity));
    SDL_SetTextureBlendMode(texture, toSdl(paint.blend));
}

}  // namespace

Canvas::Canvas(std::shared_ptr<Device> target, const Affine& designToPixels)
    : device(std::move(target)), toPixels(designToPixels) {
    SDL_RenderSetClipRect(device->renderer, nullptr);
    pushClip({{}, windowSize()});
}

Canvas::~Canvas() {
    SDL_RenderSetClipRect(device->renderer, nullptr);
}

// A new clip is cut down to the one around it, so nesting can only narrow: 80 to 140 inside 0 to
// 100 leaves 80 to 100. Boxes that do not meet leave an empty clip, which `overlaps` treats as
// showing nothing.
void Canvas::pushClip(const Rect& window) {
    SDL_Rect area = snapped(toPixels.bounds(window));
    if (!clips.empty()) {
        const SDL_Rect outer = toSdl(clips.back());
        const SDL_Rect inner = area;
        if (!SDL_IntersectRect(&outer, &inner, &area)) area = {};
    }
    clips.push_back({area.x, area.y, area.w, area.h});
    applyClip();
}

// Call it only after a matching `pushClip`. The clip pushed by the constructor has to stay,
// because drawing reads `clips.back()` without checking.
void Canvas::popClip() {
    clips.pop_back();
    applyClip();
}

void Canvas::applyClip() const {
    const SDL_Rect area = toSdl(clips.back());
    SDL_RenderSetClipRect(device->renderer, &area);
}

bool Canvas::shows(const Affine& toWindow, const Rect& box) const {
    return overlaps((toPixels * toWindow).bounds(box), clips.back());
}

void Canvas::draw(Texture& texture, const PixelRect& area, const Affine& toWindow, const Rect& box,
                  const Paint& paint) {
    const Affine transform = toPixels * toWindow;
    const Rect pixels = transform.bounds(box);
    // This comes before `on`, so a texture that is out of sight or fully transparent is not
    // decoded for nothing.
    if (paint.opacity == 0 || !overlaps(pixels, clips.back())) return;
    SDL_Texture* handle = texture.on(device);
    if (!handle) return;
    if (!isUpright(transform)) return drawTurned(&texture, area, transform, box, paint);

    const SDL_Rect from = toSdl(area);
    SDL_Rect to = snapped(pixels);
    // Rounding the edges can make a text one pixel wider or narrower than its image, and scaling
    // would blur it. An image 50 wide placed from 10.4 to 60.6 rounds to a width of 51 and is put
    // back to 50.
    if (paint.crisp && std::abs(to.w - from.w) <= 1 && std::abs(to.h - from.h) <= 1) {
        to = {to.x, to.y, from.w, from.h};
    }
    if (to.w <= 0 || to.h <= 0) return;
    tint(handle, paint);
    // Pixels count downwards, so an unmirrored picture has a negative vertical scale.
    const int flip = (transform.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (transform.d > 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(device->renderer, handle, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void Canvas::fill(const Affine& toWindow, const Rect& box, const Paint& paint) {
    if (!shows(toWindow, box)) return;
    const Affine transform = toPixels * toWindow;
    // Set before the branch, since triangles without a texture take their blending from the
    // renderer too.
    SDL_SetRenderDrawBlendMode(device->renderer, toSdl(paint.blend));
    if (!isUpright(transform)) return drawTurned(nullptr, {}, transform, box, paint);
    SDL_SetRenderDrawColor(device->renderer, paint.color.r, paint.color.g, paint.color.b,
                           static_cast<Uint8>(paint.opacity));
    const SDL_Rect area = snapped(transform.bounds(box));
    SDL_RenderFillRect(device->renderer, &area);
}

// Geometry is many times slower than a copy on the software renderer, so only what is rotated comes here.
void Canvas::drawTurned(Texture* texture, const PixelRect& area, const Affine& transform, const Rect& box,
                        const Paint& paint) {
    // Bit 0 of the index means right and bit 1 means top, so the triangles 0 1 2 and 2 1 3 share
    // the diagonal from bottom right to top left. Texture coordinates are shares of the whole
    // image: an area at x = 64, 32 wide, in an image of 256 spans 0.25 to 0.375.
    std::array<SDL_Vertex, 4> corners{};
    for (int i = 0; i < 4; ++i) {
        const bool right = i % 2 == 1;
        const bool top = i >= 2;
        const Point at = transform({right ? box.right() : box.left(), top ? box.top() : box.bottom()});
        corners[i].position = {at.x, at.y};
        corners[i].color = {paint.color.r, paint.color.g, paint.color.b, static_cast<Uint8>(paint.opacity)};
        if (!texture) continue;
        corners[i].tex_coord = {
            static_cast<float>(area.x + (right ? area.width : 0)) / static_cast<float>(texture->width()),
            static_cast<float>(area.y + (top ? 0 : area.height)) / static_cast<float>(texture->height())};
    }
    SDL_Texture* handle = texture ? texture->on(device) : nullptr;
    // Colour and opacity travel in the vertices, so only the blend mode is passed on.
    if (handle) tint(handle, {.blend = paint.blend});
    constexpr std::array kTriangles{0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(device->renderer, handle, corners.data(), corners.size(), kTriangles.data(),
                       kTriangles.size());
}

Ref<Texture> Canvas::capture(const std::function<void(Canvas&)>& paint, const std::function<void()>& finish) {
    SDL_Renderer* renderer = device->renderer;
    const float scale = pixelsPerPoint();
    const int width = nearestPixel(windowSize().width * scale);
    const int height = nearestPixel(windowSize().height * scale);
    SDL_Texture* target =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) return nullptr;

    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    {
        // Design y = 0 lands on the lower edge, y = `height`, and y grows upwards from there. The
        // scope ends the inner canvas, which clears its clip, while the texture is still the
        // target.
        Canvas inner(device, Affine::of(Point(0, height), scale, -scale, 0));
        paint(inner);
    }
    if (finish) finish();
    SDL_SetRenderTarget(renderer, before);
    // The inner canvas has changed the renderer's clip, so this canvas puts its own back.
    applyClip();
    // The new texture takes over the handle. It has no source to be made from again, so it is good
    // only for this device and generation.
    return make<Texture>(width, height, target, device);
}

}  // namespace engine
