#pragma once

#include <functional>
#include <vector>

#include "core/Hammer.h"
#include "core/ZukanModalLayer.h"

namespace vexhold {

/// The résumé of one monster in the box, under a strip of the player's hammers. Dragging a hammer onto it
/// changes the monster's personality, after a question. While it is open it takes every touch.
class MonsterResume : public ZukanModalLayer {
public:
    /// Ahead of the buttons of any popup that lies beneath.
    static constexpr int kPriority = -132;

    /// The handlers belong to the two buttons, and are expected to remove the résumé.
    MonsterResume(int listNo, std::function<void()> onClose, std::function<void()> onDismiss);

    const engine::Node* pressableAt(engine::Point world) const override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void clearPage();
    void showCard(bool popIn);
    void addHammerStrip();
    void hammerSelectArea(int itemno);
    void pushHammerOKBtn(int itemno);
    void pushHammerNGBtn();
    static void cutInSound();

    const int listNo;
    std::function<void()> onClose;
    std::function<void()> onDismiss;
    /// Holds the card and the strip, or the question.
    engine::Node& page;
    std::vector<engine::Ref<Hammer>> hammerIcons;
    engine::Ref<Hammer> dragged;
    bool striking = false;
};

}  // namespace vexhold
