#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

/// A layer of buttons. It starts at the window centre, and its items are placed about its own position.
/// It claims only a touch on a shown, enabled item, and fires the item under the finger on release.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;

    explicit Menu(const std::vector<Ref<MenuItem>>& items = {});

    static Ref<Menu> create(const std::vector<Ref<MenuItem>>& items = {}) { return make<Menu>(items); }

    /// Lines the items up, centred on the menu's position: left to right, or top to bottom.
    void alignHorizontally(float padding = 5);
    void alignVertically(float padding = 5);

    void setEnabled(bool enable) { enabled = enable; }
    bool isEnabled() const { return enabled; }

    /// The item that a touch at this point of the window would press, or null.
    MenuItem* itemAt(Point world) const;

    bool claimsTouchAt(Point world) const override { return itemAt(world) != nullptr; }
    const Node* pressableAt(Point world) const override { return itemAt(world); }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onExit() override { hold(nullptr); }

private:
    void align(Point direction, float padding);
    void hold(MenuItem* item);

    Weak<MenuItem> held;
    bool enabled = true;
};

}  // namespace engine
