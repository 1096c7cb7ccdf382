#include "engine/widgets/Menu.h"

#include "engine/Director.h"

namespace engine {

Menu::Menu(const std::vector<Ref<MenuItem>>& items) {
    setPosition(windowCentre());
    setTouchPriority(kDefaultPriority);
    setTouchEnabled(true);
    for (const auto& item : items) addChild(item);
}

void Menu::alignHorizontally(float padding) {
    align({1, 0}, padding);
}

void Menu::alignVertically(float padding) {
    align({0, -1}, padding);
}

void Menu::align(Point direction, float padding) {
    const auto extent = [direction](const Node& item) {
        return direction.x != 0 ? item.contentSize().width * item.scaleX()
                                : item.contentSize().height * item.scaleY();
    };
    float total = -padding;
    for (const auto& item : children()) total += extent(*item) + padding;
    float edge = -total / 2;
    for (const auto& item : children()) {
        item->setPosition(direction * (edge + extent(*item) / 2));
        edge += extent(*item) + padding;
    }
}

MenuItem* Menu::itemAt(Point world) const {
    if (!enabled) return nullptr;
    for (const auto& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isEnabled() && item->isHitAt(world)) return item;
    }
    return nullptr;
}

void Menu::hold(MenuItem* item) {
    const auto before = held.lock();
    if (before.get() == item) return;
    if (before) before->setPressed(false);
    if (item) item->setPressed(true);
    held = item ? weakTo(*item) : Weak<MenuItem>();
}

bool Menu::onTouchBegan(const Touch& touch) {
    hold(itemAt(touch.location));
    return !held.expired();
}

void Menu::onTouchMoved(const Touch& touch) {
    hold(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch&) {
    const auto item = held.lock();
    hold(nullptr);
    if (item && enabled && item->isEnabled() && item->isOnStage() && item->isShown()) item->activate();
}

}  // namespace engine
