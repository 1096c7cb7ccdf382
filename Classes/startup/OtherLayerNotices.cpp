// The view that lists the stored notices, where a gift that was passed over at start-up can still be taken.

#include <fmt/printf.h>

#include "core/Common.h"
#include "core/DB.h"
#include "core/StatusSprite.h"
#include "core/ui/Ui.h"
#include "startup/BarList.h"
#include "startup/Notices.h"
#include "startup/OtherLayer.h"

namespace vexhold {

using namespace engine;

void OtherLayer::infoView() {
    const std::vector<Notice> stored = DB::getInfoDataList();
    auto list = make<BarList>(stored.size(), BarList::Top::UnderBackButton);
    for (const Notice& notice : stored) {
        // Each bar keeps only the notice's number, as the vector it was built from is gone once
        // this method returns.
        Sprite& bar = list->addCaptioned(notices::isLink(notice) ? "通知" : notice.title,
                                         [this, infono = notice.infono] { pushInfoBtn(infono); });
        if (notice.isCheck) bar.setColor(kLightGrey);
    }
    openView(list);
}

// Chooses what the popup's buttons will do. A notice already taken gets the plain close handler
// for its OK button, so reading it again neither applies a gift nor sends a report.
void OtherLayer::pushInfoBtn(int infono) {
    // Read afresh: the list does not know of a gift taken since it was opened.
    const auto notice = DB::getInfoData(infono);
    if (!notice) return;
    const ui::Handler close = [this] { closeNotice(); };
    notices::addPopup(*this, *notice,
                      {.ok = notice->isCheck ? close : [this, infono] { pushInfoOKBtn(infono); },
                       .openLink = [this, infono] { pushInfoUrlBtn(infono); },
                       .declineLink = close});
}

// Leaves the list beneath as it is, so a bar keeps its colour until infoView builds the list
// again.
void OtherLayer::closeNotice() {
    removeChildByTag(notices::kPopupTag);
    Common::soundData(Sound::Select);
}

// The gift is stored first and reported second, so a report that fails costs the player nothing.
void OtherLayer::pushInfoOKBtn(int infono) {
    closeNotice();
    fmt::printf("infono=%d\n", infono);
    if (!notices::take(infono, notices::Cleaning::Castle)) return;
    notifications::post(kMyStatus);
    send_infoCheck(infono);
}

// A link skips take and is only reported, so it is not marked as taken here.
void OtherLayer::pushInfoUrlBtn(int infono) {
    closeNotice();
    send_infoCheck(infono);
    notices::openLink(infono);
}

void OtherLayer::send_infoCheck(int infono) {
    beginWaiting();
    exchange(notices::readReport(infono), &OtherLayer::send_infoCheckCB);
}

void OtherLayer::send_infoCheckCB(const Reply& reply) {
    // exchange also hands over a reply that never arrived, hence the check. In that case the
    // shield is left up beneath the error popup.
    if (!reply.arrived()) return ErrPop();
    endWaiting();
}

}  // namespace vexhold
