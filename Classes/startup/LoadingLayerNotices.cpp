// The last steps, the only ones that may wait for the player: a partner app's reward and the notices.

#include "core/Common.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/Pref.h"
#include "core/ui/Ui.h"
#include "startup/LoadingLayer.h"
#include "startup/Notices.h"
#include "startup/PartnerApps.h"

namespace vexhold {

namespace {

constexpr int kRewardTag = 900;
/// Stands for "no notice in particular" where a notice's number is expected.
constexpr int kNoNotice = 0;

std::vector<Notice> noticesOf(const Reply& reply) {
    constexpr std::size_t kFields = 6;
    std::vector<Notice> found;
    for (std::size_t at = 1; at + kFields <= reply.size(); at += kFields) {
        found.push_back({.infono = reply.integer(at),
                         .info_id = reply.text(at + 1),
                         .info_val = reply.integer(at + 2),
                         .comment = reply.text(at + 3),
                         .title = reply.text(at + 4)});
    }
    return found;
}

}  // namespace

void LoadingLayer::get_applist() {
    exchange(partners::listRequest(), &LoadingLayer::get_applistCB);
}

// Advertising must never keep anyone from playing, so nothing that goes wrong here is an error.
void LoadingLayer::get_applistCB(const Reply& reply) {
    if (partners::reportNewInstalls(reply.body())) return rewardPop();
    get_infoData();
}

void LoadingLayer::rewardPop() {
    const auto thanks = partners::payReward();
    if (!thanks) return get_infoData();
    myHttpReqEnd();
    const auto popup = ui::Popup::plain(Frame::A, *this, {.z = 50, .tag = kRewardTag});
    popup.text("遊戲下載", ui::bold(18, kAlertRed), {0, 60});
    popup.text(*thanks, ui::regular(16, kInk), {0, 0});
    popup.ok({0, -60}, [this] { rewardPopBtn(); });
}

void LoadingLayer::rewardPopBtn() {
    removeChildByTag(kRewardTag);
    myHttpReqStart();
    get_infoData();
}

void LoadingLayer::get_infoData() {
    exchange(api::asPlayer(13), &LoadingLayer::get_infoDataCB);
}

void LoadingLayer::get_infoDataCB(const Reply& reply) {
    if (reply.arrived() && !reply.accepted()) {
        const Deed deed;
        pref::battleuname.set("");
    }
    if (!admit(reply, {219, 212})) return;
    if (reply.size() == 1) return next(&LoadingLayer::changeScene);

    const std::vector<Notice> news = noticesOf(reply);
    {
        const Deed deed;
        for (const Notice& notice : news) {
            DB::regInfoData(notice.infono, notice.info_id, notice.info_val, notice.comment, notice.title);
        }
        DB::delInfoData();
    }
    myHttpReqEnd();
    // A notice that was not stored could not be taken. The server sends it again at the next start.
    if (!Deed::lastLanded()) return;

    const Notice shown = news.size() == 1 ? news.front()
                                          : Notice{.infono = kNoNotice,
                                                   .comment = "您有多封新消息\n請在[其他]→[通知]中\n進行確認",
                                                   .title = "您有新消息"};
    const auto dismiss = [this, infono = shown.infono] { pushInfoBtn(infono); };
    notices::addPopup(*this, shown,
                      {.ok = dismiss,
                       .openLink = [this, infono = shown.infono] { pushInfoUrlBtn(infono); },
                       .declineLink = dismiss});
}

void LoadingLayer::pushInfoBtn(int infono) {
    removeChildByTag(notices::kPopupTag);
    Common::soundData(Sound::Select);
    if (infono == kNoNotice) return next(&LoadingLayer::changeScene);
    // A gift that the save could not keep is not reported read, so that it comes again; the popup that
    // says so leads on.
    if (!notices::take(infono, notices::Cleaning::Thorough)) return;
    send_infoCheck(infono);
}

void LoadingLayer::pushInfoUrlBtn(int infono) {
    pushInfoBtn(infono);
    if (infono != kNoNotice) notices::openLink(infono);
}

void LoadingLayer::send_infoCheck(int infono) {
    myHttpReqStart();
    sendThen(notices::readReport(infono), {220, 213}, &LoadingLayer::changeScene);
}

}  // namespace vexhold
