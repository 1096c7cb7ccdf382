/*
 * Hangs the picture for an attribute on the portrait, 16 from its left edge and level with its
 * top; `Attribute::None` adds nothing.
 */
#include "core/Thumbnail.h"

#include <fmt/printf.h>

namespace vexhold {

void Thumbnail::addBadge(Attribute attribute) {
    if (attribute == Attribute::None) return;
    add(Sprite::create(fmt::sprintf("type_badge%d.png", code(attribute))),
        {.at = engine::Point{16, contentSize().height}, .tag = kBadgeTag});
}

}  // namespace vexhold
