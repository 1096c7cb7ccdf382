#pragma once

namespace vexhold {

/// The last levels of the two ladders, notoriety and charm. Each has an ending.
inline constexpr int kTopFlagitious = 100;
inline constexpr int kTopMoteLevel = 10;

}  // namespace vexhold
