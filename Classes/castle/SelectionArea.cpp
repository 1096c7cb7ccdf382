/*
 * Builds a scrolling strip of thumbnails from stored rows, sets tabs above it and finds the
 * thumbnail under a point. The constructor fills either monsThumbs or trapThumbs, so the other
 * stays empty. place() works out each slot from the number of children already in thumbContainer,
 * so the listing has to finish before the container is measured and handed to the scroll view.
 * After that, monsActiveUpdate() changes the listed monsters in place, without a new query for the
 * list.
 */
#include "castle/SelectionArea.h"

#include "castle/Reserve.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr Size kAreaSize{320, 180};
constexpr Size kThumbnailSize{64, 64};
constexpr int kFirstTrapTag = 7000;

template <class T>
T* thumbnailAt(const std::vector<Ref<T>>& strip, Point at) {
    // toWorld() gives the corner where the thumbnail lies now, so hits follow the scrolling. The
    // box keeps the full 64 points, whatever scale place() has set.
    for (const auto& thumbnail : strip) {
        if (Rect{thumbnail->toWorld({}), kThumbnailSize}.contains(at)) return thumbnail.get();
    }
    return nullptr;
}

}  // namespace

SelectionArea::SelectionArea(Tab page, MonsSort order, Point offset, const std::function<void(Tab)>& onTab)
    : ColorLayer(kWhite, 255, kAreaSize), thumbContainer(make<Node>()) {
    if (page == Tab::Traps) {
        listTraps();
    } else {
        listMonsters(order);
    }
    // Needs the finished list, as the width is 80 for each child: five thumbnails make 400, which
    // is wider than the 320 of the view.
    thumbContainer->setContentSize({80 * thumbContainer->children().size(), kAreaSize.height});
    thumbScroll =
        &add(ScrollView::create(kAreaSize, ScrollView::Direction::Horizontal, thumbContainer), {.z = 100});
    // The wished offset may come from a longer strip, so restingOffset() adjusts it to this one
    // first.
    thumbScroll->setContentOffset(thumbScroll->restingOffset(offset));
    addTabs(page, onTab);
}

void SelectionArea::listMonsters(MonsSort order) {
    // Two queries, so the fallen come behind the standing whatever the order; `order` sorts only
    // within each group.
    for (const MonsStatus status : {MonsStatus::Normal, MonsStatus::Dead}) {
        for (const OwnedMonster& row : DB::getMonsListData(status, kOffFloor, order)) {
            const auto kind = DB::findMonster(row.monsterno);
            const auto thumbnail = kind ? ThumMons::create(row.monsterno) : nullptr;
            // A row without a known kind or a picture is dropped. It leaves no gap, because slots
            // are counted from children really added.
            if (!thumbnail) continue;
            thumbnail->listNo = row.no;
            thumbnail->monsterno = row.monsterno;
            thumbnail->hp = row.hp;
            thumbnail->maxHp = kind->hp;
            thumbnail->attribute = kind->attribute;
            thumbnail->nodeTag = Thumbnail::kTagBase + row.no;
            place(thumbnail, thumbnail->nodeTag);
            thumbnail->monsHpView(false);
            thumbnail->setAttributeBadge();
            // Only these rows get their activetime copied; monsActiveUpdate() passes over a
            // thumbnail whose activetime is empty.
            if (status == MonsStatus::Dead) {
                thumbnail->activetime = row.activetime;
                thumbnail->revivalLabel(row.activetime);
            }
            monsThumbs.push_back(thumbnail);
        }
    }
}

void SelectionArea::listTraps() {
    for (const OwnedTrap& row : DB::getTrapListData(kOffFloor)) {
        const auto thumbnail = DB::findTrap(row.trapno) ? Trap::createThum(row.trapno) : nullptr;
        if (!thumbnail) continue;
        thumbnail->listNo = row.no;
        thumbnail->trapno = row.trapno;
        // Numbered by place in trapThumbs, not by row, so skipped rows use no number: the first
        // trap shown gets 7000, the next 7001.
        thumbnail->actionTag = kFirstTrapTag + static_cast<int>(trapThumbs.size());
        place(thumbnail, thumbnail->actionTag);
        trapThumbs.push_back(thumbnail);
    }
}

void SelectionArea::place(const Ref<Node>& thumbnail, int tag) {
    thumbnail->setScale(0.8f);
    thumbnail->setContentSize(kThumbnailSize);
    // Counted before the thumbnail is added: the first stands at x = 8, the second at 84, the
    // third at 160.
    const Point at{8 + 76 * thumbContainer->children().size(), 116};
    thumbContainer->add(thumbnail, {.at = at, .anchor = anchor::bottomLeft, .z = tag, .tag = tag});
}

void SelectionArea::addTabs(Tab page, const std::function<void(Tab)>& onTab) {
    // Anchored by its bottom edge to the top of the area, so the tabs stand above the panel and
    // not on it.
    const Placement onTop{.at = {160, kAreaSize.height}, .anchor = anchor::bottom};
    add(Sprite::create("tab5.png"), onTop);
    Sprite& active = add(Sprite::create(page == Tab::Traps ? "tab1_2.png" : "tab1_1.png"), onTop);
    Sprite& sortMark =
        active.add(Sprite::create("cycle.png"), {.at = {86, active.contentSize().height / 2 + 2}});
    if (page == Tab::Traps) sortMark.setColor(kInk);

    // The helper captures by reference because it is used only within this call. The button's
    // callback outlives the call, so it copies `onTab` and `which`.
    const auto tab = [&](std::string_view picture, Tab which, Point anchor) {
        auto item = ui::button(
            picture, [onTab, which] { onTab(which); }, code(which));
        item->setAnchor(anchor);
        return item;
    };
    ui::addRow(*this, {tab("tab4_area.png", Tab::OpenClose, anchor::bottom)}, {.at = {270, 190}});
    ui::addRow(*this,
               {tab("tab1_area.png", Tab::Monsters, anchor::bottomLeft),
                tab("tab1_area.png", Tab::Traps, anchor::bottomLeft)},
               {.at = {70, 190}, .padding = 30});
}

// The strip keeps ownership, so the pointer must not outlive this area. On the trap page the list
// is empty and the answer is null.
ThumMons* SelectionArea::monsterAt(Point at) const {
    return thumbnailAt(monsThumbs, at);
}

Trap* SelectionArea::trapAt(Point at) const {
    return thumbnailAt(trapThumbs, at);
}

// Each call adds its own bubble, which removes itself after a second, so nothing here needs to
// keep track of it.
void SelectionArea::announce(MonsSort order) {
    const char* name = order == MonsSort::Attribute ? "屬性順序"
                       : order == MonsSort::Rarity  ? "級別順序"
                                                    : "獲得順序";
    Sprite& bubble = add(Sprite::create("fukidashi2.png"), {.at = {86, 240}});
    ui::addCaption(bubble, name, ui::bold(12, kAlertRed), {0, 4});
    bubble.runAction(act::sequence({act::delay(1), act::removeSelf()}));
}

void SelectionArea::monsActiveUpdate() {
    for (const auto& thumbnail : monsThumbs) {
        if (thumbnail->activetime.empty()) continue;
        if (reserve::reviveIfRested(thumbnail->listNo, thumbnail->activetime)) {
            // Cleared so that the next update skips this monster and does not revive it again. It
            // has to happen before revivalLabel() below, which then receives the cleared time.
            thumbnail->activetime.clear();
            thumbnail->monsHpView(true);
        }
        thumbnail->revivalLabel(thumbnail->activetime);
    }
}

}  // namespace vexhold
