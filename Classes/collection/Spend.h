#pragma once

#include "core/Pref.h"

namespace vexhold {

/// Takes gold or tickets from the purse, inside the caller's `GuardedWrite`. An offer may have been made on a
/// tampered amount that the scope has since put back: then nothing is taken, the status bar shows the true
/// amount, and the result is false.
[[nodiscard]] bool spend(pref::Int purse, int amount);

}  // namespace vexhold
