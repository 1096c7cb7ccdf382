#include "startup/OtherLayer.h"

#include <fmt/printf.h>

#include "core/Common.h"
#include "core/DB.h"
#include "core/MenuSprite.h"
#include "core/Random.h"
#include "core/ui/HiddenKing.h"
#include "core/ui/Ui.h"
#include "startup/BarList.h"

namespace vexhold {

using namespace engine;

namespace {

/// The hint that tells of kings who hide.
constexpr int kHidingHint = 16;
constexpr ui::HiddenKing::Role kKing{
    .costume = 21, .pressedPose = 2, .found = pref::king21, .words = "發現了嶄新的自己…"};

}  // namespace

OtherLayer::OtherLayer() : ServerClient(*this, {.loadingZ = 100}) {
    draw::reseed();
    ui::addBackground(*this);
    menuBar = &ui::addBars(*this, Route::Settings).menu;

    using enum Topic;
    constexpr Topic kTopics[] = {Notices, Settings, Support, Hints, Migration, Developer, Rules, Credits};
    auto& list = add(make<BarList>(std::size(kTopics)), {.tag = kTopicsTag});
    for (Topic topic : kTopics) {
        list.addPictured({fmt::sprintf("titlebar%02d_1.png", code(topic)),
                          fmt::sprintf("titlebar%02d_2.png", code(topic))},
                         [this, topic] { pushBtn(topic); });
    }
}

void OtherLayer::retry(ErrorKind) {
    nav::toSettings();
}

void OtherLayer::pushBtn(Topic topic) {
    // The list can still be touched while it slides away.
    if (child(kViewTag)) return;
    switch (topic) {
        case Topic::Notices: return infoView();
        case Topic::Settings: return setView();
        case Topic::Support: return ui::openPage(WebPage::Support);
        case Topic::Hints: return playView();
        case Topic::Migration: return migrationTop();
        case Topic::Developer: return ui::openPage(WebPage::Developer);
        case Topic::Rules: return ui::openPage(WebPage::Rules);
        case Topic::Credits: return ui::openPage(WebPage::Credits);
    }
}

void OtherLayer::openView(Ref<Node> view, int z) {
    removeView();
    slideTopicsTo(windowSize().width);
    add(view, {.z = z, .tag = kViewTag});
    ui::addButton(*this, ui::kBack, [this] { pushCloseBtn(); },
                  {.at = ui::backButtonPlace(), .z = z, .tag = kCloseTag, .priority = kPopupMenuPriority});
}

void OtherLayer::removeView() {
    for (int tag : {kCloseTag, kViewTag, kDialogTag}) removeChildByTag(tag);
}

void OtherLayer::slideTopicsTo(float x) {
    Node& list = *child(kTopicsTag);
    list.stopAllActions();
    list.runAction(act::moveTo(0.1f, {x, list.position().y}));
}

void OtherLayer::fitTallFrame(Layer& holder) {
    if (ui::isTall()) return;
    holder.setAnchor(anchor::centre);
    // Frame B is taller than the room between the back button and the menu bar of a short screen.
    holder.setScale(ui::kShortScreenFrameScale);
}

void OtherLayer::pushCloseBtn() {
    Common::soundData(Sound::Back);
    removeView();
    slideTopicsTo(0);
}

void OtherLayer::beginWaiting() {
    myHttpReqStart();
    // Over the open view and dialog, which it keeps from touches, and under the loading and error popups.
    ui::backdrop(*this, {.z = 40, .tag = kShieldTag}, ui::Shade::Clear).setTouchPriority(kPopupMenuPriority);
}

void OtherLayer::endWaiting() {
    myHttpReqEnd();
    removeChildByTag(kShieldTag);
}

void OtherLayer::playView() {
    const std::vector<Hint> hints = DB::getHintListData();
    auto list = make<BarList>(hints.size(), BarList::Top::UnderBackButton);
    for (const Hint& hint : hints) list->addCaptioned(hint.title, [this, no = hint.no] { pushHintBtn(no); });
    openView(list);
}

void OtherLayer::pushHintBtn(int no) {
    const Hint hint = DB::getHintData(no);
    Layer& backdrop = ui::backdrop(*this, {.tag = kHintTag});
    // Ahead of the back button, which would leave the hint open over the topics.
    backdrop.setTouchPriority(kPopupMenuPriority);
    const auto popup = ui::Popup::plain(Frame::A, backdrop);
    popup.text(hint.title, ui::bold(18, kInk), {0, 60});
    popup.text(ui::withLineBreaks(hint.comment), ui::regular(16, kInk), {0, 10});
    popup.ok(
        {0, -60}, [this] { pushModalCloseBtn(); }, ui::Pressed::Shifted);
    if (no == kHidingHint && !pref::king21.get()) kingGetView();
}

void OtherLayer::pushModalCloseBtn() {
    Common::soundData(Sound::Select);
    removeChildByTag(kHintTag);
    removeChildByTag(kKingTag);
}

void OtherLayer::kingGetView() {
    auto king = make<ui::HiddenKing>(kKing, [this] { kingTweetView(); });
    king->setTouchPriority(kPopupMenuPriority);
    king->hideBehind(*menuBar);
    // He looks out from behind the menu bar to just under the hint, which sits lower on a short screen.
    add(king, {.at = Point{windowCentre().x, ui::byHeight(100, 56)}, .tag = kKingTag}).peek();
}

void OtherLayer::kingTweetView() {
    if (auto* king = child<ui::HiddenKing>(kKingTag)) king->surrender();
}

}  // namespace vexhold
