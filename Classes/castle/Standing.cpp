/*
 * Takes a snapshot of the king's level and experience and limits what one settlement may change.
 * current() chooses between two ladders and binds the matching master table into `threshold`,
 * which the other methods query when they need it. Preferences changed later do not reach an
 * existing Standing.
 */
#include "castle/Standing.h"

#include "castle/combat/Spoils.h"
#include "core/DB.h"
#include "core/Pref.h"
#include "core/Saturate.h"

namespace vexhold {

namespace {

Level rowOf(bool charm, int level) {
    return charm ? DB::getMoteData(level) : DB::getFlagitiousData(level);
}

}  // namespace

Standing Standing::current() {
    const bool charm = pref::isMode.get() != 0;
    return {.charm = charm,
            .level = (charm ? pref::motelevel : pref::flagitious).get(),
            .progress = saturate(0LL + pref::exp.get() - (charm ? pref::motestart.get() : 0)),
            .threshold = [charm](int level) {
                const Level row = rowOf(charm, level);
                return row.no != 0 ? std::optional(row.exp) : std::nullopt;
            }};
}

bool Standing::levelIsDue() const {
    if (level >= topLevel()) return false;
    const auto needed = threshold(level + 1);
    return needed && progress >= *needed;
}

Level Standing::nextLevel() const {
    return rowOf(charm, level + 1);
}

// Stops one point short of the level after next. With progress 100 and threshold(level + 2) = 250,
// at most 149 is paid, which leaves 249. On the last step the top level's own threshold is the
// limit.
int Standing::cappedGain(int gain) const {
    if (gain <= 0) return 0;
    if (level >= topLevel()) return gain;
    const bool lastStep = level == topLevel() - 1;
    const auto limit = threshold(lastStep ? topLevel() : level + 2);
    if (!limit) return gain;
    return std::clamp(saturate(0LL + *limit - progress - (lastStep ? 0 : 1)), 0, gain);
}

int Standing::settledGain(int reward) const {
    return cappedGain(combat::cappedGain(reward));
}

// With a threshold of 100, progress 120 and loss -50, the result is -19, which leaves 101.
int Standing::cappedLoss(int loss) const {
    const long long floor = threshold(level).value_or(0);
    // A king who stands on his threshold, or below it, has nothing left to lose.
    return 0LL + progress + loss < floor ? std::min(0, saturate(floor - progress + 1)) : loss;
}

}  // namespace vexhold
