#pragma once

namespace vexhold {

/// A player's ID is this number less the user number, written in hexadecimal.
inline constexpr int kPlayerIdBase = 1'000'000'000;

}  // namespace vexhold
