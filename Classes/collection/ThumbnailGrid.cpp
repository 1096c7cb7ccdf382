/*
 * Lays out pictures in a scrolling grid and tells a tap from a scroll. `onTouchBegan` finds the
 * cell, and `touchCell` enlarges it and waits a moment before calling its handler. Meanwhile
 * `onTouchMoved` and `onTouchEnded` update `moved`, which the delayed callback reads to decide
 * whether the tap still counts. The end of a touch also checks whether the list was pulled far
 * enough for `onOverpull`. The tab header is independent of the grid and is rebuilt at each
 * `show`.
 */
#include "collection/ThumbnailGrid.h"

#include <algorithm>

#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr int kRowsWithoutScrolling = 3;
constexpr float kPitch = 100;

// The list runs on under the menu bar and the foot of the tabs, where its cells cannot be seen.
constexpr float kLowestTouch = 100;
constexpr float kHighestTouch = 415;
constexpr float kTapTolerance = 3;

constexpr int kTabMenuTag = 100;
constexpr int kTabPictureTag = 102;

Size paperSize(int places) {
    // Rounds up to full rows and counts those beyond three. Ten places make 4 rows, 1 of them
    // extra, so the paper grows by 100; nine or fewer add nothing.
    const int extraRows = std::max(0, (places + kColumns - 1) / kColumns - kRowsWithoutScrolling);
    return {320, ui::byHeight(420, 340) + kPitch * extraRows};
}

}  // namespace

ThumbnailGrid::ThumbnailGrid(int places, Color paper)
    : ScrollView({320, ui::byHeight(420, 260)}, Direction::Vertical,
                 ColorLayer::create(paper, 255, paperSize(places))) {
    setPosition({0, ui::byHeight(0, 90)});
    scrollToTop();
}

Sprite& ThumbnailGrid::addCell(int place, std::string_view picture, std::function<void()> onTap) {
    // Place 4 falls in row 1, column 1: x is 160, and y is 160 below the top of the paper.
    const int row = place / kColumns;
    const Point at{60 + kPitch * (place % kColumns), content().contentSize().height - 60 - kPitch * row};
    Sprite& cell = content().add(Sprite::create(picture), {.at = at});
    // Cells without a handler stay out of `cells`, so the hit tests never find them.
    if (onTap) cells.push_back({&cell, std::move(onTap)});
    return cell;
}

// Keeps to the same touch band as `onTouchBegan`, so that a cell out of sight under the bars is
// not reported.
const Node* ThumbnailGrid::pressableAt(Point world) const {
    if (!claimsTouchAt(world) || world.y < kLowestTouch || world.y > kHighestTouch) return nullptr;
    const auto touched =
        std::ranges::find_if(cells, [world](const Cell& cell) { return cell.picture->isHitAt(world); });
    return touched != cells.end() ? touched->picture : nullptr;
}

bool ThumbnailGrid::onTouchBegan(const Touch& touch) {
    // Once the scroll view has taken the touch, the answer is true even where no cell may be
    // tapped, so the list can still be dragged from there.
    if (!ScrollView::onTouchBegan(touch)) return false;
    // One tap at a time, or a double tap would open two popups.
    if (tapPending || touch.location.y < kLowestTouch || touch.location.y > kHighestTouch) return true;
    const auto touched =
        std::ranges::find_if(cells, [&](const Cell& cell) { return cell.picture->isHitAt(touch.location); });
    if (touched != cells.end()) touchCell(*touched);
    return true;
}

void ThumbnailGrid::touchCell(const Cell& cell) {
    tapPending = true;
    moved = false;
    cell.picture->setScale(1.1f);
    // `onTap` comes last because it may remove the grid; the callback uses no member after it.
    const auto select = [this, onTap = cell.onTap] {
        tapPending = false;
        if (!moved) onTap();
    };
    cell.picture->runAction(act::sequence({act::delay(0.1f), act::call(select), act::scaleTo(0.1f, 1)}));
}

void ThumbnailGrid::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    moved = true;
}

void ThumbnailGrid::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    const Point way = touch.location - touch.start;
    // A trembling finger sets `moved`, and lifting it within 3 points on both axes clears it
    // again: a way of (2, -3) is a tap, (4, 0) is not. This helps only if the finger lifts before
    // the 0.1 second delay is over.
    if (std::abs(way.x) <= kTapTolerance && std::abs(way.y) <= kTapTolerance) moved = false;

    // These are the lower and upper edges of the paper. A paper 420 high triggers at an offset of
    // 200 or more, or of -200 or less, where its top is at 220. The call stays last, since the
    // handler may remove the grid.
    const float bottom = contentOffset().y;
    const float top = bottom + content().contentSize().height;
    if (onOverpull && (bottom >= 200 || top <= 220)) onOverpull();
}

void TabHeader::show(Node& screen, const std::function<void(int)>& onTab) const {
    // The old header is found by its tags, so other nodes of the screen must not use them.
    screen.removeChildByTag(kTabPictureTag);
    screen.removeChildByTag(kTabMenuTag);
    const Point foot = ui::fromCentre(0, ui::byHeight(130, 110));
    screen.add(Sprite::create(picture),
               {.at = foot, .anchor = anchor::bottom, .z = z, .tag = kTabPictureTag});

    ui::Buttons areas;
    for (int tab = 1; tab <= tabs; ++tab) {
        areas.push_back(ui::button(hitArea, [onTab, tab] { onTab(tab); }));
        areas.back()->setAnchor(anchor::bottom);
    }
    ui::addRow(screen, areas,
               {.at = foot + Point{-20, 5},
                .z = z,
                .tag = kTabMenuTag,
                .priority = kModalPriority,
                .padding = padding});
}

}  // namespace vexhold
