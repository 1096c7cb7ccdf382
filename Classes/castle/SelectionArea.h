#pragma once

#include <functional>
#include <vector>

#include "core/ThumMons.h"
#include "core/Trap.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/ScrollView.h"

namespace vexhold {

/// The white panel at the bottom of the castle: a strip of the monsters or the traps in the box, under three
/// tabs. It shows the box as it was when it was made; the screen replaces it whenever the box changes.
class SelectionArea : public engine::ColorLayer {
public:
    enum class Tab { Traps = 500, Monsters, OpenClose = 503 };
    /// How far the area sinks behind the menu bar while the castle fights.
    static constexpr float kClosedY = -80;

    /// `page` is `Tab::Traps` or `Tab::Monsters`. The strip is scrolled as near to `offset` as it goes.
    SelectionArea(Tab page, MonsSort order, engine::Point offset, const std::function<void(Tab)>& onTab);

    engine::Point offset() const { return thumbScroll->contentOffset(); }
    /// The thumbnail under a point of the window, or null.
    ThumMons* monsterAt(engine::Point at) const;
    Trap* trapAt(engine::Point at) const;

    /// Names the order of the strip for a second.
    void announce(MonsSort order);
    /// Counts down the rest of fallen monsters, and revives those whose time is up.
    void monsActiveUpdate();

private:
    void listMonsters(MonsSort order);
    void listTraps();
    void place(const engine::Ref<engine::Node>& thumbnail, int tag);
    void addTabs(Tab page, const std::function<void(Tab)>& onTab);

    engine::Ref<engine::Node> thumbContainer;
    engine::ScrollView* thumbScroll;
    std::vector<engine::Ref<ThumMons>> monsThumbs;
    std::vector<engine::Ref<Trap>> trapThumbs;
};

}  // namespace vexhold
