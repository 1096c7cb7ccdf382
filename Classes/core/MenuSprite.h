#pragma once

#include "core/Navigation.h"
#include "engine/scene/Sprite.h"

namespace engine {
class MenuItem;
}

namespace vexhold {

/// The bar at the bottom of most screens. Its six buttons lead through the menu router.
class MenuSprite : public engine::Sprite {
public:
    MenuSprite();
    /// Null when the bar's picture is not loaded.
    static engine::Ref<MenuSprite> create();

    /// Lights the button of the current screen. A target without a button changes nothing.
    void setActiveBtn(Route target);
    void setGreyBtn();

    void pushMenuBtn(Route target);
    void pushBattleOKBtn(Route target);
    void pushBattleNGBtn();

    /// Every button asks before it leaves.
    bool inBattle = false;

private:
    engine::MenuItem* buttonOf(Route target) const;
};

}  // namespace vexhold
