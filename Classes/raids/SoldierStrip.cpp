/*
 * Shows the soldier reserve as a scrolling row of thumbnails and turns touches on them into picks.
 * A refresh rebuilds the row from the database. A touch starts a short dip animation and a timer
 * of the same length, and the pick is decided when the timer fires, from a flag that the move and
 * end handlers change meanwhile.
 */
#include "raids/SoldierStrip.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/DB.h"
#include "core/Deed.h"
#include "engine/Engine.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr Size kPanel{320, 180};
constexpr Size kThumbnail{64, 64};

}  // namespace

void recallSoldiers() {
    const Deed deed;
    DB::refreshBrainwashList(static_cast<int>(DB::getEnemyAllData(Side::Both).size()));
}

bool endsWhereItBegan(const Touch& touch, float slack) {
    // Both ends are rounded up before they are compared, so the slack is not exact: with a slack
    // of 3, a touch from 10.2 to 14.0 compares 11 with 14 and still passes.
    const auto near = [slack](float a, float b) { return std::abs(std::ceil(a) - std::ceil(b)) <= slack; };
    return near(touch.start.x, touch.location.x) && near(touch.start.y, touch.location.y);
}

SoldierStrip::SoldierStrip(const Style& style, OnPick onPick)
    : ColorLayer(kWhite, 255, kPanel),
      style(style),
      onPick(std::move(onPick)),
      stripView(
          add(ScrollView::create(kPanel, ScrollView::Direction::Horizontal, make<Node>()), {.z = 100})) {
    refresh();
    stripView.setContentOffset({0, 0});
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void SoldierStrip::refresh() {
    const auto reserve = DB::getBrainwashList(SoldierGroup::Reserve);
    stripThumbs.clear();
    stripView.content().removeAllChildren();
    // Each kind adds 80 points of width while thumbnails stand 76 apart from 8 on: five kinds give
    // 400 points, and the fifth thumbnail starts at 312.
    stripView.content().setContentSize({80.0 * static_cast<double>(reserve.size()), kPanel.height});
    int place = 0;
    for (const SoldierCount& soldiers : reserve) {
        if (const auto kind = DB::findEnemy(soldiers.enemyno)) addThumbnail(*kind, soldiers.cnt, place);
        // Counts kinds that were not found too, so they leave a gap and a thumbnail's tag keeps
        // matching its row in the list.
        ++place;
    }
}

void SoldierStrip::addThumbnail(const EnemyKind& kind, int count, int place) {
    const auto thumb = ThumEnemy::create(kind.enemyno);
    if (!thumb) return;
    thumb->setKind(kind);
    thumb->nodeTag = ThumEnemy::kTagBase + place;
    thumb->setScale(style.scale);
    thumb->setContentSize(kThumbnail);
    thumb->setAttributeBadge();
    thumb->add(ui::label(fmt::sprintf("×%d", count), ui::bold(16, kBlue).anchored(anchor::bottomLeft)),
               {.at = {kThumbnail.width - 10, 2}});
    // While no attribute is barred the optional is empty and equals no type, so nothing is greyed
    // out here or refused on a tap.
    if (kind.type == style.barred) thumb->setColor(kDimGrey);
    stripView.content().add(
        thumb, {.at = {8 + 76.0 * place, 116}, .anchor = anchor::bottomLeft, .tag = thumb->nodeTag});
    stripThumbs.push_back(thumb);
}

void SoldierStrip::addTab(std::string_view picture) {
    add(Sprite::create(picture), {.at = {kPanel.width / 2, kPanel.height}, .anchor = anchor::bottom});
}

void SoldierStrip::addTab(std::string_view picture, float x, ui::Handler handler, int tag) {
    addTab(picture);
    MenuItem& area =
        ui::addButton(*this, {"tab4_area.png"}, std::move(handler), {.at = {x, kPanel.height + 10}});
    area.setAnchor(anchor::bottom);
    area.setTag(tag);
}

bool SoldierStrip::claimsTouchAt(Point world) const {
    // Thumbnails scrolled out of a strip that has slid aside lie, unseen, in the window.
    return stripView.isHitAt(world);
}

const Node* SoldierStrip::pressableAt(Point world) const {
    if (!claimsTouchAt(world)) return nullptr;
    // The whole square counts, however small the picture is drawn.
    const auto touched = std::ranges::find_if(stripThumbs, [world](const auto& thumb) {
        return Rect{thumb->worldBox().origin, kThumbnail}.contains(world);
    });
    return touched != stripThumbs.end() ? touched->get() : nullptr;
}

bool SoldierStrip::onTouchBegan(const Touch& touch) {
    // Thumbnails scrolled out of a strip that has slid aside lie, unseen, in the window.
    if (!stripView.isHitAt(touch.location)) return false;
    for (const auto& thumb : stripThumbs) {
        // The whole square counts, however small the picture is drawn.
        if (!Rect{thumb->worldBox().origin, kThumbnail}.contains(touch.location)) continue;
        touchMoved = false;
        const Point dip{style.nudge, -style.nudge};
        // The delay and both moves add up to the 0.14 s of the timer below, so the thumbnail is
        // back in its place when the pick is made.
        thumb->runAction(
            act::sequence({act::delay(0.1f), act::moveBy(0.02f, dip), act::moveBy(0.02f, -dip)}));
        // Not on the thumbnail, which the refresh after an earlier tap may replace meanwhile.
        after(0.14f, [this, kind = EnemyKind(*thumb)] {
            if (!touchMoved && kind.type != style.barred) onPick(kind);
        });
        break;
    }
    // A touch between thumbnails is claimed as well, but starts no timer.
    return true;
}

void SoldierStrip::onTouchMoved(const Touch&) {
    touchMoved = true;
}

void SoldierStrip::onTouchEnded(const Touch& touch) {
    // Forgives a finger that wobbled and came back. This helps only a lift before the timer fires;
    // a finger held still is picked while it is still down.
    if (endsWhereItBegan(touch, style.tapSlack)) touchMoved = false;
}

}  // namespace vexhold
