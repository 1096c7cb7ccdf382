#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace vexhold {

/// The scrolling list of the shop and the encyclopedia: pictures in three columns, between the tabs and the
/// menu bar. A touched cell swells and acts a moment later, unless the finger has moved on to scroll.
class ThumbnailGrid : public engine::ScrollView {
public:
    /// Has room for `places` cells, stands where both screens want it, and shows its first row.
    explicit ThumbnailGrid(int places, engine::Color paper = {255, 255, 255});

    /// Places count from 0, row by row. A cell without a handler ignores touches.
    engine::Sprite& addCell(int place, std::string_view picture, std::function<void()> onTap = {});

    /// Called when the list is let go far beyond either end. It may remove the grid.
    std::function<void()> onOverpull;

    const engine::Node* pressableAt(engine::Point world) const override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    struct Cell {
        engine::Sprite* picture;
        std::function<void()> onTap;
    };

    void touchCell(const Cell& cell);

    std::vector<Cell> cells;
    bool tapPending = false;
    bool moved = false;
};

/// The row of tabs above a grid: a picture of all the tabs, and an invisible button over each.
struct TabHeader {
    std::string_view picture;
    std::string_view hitArea;
    int tabs;
    float padding = 0;
    int z = 0;

    /// Takes the place of the screen's previous header. Tabs count from 1.
    void show(engine::Node& screen, const std::function<void(int tab)>& onTab) const;
};

}  // namespace vexhold
