/*
 * Lays out a scrolling column of bars and runs a bar's action shortly after it is touched. A touch
 * goes to the scroll view first, then to the bar under it, which swells and is released by a timer
 * 0.1 s later. Two flags decide the outcome: one blocks a second press until the release, the
 * other drops the action if the list was moved.
 */
#include "startup/BarList.h"

#include <algorithm>
#include <cmath>

#include "core/Common.h"
#include "core/ui/Ui.h"
#include "startup/ShrinkToFit.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr float kPitch = 60;
constexpr std::size_t kBarsWithoutScrolling = 5;
constexpr float kTapTolerance = 3;
/// On a tall screen the list runs on behind the menu bar.
constexpr float kLowestTouch = 100;

Ref<Node> sheetFor(std::size_t bars) {
    auto sheet = make<Node>();
    // Taking the smaller count first keeps the unsigned subtraction from wrapping: 3 bars give 0
    // extra, 7 bars give 2 and so 120 more points of height.
    const std::size_t extra = bars - std::min(bars, kBarsWithoutScrolling);
    sheet->setContentSize({320, ui::byHeight(420, 340) + kPitch * extra});
    return sheet;
}

bool isNear(float from, float to) {
    return std::abs(std::ceil(to) - std::ceil(from)) <= kTapTolerance;
}

}  // namespace

BarList::BarList(std::size_t bars, Top top)
    : ScrollView({320, ui::byHeight(420, 260)}, Direction::Vertical, sheetFor(bars)) {
    // A short screen has no room above the list for the back button, but some below it, above the menu bar.
    const float shortBottom = top == Top::UnderBackButton ? 110 : 130;
    setPosition({0, ui::byHeight(40, shortBottom)});
    scrollToTop();
}

Sprite& BarList::addPlate(std::string_view picture) {
    const Size sheet = content().contentSize();
    // The place comes from the number of bars already listed, so a plate must be added before its
    // bar is pushed. The third lands 140 points below the sheet's top. The sheet doesn't grow, so
    // the count given to the constructor must cover all the bars.
    return content().add(Sprite::create(picture),
                         {.at = Point{sheet.width / 2, sheet.height - 20 - kPitch * bars.size()}});
}

void BarList::addPictured(const ui::Face& face, std::function<void()> onTap) {
    Sprite& plate = addPlate(face.normal);
    Sprite& pressedLook = plate.add(Sprite::create(face.pressed), {.at = plate.contentSize().centre()});
    pressedLook.setVisible(false);
    bars.push_back({&plate, &pressedLook, std::move(onTap)});
}

Sprite& BarList::addCaptioned(std::string caption, std::function<void()> onTap) {
    Sprite& plate = addPlate("titlebar.png");
    shrinkToFit(ui::addCaption(plate, std::move(caption), ui::bold(16, kListGrey)), {250, 30});
    bars.push_back({&plate, nullptr, std::move(onTap)});
    return plate;
}

const Node* BarList::pressableAt(Point world) const {
    if (!claimsTouchAt(world) || world.y < kLowestTouch) return nullptr;
    const auto touched =
        std::ranges::find_if(bars, [world](const Bar& bar) { return bar.plate->isHitAt(world); });
    return touched != bars.end() ? touched->plate : nullptr;
}

bool BarList::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    // One bar at a time, or a double tap would open two views.
    if (pressing || touch.location.y < kLowestTouch) return true;
    const auto touched =
        std::ranges::find_if(bars, [&](const Bar& bar) { return bar.plate->isHitAt(touch.location); });
    if (touched != bars.end()) press(*touched);
    return true;
}

void BarList::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    scrolling = true;
}

void BarList::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    if (isNear(touch.start.x, touch.location.x) && isNear(touch.start.y, touch.location.y)) scrolling = false;
}

void BarList::press(const Bar& bar) {
    pressing = true;
    bar.plate->setScale(1.1f);
    if (bar.pressedLook) {
        bar.pressedLook->setVisible(true);
        // A pictured bar forgets an earlier swipe, so only a move during this press can cancel it.
        // A captioned bar keeps the flag.
        scrolling = false;
    }
    // The bar is captured by value, since a bar added meanwhile could move the vector's elements.
    after(0.1f, [this, bar] { release(bar); });
}

void BarList::release(const Bar& bar) {
    pressing = false;
    Common::soundData(Sound::Select);
    bar.plate->setScale(1);
    if (bar.pressedLook) bar.pressedLook->setVisible(false);
    if (!scrolling) bar.onTap();
}

}  // namespace vexhold
