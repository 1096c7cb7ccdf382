/*
 * Moves a content layer inside a window by dragging, and on release lets it bounce off an edge or
 * settle on a page. A touch selects a child that the delegate accepts; dragging drops the
 * selection, while a release that still holds it counts as a tap. The release projects the last
 * movement to a target and compares that with the edges to choose the final motion. The delegate
 * may be null, so it is tested before use.
 */
#include "core/PagingScroll.h"

#include <algorithm>
#include <ranges>

#include "core/Codes.h"
#include "core/ui/Style.h"
#include "engine/actions/Actions.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr float kTapSlack = 4;
constexpr float kLeastFling = 14;
constexpr float kFlingReach = 12;
constexpr int kHalfClear = 127;

// Indexed by the code of `bounding`, so the order must follow that enumeration.
constexpr float (*kBoundingCurves[])(float) = {ease::exponentialOut, ease::backOut, ease::bounceOut,
                                               ease::elasticOut};

// A last movement of 14 carries 168 further, one of -20 carries -240, and one of 13 counts as
// standing still.
float fling(float movement) {
    return std::abs(movement) >= kLeastFling ? movement * kFlingReach : 0;
}

}  // namespace

PagingScroll::PagingScroll(Size size)
    : backing(add(ColorLayer::create(kRed, kHalfClear, size))),
      content(add(ColorLayer::create(kBlue, kHalfClear, Size{600, 600}))) {
    setContentSize(size);
    setClipsChildren(true);
    setTouchEnabled(true);
}

void PagingScroll::scrollTo(Point position, bool animated) {
    // A motion still running would otherwise go on moving the content away from the new position.
    content.stopAllActions();
    if (animated) {
        content.runAction(act::moveTo(1, position).eased(ease::inOut(2)));
    } else {
        content.setPosition(position);
    }
}

void PagingScroll::scrollToTop() {
    // A window 400 high over content 1000 high gives y = -600, where the upper edges meet.
    scrollTo({0, contentSize().height - content.contentSize().height}, false);
}

const Node* PagingScroll::pressableAt(Point world) const {
    if (!delegate || !claimsTouchAt(world)) return nullptr;
    for (const auto& child : content.children() | std::views::reverse) {
        if (child->isHitAt(world) && delegate->isSelectable(*child)) return child.get();
    }
    return nullptr;
}

bool PagingScroll::onTouchBegan(const Touch& touch) {
    if (clipsChildren() && !isHitAt(touch.location)) return false;
    // Catching the content in flight also cancels the pending `didShowPage` of a page that was
    // still settling.
    content.stopAllActions();
    dragging = false;
    lastMovement = {};
    selectAt(touch.location);
    return true;
}

void PagingScroll::onTouchMoved(const Touch& touch) {
    // Measured from where the touch began, and it stays true until the next touch, so returning to
    // the start does not make a tap again.
    dragging = dragging || alongAxis(touch.location - touch.start).length() > kTapSlack;
    if (dragging) {
        select(nullptr);
    } else {
        selectAt(touch.location);
    }
    if (!panning) return;
    lastMovement = alongAxis(touch.location - touch.previous);
    content.setPosition(content.position() + lastMovement);
}

void PagingScroll::onTouchEnded(const Touch&) {
    if (const auto child = selected.lock(); child && delegate) {
        // Deselects before reporting the tap. The locked reference keeps the child alive
        // throughout.
        select(nullptr);
        delegate->tapped(*child);
    }
    const Point target = content.position() + Point{fling(lastMovement.x), fling(lastMovement.y)};
    // With a window 300 wide, content 900 wide and x at -50, a last movement of 20 aims at 190 and
    // bounces to 0. One of -20 aims at -290, which lies within -600 to 0, and goes on to the
    // pages.
    if (const Point edge = withinEdges(target); edge != target) {
        content.runAction(act::moveTo(1, edge).eased(kBoundingCurves[code(bounding)]));
    } else {
        settleOnPageNear(target);
    }
}

Point PagingScroll::alongAxis(Point movement) const {
    // Width is tested first, so content that overflows both ways scrolls sideways only. Content
    // that fits does not move at all.
    if (content.contentSize().width > contentSize().width) return {movement.x, 0};
    if (content.contentSize().height > contentSize().height) return {0, movement.y};
    return {};
}

Point PagingScroll::withinEdges(Point position) const {
    // The minimum with 0 keeps the range valid for content smaller than the window, which then has
    // 0 as its only place.
    const Point lowest{std::min(0.f, contentSize().width - content.contentSize().width),
                       std::min(0.f, contentSize().height - content.contentSize().height)};
    const Point clamped{std::clamp(position.x, lowest.x, 0.f), std::clamp(position.y, lowest.y, 0.f)};
    return position + alongAxis(clamped - position);
}

void PagingScroll::select(Node* child) {
    const auto before = selected.lock();
    // A finger resting on the same child causes no repeated notifications.
    if (before.get() == child) return;
    // The selection changes before the delegate is told, so a call back into this class meets the
    // new state.
    selected = child ? weakTo(*child) : Weak<Node>();
    if (!delegate) return;
    if (before) delegate->selectionChanged(*before, false);
    if (child) delegate->selectionChanged(*child, true);
}

void PagingScroll::selectAt(Point world) {
    if (!delegate) return;
    for (const auto& child : content.children() | std::views::reverse) {
        if (child->isHitAt(world) && delegate->isSelectable(*child)) return select(child.get());
    }
    select(nullptr);
}

void PagingScroll::settleOnPageNear(Point target) {
    if (!delegate) return;
    Ref<Node> nearest;
    Point resting;
    for (const auto& child : content.children()) {
        if (!delegate->isPage(*child)) continue;
        // A page is in place when its corner lies on the window's.
        const Point inPlace = withinEdges(target + alongAxis(-child->boundingBox().origin - target));
        if (!nearest || (inPlace - target).length() < (resting - target).length()) {
            nearest = child;
            resting = inPlace;
        }
    }
    if (!nearest) return;
    delegate->willShowPage(*nearest);
    // The callback's reference keeps the page alive until the move ends. The delegate is tested
    // again because it may have gone by then.
    content.runAction(
        act::sequence({act::moveTo(0.87f, resting).eased(ease::sineOut), act::call([this, nearest] {
                           if (delegate) delegate->didShowPage(*nearest);
                       })}));
}

}  // namespace vexhold
