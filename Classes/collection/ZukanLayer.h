#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/MasterRows.h"
#include "engine/scene/Layer.h"

namespace vexhold {

class ThumbnailGrid;
namespace ui {
class Popup;
}

enum class ZukanTab { Levels = 1, Monsters, Heroes, Costumes };

/// The encyclopedia: a grid each of the levels, monsters, heroes and costumes, in which what the player has
/// not met yet is locked. Pulling a list far past its end turns the tab to its hidden side (`ura`). A tap on
/// an entry opens its popup, and a complete collection is rewarded with a costume.
class ZukanLayer : public engine::Layer {
public:
    explicit ZukanLayer(ZukanTab firstTab);

private:
    struct Award;
    using Grid = engine::Ref<ThumbnailGrid>;

    // Tabs and awards: ZukanLayer.cpp
    void pushTabBtn(ZukanTab chosen);
    void openTab(ZukanTab chosen);
    bool hasHiddenSide() const;
    void turnOver();
    void makeZukan(Side shown);
    void setTabMenu();
    void checkCompletion();
    void kingGetView(const Award& award);
    void kingTweetView(const Award& award);

    // The grids: ZukanLayerGrids.cpp
    static std::set<int> unlocked(ZukanType type);
    Grid makeGrid();
    Grid emptyGrid(std::size_t places) const;
    Grid makeFlagisiousZukan();
    Grid makeMoteZukan();
    engine::Node& addLevelCell(ThumbnailGrid& grid, int level, int reached);
    Grid makeMonsZukan();
    Grid makeBrainwashZukan();
    Grid makeKingZukan();

    // The popups: ZukanLayerPopups.cpp
    engine::Node& openBackdrop();
    void selectFlagisiousBtn(int level);
    void selectFlagisiousMaxBtn(int level);
    void describeLevel(const ui::Popup& popup, int level, float pictureScale,
                       std::optional<engine::Point> noticeAt = {});
    void pushPhotoBtn(int photo);
    void selectMonsBtn(const MonsterKind& monster);
    void selectBrainwashBtn(const EnemyKind& hero);
    void selectKingBtn(const KingKind& costume);
    void addShareRow(const ui::Popup& popup, engine::Point at, const std::string& text,
                     std::optional<engine::Point> noticeAt = {});
    void addCloseButton(const ui::Popup& popup, engine::Point at);
    void pushSaveButton(std::optional<engine::Point> noticeAt);
    void PushTarvoBtn();
    void closeModalBtn();

    ZukanTab tab = ZukanTab::Levels;
    Side side = Side::Normal;
};

}  // namespace vexhold
