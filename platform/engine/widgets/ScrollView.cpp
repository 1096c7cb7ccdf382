#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace engine {
namespace {

// Rates of exponential decay, a second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kSpeedMemory = 30;

constexpr float kRestingSpeed = 10;

}  // namespace

ScrollView::ScrollView(Size viewSize, Direction direction, Ref<Node> content)
    : scrolled(std::move(content)), direction(direction) {
    setContentSize(viewSize);
    setClipsChildren(true);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    addChild(scrolled, {.at = {0, 0}, .anchor = anchor::bottomLeft});
}

void ScrollView::setContentOffset(Point offset) {
    scrolled->setPosition(offset);
    if (motion == Motion::Gliding) motion = Motion::Still;
}

Point ScrollView::restingOffset(Point offset) const {
    const Size view = contentSize();
    const Size whole = scrolled->contentSize();
    if (direction == Direction::Horizontal) {
        return {std::min(std::max(offset.x, view.width - whole.width), 0.0f), offset.y};
    }
    return {offset.x, std::max(std::min(offset.y, 0.0f), view.height - whole.height)};
}

void ScrollView::scrollToTop() {
    setContentOffset({contentOffset().x, contentSize().height - scrolled->contentSize().height});
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isHitAt(touch.location)) return false;
    // A tap that stops a spring half way must not leave the content there.
    dragged = motion == Motion::Gliding;
    motion = Motion::Held;
    travelled = velocity = {};
    scheduleUpdate();
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const Point step = toLocal(touch.location) - toLocal(touch.previous);
    const Point along = direction == Direction::Horizontal ? Point{step.x, 0} : Point{0, step.y};
    scrolled->setPosition(contentOffset() + along);
    travelled = travelled + along;
    dragged = true;
}

void ScrollView::onTouchEnded(const Touch&) {
    // The offset stays as it is until the next frame, so that the screen can still read how far it was
    // pulled.
    motion = dragged ? Motion::Gliding : Motion::Still;
}

void ScrollView::update(float seconds) {
    if (seconds <= 0) return;
    switch (motion) {
        case Motion::Held: {
            const float kept = std::exp(-kSpeedMemory * seconds);
            velocity = velocity * kept + travelled * ((1 - kept) / seconds);
            travelled = {};
            break;
        }
        case Motion::Gliding: glide(seconds); break;
        case Motion::Still: unscheduleUpdate(); break;
    }
}

void ScrollView::glide(float seconds) {
    const Point rest = restingOffset(contentOffset());
    const Point beyond = contentOffset() - rest;
    if (beyond.length() > 0.5f) {
        velocity = {};
        scrolled->setPosition(rest + beyond * std::exp(-kSpring * seconds));
    } else if (velocity.length() > kRestingSpeed) {
        scrolled->setPosition(contentOffset() + velocity * seconds);
        velocity = velocity * std::exp(-kFriction * seconds);
    } else {
        setContentOffset(rest);
    }
}

}  // namespace engine
