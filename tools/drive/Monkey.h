#pragma once

namespace vexhold::drive {

class Driver;

/// Plays `steps` random taps, holds, drags and waits, mostly on what can be pressed. It has a generator of
/// its own, so a seed repeats a run, and it never confirms quitting.
void playMonkey(Driver& driver, unsigned seed, int steps);

}  // namespace vexhold::drive
