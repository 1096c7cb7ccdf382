/*
 * Lays out the form that both dialogs show and brackets their chain of requests. beginChain puts a
 * shield and a loading popup over the form, post hands each reply to the next step, and fail or
 * conclude ends the chain. fail takes both covers away so that the player can try again, while
 * conclude leaves the shield in place beneath its popup.
 */
#include "startup/migration/MigrationDialog.h"

#include "core/Common.h"
#include "core/ui/Ui.h"
#include "engine/system/HttpClient.h"
#include "engine/widgets/InputBox.h"

namespace vexhold {

using namespace engine;

namespace {

// fail and conclude find the covers by these tags, so no pointers to them are kept.
enum Tag { kShieldTag = 997, kLoadingTag };

/// Ahead of the buttons, so that a box hears of the tap that takes the keyboard from it.
constexpr int kBoxPriority = kPopupMenuPriority - 1;

}  // namespace

MigrationDialog::MigrationDialog(std::string title, ui::Handler onOk, ui::Handler onCancel)
    : form(ui::Popup::framed(Frame::B, *this)) {
    // Ahead of the settings' back button, which would otherwise close the view beneath it.
    dynamic_cast<Layer&>(form.node()).setTouchPriority(kPopupMenuPriority);
    form.text(std::move(title), ui::regular(20, kRustRed), {0, 130});
    form.button(ui::kSend, {0, -60}, std::move(onOk));
    form.button(ui::kClose, {0, -120}, std::move(onCancel));
}

InputBox& MigrationDialog::addBox(Point at, float fontSize) {
    auto& box = form.add(InputBox::create({186, 30}, "nyuryoku.png"), at);
    box.setFont({.size = fontSize});
    box.setMaxLength(20);
    box.setTouchPriority(kBoxPriority);
    return box;
}

// size() counts bytes: 7 are too few, 8 and 16 pass, 17 are too many. The box takes up to 20, so
// an overlong password can be typed and gets its complaint.
const char* MigrationDialog::passwordFault(const std::string& password, const char* foreignText) {
    if (password.size() < 8) return "密碼過短";
    if (password.size() > 16) return "密碼過長";
    return Common::isStringAlnum(password) ? nullptr : foreignText;
}

void MigrationDialog::beginChain() {
    showMessage("");
    ui::backdrop(*this, {.tag = kShieldTag}, ui::Shade::Clear).setTouchPriority(kBoxPriority);
    add(Common::loadingPopStart(), {.at = windowCentre(), .tag = kLoadingTag});
}

void MigrationDialog::post(std::string url, std::string body,
                           std::function<void(const std::string&)> onReply) {
    http::post({.url = std::move(url), .body = std::move(body)}, lifeToken(),
               [onReply = std::move(onReply)](const http::Response& response) {
                   // An empty body equals neither code, so isDone treats a failed exchange as a
                   // failed step.
                   onReply(response.succeeded ? response.body : std::string());
               });
}

bool MigrationDialog::isDone(const std::string& reply, const char* failureText) {
    if (reply != kDone) fail(reply == kMaintenance ? kMaintenanceText : failureText);
    return reply == kDone;
}

void MigrationDialog::fail(const char* text) {
    removeChildByTag(kLoadingTag);
    removeChildByTag(kShieldTag);
    showMessage(text);
}

ui::Popup MigrationDialog::conclude(ui::Handler onOk) {
    removeChildByTag(kLoadingTag);
    const auto popup = ui::Popup::plain(Frame::A, *this);
    // The shield is still up, and a button at the form's own priority would lie behind it.
    popup.button(ui::kOk, {0, -60}, std::move(onOk), kBoxPriority);
    return popup;
}

}  // namespace vexhold
