#pragma once

#include <functional>
#include <optional>

#include "core/MasterRows.h"
#include "core/TopLevels.h"

namespace vexhold {

/// Where the king stands on the ladder he is climbing: notoriety or, during the charm story, charm. It
/// decides when a level is due and how much a settlement may move him.
struct Standing {
    /// From the preferences and the master data.
    static Standing current();

    int topLevel() const { return charm ? kTopMoteLevel : kTopFlagitious; }
    bool levelIsDue() const;
    /// The master row of the level to come.
    Level nextLevel() const;

    /// As much of a gain as is worth one level at most. Never below 0.
    int cappedGain(int gain) const;
    /// What a settlement pays of a reward: nothing for an absurd one, even when a level would take only a
    /// little of it; otherwise one level's worth at most.
    int settledGain(int reward) const;
    /// As much of a loss (a negative number) as leaves the king his level. Never above 0.
    int cappedLoss(int loss) const;

    bool charm = false;
    int level = 0;
    /// The experience earned on this ladder.
    int progress = 0;
    /// The progress that a level takes; nothing for a level without a row.
    std::function<std::optional<int>(int level)> threshold;
};

}  // namespace vexhold
