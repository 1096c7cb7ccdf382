/*
 * Builds, inverts and measures the plane transforms declared in the header.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <numbers>

namespace engine {

Affine Affine::of(Point to, float scaleX, float scaleY, float degrees) {
    if (degrees == 0) return {scaleX, 0, 0, scaleY, to.x, to.y};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // The signs make positive angles clockwise with y upwards: at 90 degrees and scale 1, (1, 0)
    // goes to (0, -1).
    return {cosine * scaleX, -sine * scaleX, sine * scaleY, cosine * scaleY, to.x, to.y};
}

Affine Affine::inverse() const {
    const float determinant = a * d - b * c;
    constexpr float kFarAway = -1e9f;
    // A scale of 0 lands here; dividing by the determinant would give infinities.
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

// Adds up the two transformed edges instead of comparing four corners. Mirrored by a scaleX of -1,
// a box from 0 to 10 gets left edge -10 and width 10.
Rect Affine::bounds(const Rect& box) const {
    const Point corner = (*this)(box.origin);
    const Point across{a * box.size.width, b * box.size.width};
    const Point up{c * box.size.height, d * box.size.height};
    return {{corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
             corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f)},
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

}  // namespace engine
