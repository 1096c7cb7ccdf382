/*
 * Marks a resting monster by shading its thumbnail and adding two captions, the time left and a
 * note that it rests. Each call to revivalLabel() draws a single moment, so a running countdown
 * needs repeated calls.
 */
#include "core/ThumMons.h"

#include <fmt/printf.h>

#include "core/Common.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"

namespace vexhold {

using namespace engine;

Ref<ThumMons> ThumMons::create(int kind) {
    return showing<ThumMons>(fmt::sprintf("thumbnail_monster%03d.png", pictured(kind)));
}

void ThumMons::revivalLabel(const std::string& revivalTime) {
    if (revivalTime.empty()) {
        clearCountdown(kPlain);
        hp = maxHp;
        return;
    }
    // The time past is negative before the revival, hence the sign. 3725 seconds left read as
    // 01:02:05.
    const auto left = static_cast<long long>(-Common::pastTimeCheck(revivalTime));
    if (left <= 0) return;
    // Removes the previous captions first, or they would pile up with each call.
    clearCountdown({200, 200, 200});
    // Below the picture, because the badge takes up its top.
    addCaption(fmt::sprintf("%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60), {0, 0, 255}, -17,
               kCountdownTag);
    addCaption("休息中", {255, 0, 0}, 4, kRestingTag);
}

void ThumMons::clearCountdown(Color shade) {
    removeChildByTag(kCountdownTag);
    removeChildByTag(kRestingTag);
    setColor(shade);
    // The badge is a node of its own and is shaded separately.
    if (Node* badge = child(kBadgeTag)) badge->setColor(shade);
}

void ThumMons::addCaption(const std::string& text, Color color, float y, int tag) {
    const Point at{contentSize().width / 2 + 8, y};
    Label& caption = add(Label::create(text, {.size = 16, .bold = true}),
                         {.at = at, .anchor = anchor::bottom, .tag = tag});
    caption.setColor(color);
    // A child of the caption, drawn behind its text and removed along with it.
    caption.add(ColorLayer::create(kPlain, 210, caption.contentSize()), {.z = -1});
}

}  // namespace vexhold
