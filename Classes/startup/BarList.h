#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/Widgets.h"
#include "engine/widgets/ScrollView.h"

namespace vexhold {

/// A scrolling column of wide bars between the status bar and the menu bar: the settings screen's topics, its
/// hints and its notices. A touched bar swells and acts a moment later, unless the list is being scrolled.
class BarList : public engine::ScrollView {
public:
    /// Where the list's top lies: right under the status bar, or under a back button of its own.
    enum class Top { UnderStatusBar, UnderBackButton };

    /// Has room for that many bars, stands in its place on the screen and shows its top.
    explicit BarList(std::size_t bars, Top top = Top::UnderStatusBar);

    /// Adds a bar whose caption is part of its pictures.
    void addPictured(const ui::Face& face, std::function<void()> onTap);
    /// Adds a blank bar and writes the caption on it.
    engine::Sprite& addCaptioned(std::string caption, std::function<void()> onTap);

    const engine::Node* pressableAt(engine::Point world) const override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    struct Bar {
        engine::Sprite* plate;
        /// Null on a captioned bar.
        engine::Sprite* pressedLook;
        std::function<void()> onTap;
    };

    engine::Sprite& addPlate(std::string_view picture);
    void press(const Bar& bar);
    void release(const Bar& bar);

    std::vector<Bar> bars;
    bool pressing = false;
    /// Outlasts a swipe, so that the touch which stops the gliding list opens no hint or notice.
    bool scrolling = false;
};

}  // namespace vexhold
