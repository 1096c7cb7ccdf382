/*
 * Shows one tab's list at a time and puts the popups of a purchase over it. `showOffer` compares
 * the gold with the full price and offers either a yes or the way to more gold; what a yes does is
 * left to the offer's own callbacks. `showPurchased` clears the offer away and, once confirmed,
 * lists the tab again through `pushTabBtn`. Popup, shade and king have tags of their own, by which
 * `closePopup` finds them.
 */
#include "collection/ShopLayer.h"

#include <fmt/printf.h>

#include "collection/ThumbnailGrid.h"
#include "core/Common.h"
#include "core/Pref.h"
#include "core/StatusSprite.h"
#include "core/ui/Ui.h"
#include "engine/system/Audio.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kListTag = 101;
constexpr int kShadeTag = 302;
constexpr int kMaxQuantity = 10;

}  // namespace

ShopLayer::ShopLayer(ShopTab firstTab) {
    audio::preloadEffect("Regi01-1.mp3");
    ui::addBackground(*this);
    ui::addBars(*this, Route::Shop);
    showTab(firstTab);
}

void ShopLayer::showTab(ShopTab tab) {
    // The old list has to go first, because the new one takes over its tag.
    removeChildByTag(kListTag);
    add(tab == ShopTab::Traps ? trapview() : itemview(), {.tag = kListTag});
    setTabMenu(tab);
}

void ShopLayer::setTabMenu(ShopTab tab) {
    TabHeader{.picture = fmt::sprintf("tab2_%d.png", code(tab)), .hitArea = "tab1_area.png", .tabs = 2}.show(
        *this, [this](int pressed) { pushTabBtn(static_cast<ShopTab>(pressed)); });
}

void ShopLayer::pushTabBtn(ShopTab tab) {
    Common::soundData(Sound::Select);
    // Also reached from the OK button of `showPurchased`, whose popup is closed here.
    removeChildByTag(kPurchasedTag);
    showTab(tab);
}

void ShopLayer::showOffer(const Offer& offer) {
    const int total = offer.price * offer.quantity;
    // Judged for the whole quantity, so raising it can turn an affordable offer into a shortage.
    const bool affordable = pref::point.get() >= total;
    // A short screen has no room for frame B between the bars, so the popup shades them, and not the king who
    // peeks over it.
    if (!ui::isTall()) ui::backdrop(*this, {.z = 21, .tag = kShadeTag});
    const auto popup = ui::Popup::framed(Frame::B, *this, {.z = 23, .tag = kPopupTag});
    popup.text(offer.name, ui::bold(20, kInk), {0, 120});
    // With a quantity to choose, the picture moves left to make room for the count beside it.
    popup.picture(offer.picture, {offer.onMore ? -30 : 0, 50});
    if (offer.onMore) {
        popup.text(fmt::sprintf("× %d", offer.quantity), ui::bold(20, kAlertRed), {30, 50});
        // The quantity runs in a circle: 3 leads to 4, and 10 leads back to 1, so no minus button
        // is needed. Both values are captured by copy, as the button outlives this call and its
        // reference to `offer`.
        popup.button(ui::kPlus, {80, 50},
                     [onMore = offer.onMore, next = offer.quantity % kMaxQuantity + 1] { onMore(next); });
    }
    popup.text(ui::withLineBreaks(offer.comment), ui::regular(14, kInk), {0, -20});
    popup.text(fmt::sprintf("%dG", total), ui::bold(20, kAlertRed), {0, -60});
    if (affordable) {
        popup.text("購入這個嗎？", ui::regular(16, kBlack), {0, -90});
        popup.yesNo({0, -120}, offer.onOk, [this] { pushItemNGBtn(); });
    } else {
        popup.text("金幣（G）不足", offer.boldShortage ? ui::bold(16, kAlertRed) : ui::regular(16, kAlertRed),
                   {0, -90});
        popup.goldHeld({0, -120}, [this] { addPoint(); });
        // In the frame's corner, as a closable popup has it; that one's own would leave the shade behind.
        const Size frame = popup.size();
        popup.button(ui::kCross, popup.fromCorner({frame.width - 20, frame.height - 20}),
                     [this] { closeOffer(); });
    }
}

void ShopLayer::showPurchased(const std::string& name, const std::string& picture, ShopTab tab) {
    Common::soundData(Sound::Select);
    Common::soundData(Sound::Purchase);
    // The offer goes before the receipt is added. The receipt has its own tag, so `closePopup`
    // does not touch it.
    closePopup();
    const auto popup = ui::Popup::framed(Frame::C, *this, {.tag = kPurchasedTag});
    popup.text(name, ui::bold(20, kBlack), {0, 80});
    popup.picture(picture, {0, 20});
    popup.text("已購入", ui::regular(16, kBlack), {0, -40});
    // Listing the tab afresh shows what has sold out and what has come in its place.
    popup.ok({0, -80}, [this, tab] { pushTabBtn(tab); });
    // Tells the status display that the gold has changed.
    notifications::post(kMyStatus);
}

void ShopLayer::showRefusal(const char* title, const std::string& reason) {
    const auto popup = ui::Popup::framed(Frame::A, *this, {.tag = kPopupTag});
    popup.text(title, ui::bold(18, kAlertRed), {0, 60});
    popup.text(reason, ui::regular(16, kInk), {0, 0});
    popup.ok(
        {0, -60}, [this] { pushItemNGBtn(); }, ui::Pressed::Shifted);
}

void ShopLayer::closePopup() {
    // Called without asking which of the three are present; the shade, for one, is added only on a
    // screen that is not tall.
    removeChildByTag(kPopupTag);
    removeChildByTag(kShadeTag);
    removeChildByTag(kKingTag);
}

void ShopLayer::closeOffer() {
    Common::soundData(Sound::Back);
    removeChildByTag(kPopupTag);
    removeChildByTag(kShadeTag);
}

void ShopLayer::pushItemNGBtn() {
    closePopup();
    Common::soundData(Sound::Back);
}

void ShopLayer::addPoint() {
    Common::soundData(Sound::Select);
    nav::toGoldPurchase(GoldOrigin::Shop);
}

}  // namespace vexhold
