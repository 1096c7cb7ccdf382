/*
 * Compares the purse with the whole amount before taking anything, so paying exactly the balance
 * succeeds and leaves 0.
 */
#include "collection/Spend.h"

#include "core/StatusSprite.h"
#include "engine/Notifications.h"

namespace vexhold {

bool spend(pref::Int purse, int amount) {
    if (purse.get() < amount) {
        engine::notifications::post(kMyStatus);
        return false;
    }
    purse.add(-amount);
    return true;
}

}  // namespace vexhold
