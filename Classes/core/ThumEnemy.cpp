/*
 * Builds the picture's name from pictured()'s number, padded to two digits: 7 gives
 * "thumbnail_enemy07.png".
 */
#include "core/ThumEnemy.h"

#include <fmt/printf.h>

namespace vexhold {

engine::Ref<ThumEnemy> ThumEnemy::create(int kind) {
    return showing<ThumEnemy>(fmt::sprintf("thumbnail_enemy%02d.png", pictured(kind)));
}

}  // namespace vexhold
