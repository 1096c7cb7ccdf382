#pragma once

#include <string>

#include "core/Common.h"
#include "core/Pref.h"

/// The effects that last until a stored time: two rumours, two share boosts and the king's death.
namespace vexhold::timed {

inline bool isActive(pref::Text effect) {
    return Common::isAhead(effect.get());
}

enum class Wording { Opening, Refresh };

/// What the ticker says of the effect that matters most; empty when none is active.
std::string tickerText(Wording wording);

/// Ends the rumours and the boosts. Call it inside a guarded write of the parameters.
void endBlessings();

/// Whether both boosts are long enough past for a new offer.
bool shareMayBeOffered();

}  // namespace vexhold::timed
