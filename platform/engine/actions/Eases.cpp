/*
 * Turns progress from 0 to 1 into eased progress that also runs from about 0 to 1, overshooting on
 * the way in some curves.
 */
#include <numbers>

#include "engine/actions/Actions.h"

namespace engine::ease {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

float exponentialOut(float t) {
    // The formula alone would end at 1 - 1/1024, so the end is pinned.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
}

float backOut(float t) {
    constexpr float kOvershoot = 1.7f;
    const float rest = t - 1;
    return 1 + rest * rest * ((kOvershoot + 1) * rest + kOvershoot);
}

float bounceOut(float t) {
    // A fall and three bounces, each half as long as the one before, all under the same gravity.
    float x = t * 2.75f;
    if (x < 1) return x * x;
    x -= 1;
    float half = 0.5f;
    // At t = 0.8 x is 1.2 here; one pass leaves x = 0.2 and half = 0.25, giving 1 - 0.0625 +
    // 0.0025 = 0.94.
    while (x > 2 * half && half > 0.125f) {
        x -= 2 * half;
        half /= 2;
    }
    return 1 - half * half + (x - half) * (x - half);
}

float elasticOut(float t) {
    constexpr float kPeriod = 0.3f;
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kPeriod);
}

float sineOut(float t) {
    return std::sin(t * kPi / 2);
}

Curve inOut(float rate) {
    return
        [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; };
}

}  // namespace engine::ease
