// The view with the player's name and the three switches.

#include "core/Common.h"
#include "core/Deed.h"
#include "core/GrowthBeatManager.h"
#include "core/StatusSprite.h"
#include "core/ui/Ui.h"
#include "engine/widgets/InputBox.h"
#include "startup/OtherLayer.h"
#include "startup/Player.h"

namespace vexhold {

using namespace engine;

namespace {

// Tags by which pushSetBtn finds the input box and the rule label again inside the form.
enum FormTag { kFormTag = 2003, kNameBoxTag, kNameRuleTag };

// Serves both as the standing hint under the box and as the complaint about a long name, where
// pushSetBtn in effect only turns it red.
constexpr const char* kLengthRule = "※請不要超過8個字";

const char* complaint(NameFault fault) {
    switch (fault) {
        case NameFault::Empty: return "※請輸入玩家名稱";
        case NameFault::TooLong: return kLengthRule;
        // Also the branch for NameFault::None, which pushSetBtn filters out before it asks for a
        // complaint.
        default: return "特殊符號無法使用";
    }
}

/// The half that is in force is lit and the other greyed, as a player takes the lit half for the setting.
void addSwitch(const ui::Popup& popup, Point at, bool state, const std::function<void(bool)>& onThrow) {
    // Builds one half of the switch. The handler copies onThrow and on, because the button
    // outlives this call. With state true, the half for true stays lit and the half for false is
    // dimmed.
    const auto half = [&](std::string_view picture, bool on) {
        auto item = ui::button(picture, [onThrow, on] { onThrow(on); });
        item->setScale(0.8f);
        if (on != state) ui::dim(*item);
        return item;
    };
    popup.row({half("button04_1.png", true), half("button05_1.png", false)}, {.at = at, .padding = 0});
}

}  // namespace

// Builds the form from the stored settings. It doubles as the refresh after a change, since
// openView removes the form that is open, so values must be stored before it is called.
void OtherLayer::setView() {
    const auto view = make<Layer>();
    const auto popup = ui::Popup::framed(Frame::B, *view, {.tag = kFormTag});
    fitTallFrame(*view);
    openView(view, 23);
    constexpr auto kHeading = ui::bold(14, kDimGrey).boxed({80, 20}, Align::Left);

    popup.text("玩家暱稱", kHeading.boxed({80, 20}), {0, 130});
    auto& box = popup.add(InputBox::create({186, 30}, "nyuryoku.png"), {0, 96}, kNameBoxTag);
    box.setFont({.size = 16});
    box.setPlaceholder(pref::uname.get());
    box.setText(pref::uname.get());
    // One step ahead of the back button and the shield, which both listen at kPopupMenuPriority.
    box.setTouchPriority(kPopupMenuPriority - 1);
    popup.text(kLengthRule, ui::regular(12, kDimGrey), {0, 70}, kNameRuleTag);
    popup.button(ui::kSet.shifted(), {0, 40}, [this] { pushSetBtn(); });

    popup.text("玩家ID", kHeading, {-70, -10});
    popup.text(playerId(), ui::bold(16, kBlack).boxed({100, 20}, Align::Left), {70, -10});

    popup.text("音效", kHeading, {-70, -50});
    addSwitch(popup, {50, -44}, pref::isSound.get(), [this](bool on) { soundOnOff(on); });
    popup.text("狀態欄表示", kHeading, {-70, -85});
    addSwitch(popup, {50, -81}, pref::isHPView.get(), [this](bool on) { hpviewOnOff(on); });
    popup.text("推送通知", kHeading, {-70, -120});
    addSwitch(popup, {50, -118}, pref::isPush.get(), [this](bool on) { pushOnOff(on); });
}

// Stores the setting in a deed of its own, which ends before setView reads the setting back and
// lights the other half.
void OtherLayer::throwSwitch(pref::Bool setting, bool on) {
    Common::soundData(Sound::Select);
    {
        const Deed deed;
        setting.set(on);
    }
    setView();
}

void OtherLayer::soundOnOff(bool on) {
    throwSwitch(pref::isSound, on);
    on ? Common::soundBGMresume() : Common::soundBGMpause();
}

void OtherLayer::hpviewOnOff(bool on) {
    throwSwitch(pref::isHPView, on);
}

void OtherLayer::pushOnOff(bool on) {
    throwSwitch(pref::isPush, on);
    GrowthBeatManager::setPushNotification(on);
}

void OtherLayer::pushSetBtn() {
    // Relies on the form from setView being the open view.
    Node& form = *child(kViewTag)->child(kFormTag);
    auto& box = *form.child<InputBox>(kNameBoxTag);
    // Kept in a member because the request leaves 0.2 seconds later and the reply comes later
    // still. The stored name stays unchanged until the server accepts this one.
    name = box.text();
    Common::soundData(Sound::Select);
    // A faulty name returns before the box is disabled and the shield raised, so the player can
    // correct it at once.
    if (const NameFault fault = checkName(name); fault != NameFault::None) {
        auto& rule = *form.child<Label>(kNameRuleTag);
        rule.setText(complaint(fault));
        rule.setColor(kRed);
        return;
    }
    // The box hears touches before the shield does, and would take the keyboard under the loading popup or
    // the error popup. A new form comes with the answer.
    box.setTouchEnabled(false);
    beginWaiting();
    scheduleOnce(&OtherLayer::regist_tmp_owner, 0.2f);
}

void OtherLayer::regist_tmp_owner() {
    send(api::asPlayer(4, name), &OtherLayer::regist_tmp_ownerCB);
}

void OtherLayer::regist_tmp_ownerCB(const Reply& reply) {
    // A reply without a key in field 1 counts as a refusal, and neither key nor name is stored.
    if (reply.key(1).empty()) return refuse();
    {
        const Deed deed;
        pref::checkkey.set(reply.key(1));
        pref::uname.set(name);
    }
    // Comes after the deed so that the new form shows the accepted name, and before endWaiting so
    // that the shield covers the change of forms.
    setView();
    notifications::post(kMyStatus);
    endWaiting();
}

}  // namespace vexhold
