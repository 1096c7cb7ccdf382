/*
 * Gives monsters and heroes their walking animations, their hit-point meter and their status
 * tints. The meter is a tree found by tags: the frame hangs on the unit, and the bar and badge
 * hang on the frame. `addMeter` must therefore come before `addBadge` and `hpSet`, which do
 * nothing without it.
 */
#include "core/Unit.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/Pref.h"
#include "core/Random.h"

namespace vexhold {

using namespace engine;

void Unit::defineGaits(const std::string& prefix, const std::string& first, const std::string& second) {
    define(prefix + "move", first, second, 0.5f);
    defineStopAndRun(prefix, first, second);
}

void Unit::addMeter(Color barColor) {
    const Size size = contentSize();
    auto& meter = add(Sprite::create("meterframe.png"),
                      {.at = Point{size.width / 2, size.height + 10}, .z = 10, .tag = kMeterTag});
    meter.setVisible(pref::isHPView.get());
    const Point barStart{5, meter.contentSize().height / 2};
    // Anchored at its left end, the bar keeps that end in place when `hpSet` scales it.
    meter.add(Sprite::create("meter.png"), {.at = barStart, .anchor = anchor::left, .tag = kBarTag})
        .setColor(barColor);
}

void Unit::addBadge(Attribute attribute) {
    Node* meter = child(kMeterTag);
    if (!meter || attribute == Attribute::None) return;
    meter->add(Sprite::create(fmt::sprintf("type_meterbadge%d.png", code(attribute))),
               {.at = Point{-6, meter->contentSize().height / 2}, .tag = kBadgeTag});
}

Node* Unit::bar() const {
    const Node* meter = child(kMeterTag);
    return meter ? meter->child(kBarTag) : nullptr;
}

void Unit::hpSet(float ratio) {
    Node* filling = bar();
    if (!filling) return;
    filling->setVisible(ratio > 0);
    // 30 of 120 hit points scale the bar to 0.25, and 1.2 is cut to 1 so that the bar stays within
    // its frame.
    if (ratio > 0) filling->setScaleX(std::min(ratio, 1.0f));
}

void Unit::hpView(bool show) {
    if (pref::isHPView.get()) showChild(kMeterTag, show);
}

void Unit::setStatus(bool& flag, bool on, Color color) {
    flag = on;
    setColor(on ? color : kPlain);
}

Point Unit::stagger(Drawn drawn) {
    int x = draw::below(10);
    int y = draw::below(10);
    if (draw::below(10) <= 4) x = -x;
    if (draw::below(10) <= 4) y = -y;
    // A step straight up or down leaves the unit looking the way that its pictures do.
    setFlipX(drawn == Drawn::LookingRight ? x < 0 : x > 0);
    // The remainder keeps the sign, so -7 gives -3 and a step is at most 3 each way. The position
    // is only returned; moving there is left to the caller.
    return position() + Point(x % 4, y % 4);
}

}  // namespace vexhold
