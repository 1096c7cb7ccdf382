#pragma once

#include <functional>
#include <string_view>

#include "core/King.h"
#include "core/Monsters.h"
#include "core/ui/Popup.h"
#include "core/ui/Screen.h"

namespace vexhold {

/// What the two screens of the charm story share: the throne room with the king and his advisor, and the
/// panel on which they talk. A dialogue is a series of steps; each shows its lines at fixed times, counted in
/// seconds from its start, and then a button for the next.
class StoryLayer : public engine::Layer {
protected:
    enum class Speaker { Advisor, King };

    static constexpr engine::Color kDaydreamPink{255, 0, 100};
    static constexpr int kBackdropZ = 24;

    StoryLayer();

    /// On a short screen the panel keeps clear of the menu bar, and the room stands higher with it.
    static float stageLift() { return ui::byHeight(0, 20); }

    void addThroneRoom(std::string_view throne);
    /// Brings on the king, the advisor and the panel, whose backdrop shields the bars.
    void addDialogue();
    /// The king right of the middle, and a monster facing him. One without a picture plays its part unseen.
    static King& addKing(engine::Node& parent);
    static Monsters& addPartner(engine::Node& parent, int monsterno);
    static engine::Ref<Monsters> figureOf(int monsterno);
    static engine::Action hops(float seconds, float height, int times);

    // `y` is the top of the text, counted from the panel's centre.
    void speaker(Speaker who, float y, float time = 0);
    void line(std::string words, float y, float time, engine::Color color = kInk);
    /// Offers the button that empties the panel and calls `next`.
    void nextAfter(float time, std::function<void()> next);
    /// The advisor turns his back on the king and walks off.
    engine::Action advisorLeaves(float seconds, float distance) const;

    /// Changes the save and leaves for the hub. Only the first call acts, however fast the player taps.
    void conclude(const std::function<void()>& decision);

    King* king = nullptr;
    Monsters* advisor = nullptr;
    ZukanModalLayer* talkLayer = nullptr;
    engine::Node* talkPanel = nullptr;

private:
    void pushNextBtn(const std::function<void()>& next);

    bool concluded = false;
};

}  // namespace vexhold
