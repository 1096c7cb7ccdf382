#pragma once

#include <algorithm>
#include <limits>

namespace vexhold {

/// The nearest int to a sum or product worked out in 64 bits.
constexpr int saturate(long long value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

/// For gold, tickets and experience, which stop at the ends of the range instead of wrapping round.
constexpr int saturatingAdd(int a, int b) {
    return saturate(static_cast<long long>(a) + b);
}

}  // namespace vexhold
