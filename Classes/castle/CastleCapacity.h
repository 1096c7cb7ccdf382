#pragma once

/// How much a castle holds once its owner has bought everything that enlarges it.
namespace vexhold::capacity {

inline constexpr int kMostFloors = 3;
/// A floor takes 3 monsters and 2 traps at first, and each of its two extensions one more of each.
inline constexpr int kMonstersAFloor = 5;
inline constexpr int kTrapsAFloor = 4;

}  // namespace vexhold::capacity
