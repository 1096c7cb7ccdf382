#pragma once

#include "engine/scene/Sprite.h"

namespace vexhold {

/// Post this notification after changing gold, experience, a level or the name.
inline constexpr const char* kMyStatus = "mystatus";

/// The bar at the top of most screens: the player's name, title, gold and level, a plus button for buying
/// gold and the button that returns to the castle. While on stage it redraws itself on `kMyStatus`.
class StatusSprite : public engine::Sprite {
public:
    StatusSprite();
    /// Null when the bar's picture is not loaded.
    static engine::Ref<StatusSprite> create();

    /// Redraws from the preferences, and cuts the gold down to the most that can be held.
    void reloadStatus();
    /// Lights the castle button.
    void setActiveBtn();
    void setGreyBtn();
    /// Switches the background and the level between notoriety (0) and charm.
    void setMode(int mode);

    void pushMenuBtn();
    void pushBattleOKBtn();
    void pushBattleNGBtn();
    void addPoint();

    /// The castle button asks before it leaves, and the plus button does nothing.
    bool inBattle = false;

protected:
    void onEnter() override;

private:
    void placeLevel(bool charm);
    void setFaces(const char* castlePicture, bool grey);

    bool changingScene = false;
};

}  // namespace vexhold
