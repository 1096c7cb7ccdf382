#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/ThumEnemy.h"
#include "core/ui/Widgets.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/ScrollView.h"

namespace vexhold {

/// Brings home the soldiers that an interrupted raid left out, and dismisses those of no known kind.
void recallSoldiers();

/// Whether a finger was lifted within `slack` points of where it came down, in both directions.
bool endsWhereItBegan(const engine::Touch& touch, float slack);

/// The white panel at the bottom of the raid screens that shows the soldier reserve: one thumbnail a kind,
/// with how many are held, in a row that scrolls sideways. It finds taps on its thumbnails by itself and
/// at first swallows no touch. Its owner adds the tabs along its top edge, and slides it.
///
///     auto& strip = add(make<SoldierStrip>(SoldierStrip::Style{}, [this](const EnemyKind& kind) { ... }));
///     strip.addTab("tab5.png", 270, [this] { pushTabBtn(); });
class SoldierStrip : public engine::ColorLayer {
public:
    struct Style {
        float scale = 0.8f;
        /// How far a touched thumbnail dips.
        float nudge = 2;
        /// A finger that is lifted within this distance of where it came down has still tapped.
        float tapSlack = 3;
        /// Soldiers of this attribute are greyed out and cannot be tapped.
        std::optional<Attribute> barred;
    };
    /// Called 0.14 s after a thumbnail was touched, unless the finger has moved by then.
    using OnPick = std::function<void(const EnemyKind&)>;
    /// How far up the window the strip reaches at its place, tabs and all.
    static constexpr float kReach = 220;

    SoldierStrip(const Style& style, OnPick onPick);

    /// Counts the reserve again. The scroll position stays.
    void refresh();

    /// Lays a tab's picture on the top edge and, given a handler, an unseen button over it at `x`.
    void addTab(std::string_view picture);
    void addTab(std::string_view picture, float x, ui::Handler handler, int tag = engine::kNoTag);

    bool claimsTouchAt(engine::Point world) const override;
    const engine::Node* pressableAt(engine::Point world) const override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void addThumbnail(const EnemyKind& kind, int count, int place);

    Style style;
    OnPick onPick;
    engine::ScrollView& stripView;
    std::vector<engine::Ref<ThumEnemy>> stripThumbs;
    bool touchMoved = false;
};

}  // namespace vexhold
