#include "core/Codes.h"

#include "core/Random.h"

namespace vexhold {

Personality getPersonalType() {
    constexpr int kCommonShare = 18;  // per cent, for each of the first five
    const int roll = draw::below(100);
    if (roll >= 95) return Personality::Romantic;
    if (roll >= 90) return Personality::Eccentric;
    return Personality{code(Personality::Airhead) + roll / kCommonShare};
}

}  // namespace vexhold
