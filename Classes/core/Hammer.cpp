/*
 * Picks a hammer's picture by item number and draws the count badge on it.
 */
#include "core/Hammer.h"

#include <fmt/printf.h>

#include "engine/scene/Label.h"

namespace vexhold {

using namespace engine;

Ref<Hammer> Hammer::create(int itemno) {
    constexpr int kPlainHammer = 10;
    // Item 0 shows "hammer10.png", item 3 "hammer03.png".
    return showing<Hammer>(fmt::sprintf("hammer%02d.png", itemno == 0 ? kPlainHammer : itemno));
}

void Hammer::hammerNumView(bool show) {
    if (num == 0) return;
    // The old pair goes first, so repeated calls replace the badge instead of stacking another.
    removeChildByTag(kCountTag);
    removeChildByTag(kBadgeTag);
    if (!show) return;
    const float width = contentSize().width;
    add(Sprite::create("badge.png"), {.at = Point{width - 20, 10}, .z = 1, .tag = kBadgeTag}).setScale(0.6f);
    add(Label::create(std::to_string(num), {.size = 12, .bold = true}),
        {.at = Point{width - 21, 11}, .z = 2, .tag = kCountTag});
}

}  // namespace vexhold
