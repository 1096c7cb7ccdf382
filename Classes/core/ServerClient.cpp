/*
 * Sends requests to the game server on behalf of an owner node and shows the outcome on it. A
 * reply passes from exchange to admit, and only an accepted one reaches the caller of send. Any
 * other ends in an error popup, whose button either retries or opens the store page.
 */
#include "core/ServerClient.h"

#include <fmt/printf.h>

#include "core/Common.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

struct ErrorText {
    const char* title;
    const char* message;
};

constexpr ErrorText errorText(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::Clock: return {"設定時間錯誤", "請更改\n手機的設定時刻"};
        case ErrorKind::NewVersion: return {"有新的下載資源", "請更新至\n最新版本"};
        case ErrorKind::TimeZone: return {"時區錯誤", "請設定\n自己國家的時區"};
        case ErrorKind::NoOpponent: return {"沒有找到可以反攻的對手", "請稍候再試"};
        case ErrorKind::Authentication: return {"玩家認證錯誤", "玩家認證失敗"};
        case ErrorKind::Busy: return {"現在網路繁忙", "請稍候再試"};
        case ErrorKind::Maintenance: return {"伺服器維護中", "十分抱歉\n請在完成之前稍作等待"};
        default: return {"通信失敗", "請在通信良好的環境下\n再次嘗試"};
    }
}

}  // namespace

void ServerClient::myHttpReqStart() {
    // Starts are not counted: two in a row show one indicator, and a single end removes it.
    if (owner.child(kLoadingTag)) return;
    owner.add(Common::loadingPopStart(), {.at = windowCentre(), .z = layout.loadingZ, .tag = kLoadingTag});
}

void ServerClient::myHttpReqEnd() {
    owner.removeChildByTag(kLoadingTag);
}

// The loading indicator is not touched on success, so the accepted handler or its caller has to
// end it.
void ServerClient::send(api::Request request, OnReply onAccepted, const ErrorNumbers& errors) {
    exchange(std::move(request), [this, errors, onAccepted = std::move(onAccepted)](const Reply& reply) {
        if (admit(reply, errors)) onAccepted(reply);
    });
}

// Hands over every reply, even a failed or refused one, without a popup. A caller that wants the
// standard error handling uses send or passes the reply to admit.
void ServerClient::exchange(api::Request request, OnReply onReply) {
    // Bodies carry the check key, so they stay out of the log.
    auto completion = [url = request.url, tag = request.tag,
                       onReply = std::move(onReply)](const http::Response& response) {
        log("request completed  url :{}  tag :{}  status :{}", url, tag, response.status);
        onReply(Reply(response));
    };
    // The request is moved away here, which is why the completion took copies of its url and tag
    // beforehand.
    http::post(std::move(request), owner.lifeToken(), std::move(completion));
}

bool ServerClient::admit(const Reply& reply, const ErrorNumbers& errors) {
    if (reply.accepted()) return true;
    // The precision caps each field at 40 characters, so a whole error page does not land in the
    // log.
    if (reply.arrived()) fmt::printf("err1 = %.40s err2 = %.40s\n", reply.text(0), reply.text(1));
    // The number shown tells a reply that was refused from an exchange that never delivered one.
    ErrPop(errors.kind, reply.arrived() ? errors.refused : errors.failed);
    return false;
}

// Without a number the popup uses a layout of two texts, larger title and fixed button height.
void ServerClient::ErrPop(ErrorKind kind, std::optional<int> number) {
    myHttpReqEnd();
    const ErrorText text = errorText(kind);
    const auto popup = ui::Popup::plain(Frame::A, owner, {.z = layout.errorZ, .tag = kErrorTag});
    if (number) {
        popup.text(text.title, ui::bold(18, kInk), {0, 60});
        popup.text(text.message, ui::regular(16, kAlertRed), {0, 20});
        popup.text(fmt::sprintf("錯誤代碼：%d", *number), ui::bold(14, kDimGrey), {0, -20});
    } else {
        popup.text(text.title, ui::bold(20, kBlack), {0, 40});
        popup.text(text.message, ui::regular(14, kRed), {0, -10});
    }
    // The touch state is captured here, before the owner's touches are switched off below; read
    // any later, it would always be false.
    popup.ok({0, number ? -layout.errorButtonDrop : -50}, [this, kind, tookTouches = owner.isTouchEnabled()] {
        if (kind == ErrorKind::NewVersion) {
            closeErrBtnStore();
        } else {
            closeErrBtn(kind, tookTouches);
        }
    });
    owner.setTouchEnabled(false);
}

void ServerClient::closeErrBtn(ErrorKind kind, bool tookTouches) {
    owner.removeChildByTag(kErrorTag);
    owner.setTouchEnabled(tookTouches);
    // Retrying comes last, so that an error raised during it can put up a new popup under the same
    // tag without losing it to the removal above.
    retry(kind);
}

void ServerClient::closeErrBtnStore() {
    owner.removeChildByTag(kErrorTag);
    ui::openPage(WebPage::Store);
}

}  // namespace vexhold
