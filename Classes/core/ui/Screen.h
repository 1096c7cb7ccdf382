#pragma once

#include <string_view>

#include "core/Settings.h"
#include "engine/scene/Sprite.h"

namespace vexhold {
class MenuSprite;
class StatusSprite;
enum class Route;
}  // namespace vexhold

/// What screens have in common: their height, furniture, music and links.
namespace vexhold::ui {

/// Whether the window is 568 high rather than 480.
bool isTall();

/// A length or coordinate that depends on the window's height.
inline float byHeight(float onTall, float onShort) {
    return isTall() ? onTall : onShort;
}

/// How much smaller a frame is drawn where it is too tall for the room that a short screen has for it.
inline constexpr float kShortScreenFrameScale = 0.82f;

/// A place in the window, by its offset from the centre.
engine::Point fromCentre(double x, double y);
/// Where a view's back button goes, under the left end of the status bar.
engine::Point backButtonPlace();

engine::Sprite& addBackground(engine::Node& screen);

struct Bars {
    StatusSprite& status;
    MenuSprite& menu;

    /// Greys both bars and has them ask before they leave the screen.
    void enterBattle() const;
};

/// Adds the status bar at z 20 and the menu bar at z 21, with the button of `active` lit if it has one.
Bars addBars(engine::Node& screen, Route active = {});

/// Starts a looping track, and pauses it at once when sound is off.
void playMusic(std::string_view track);

/// Has the host open a web page.
void openPage(WebPage page);

}  // namespace vexhold::ui
