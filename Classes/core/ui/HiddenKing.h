#pragma once

#include <string>

#include "core/Pref.h"
#include "core/ui/Widgets.h"

namespace vexhold::ui {

/// A king in a secret costume who shows himself for a moment and is won by a tap. The screen adds him
/// where he waits, starts him with `rise` or `peek`, and decides in its handler whether the tap counts.
class HiddenKing : public engine::Menu {
public:
    struct Role {
        int costume;
        int pressedPose;  ///< which of the costume's four pictures a finger on him shows
        pref::Bool found;
        std::string_view words;
        float bubbleGap = 10;
    };

    HiddenKing(const Role& role, Handler onTap);

    /// Climbs by `height` and hops for joy.
    void rise(float height);
    /// Hangs from his position and looks over whatever hides him every ten seconds, staying up for `linger`.
    void peek(float linger = 0);
    /// A finger on `cover` is not on him, so that he is won only where he can be seen.
    void hideBehind(const engine::Node& cover);

    /// The fanfare, his words and the `found` preference.
    void greet();
    /// Greets, and gives the player the costume and its encyclopedia entry.
    void award();
    /// For a peeking king: unless he was found before, he comes out, is awarded, and leaves after a while.
    void surrender();

    bool onTouchBegan(const engine::Touch& touch) override;
    bool claimsTouchAt(engine::Point world) const override;
    const engine::Node* pressableAt(engine::Point world) const override;

private:
    /// Whether the cover that he waits behind lies under this point.
    bool isHiddenAt(engine::Point world) const;

    Role role;
    engine::MenuItem* figure;
    float hidingHeight = 0;
    engine::Weak<const engine::Node> cover;
};

}  // namespace vexhold::ui
