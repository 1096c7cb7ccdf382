#include "startup/Notices.h"

#include <algorithm>

#include "core/DB.h"
#include "core/Deed.h"
#include "core/GuardedWrite.h"
#include "core/InterfaceJNI.h"
#include "core/Pref.h"
#include "core/Saturate.h"
#include "core/ui/Popup.h"
#include "startup/ShrinkToFit.h"
#include "startup/Upkeep.h"

namespace vexhold::notices {

namespace {

/// A message is the operator's own text, of any length: it wraps inside the frame.
constexpr float kTextWidth = 276;

/// The advisor's two forms. A player has at most one of them, and it comes with values of its own.
struct Advisor {
    int monsterno;
    int hp;
    pref::Bool given;
};
constexpr Advisor kAdvisors[] = {{99, 200, pref::mons99}, {98, 220, pref::mons98}};
constexpr int kAdvisorRarity = 5;

void giveMonster(int monsterno) {
    const Personality personality = getPersonalType();
    const auto kind = DB::findMonster(monsterno);
    if (!kind) return;

    const auto advisor = std::ranges::find(kAdvisors, monsterno, &Advisor::monsterno);
    if (advisor == std::end(kAdvisors)) {
        DB::regMonsStatus(monsterno, kind->hp, personality, kind->attribute, kind->rare);
    } else {
        const auto isOwned = [](const Advisor& form) { return DB::getMyMonsCnt(form.monsterno) > 0; };
        if (std::ranges::any_of(kAdvisors, isOwned)) return;
        DB::regMonsStatus(monsterno, advisor->hp, personality, Attribute::Evil, kAdvisorRarity);
        const GuardedWrite guard(Guard::Param);
        advisor->given.set(true);
    }
    DB::setZukanList(monsterno, ZukanType::Monster);
}

void clean(Cleaning cleaning) {
    if (cleaning == Cleaning::Castle) return upkeep::clearCastle();
    DB::init_app();
    upkeep::clearCastle();
    upkeep::dropUnknownKinds();
    // The next synchronisation takes the server's word for it.
    pref::user_uuid.set("");
}

/// False for a kind that carries nothing.
bool apply(const Notice& notice, Cleaning cleaning) {
    if (notice.info_id == "point") {
        const GuardedWrite guard(Guard::UserInfo);
        pref::point.set(std::min(saturatingAdd(pref::point.get(), notice.info_val), pref::kMaxPoint));
    } else if (notice.info_id == "rticket") {
        const GuardedWrite guard(Guard::UserInfo);
        pref::rticket.add(notice.info_val);
    } else if (notice.info_id == "mons") {
        giveMonster(notice.info_val);
    } else if (notice.info_id == "clean") {
        clean(cleaning);
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool isLink(const Notice& notice) {
    return notice.info_id == "infourl";
}

void addPopup(engine::Node& screen, const Notice& notice, PopupHandlers handlers) {
    engine::Layer& backdrop = ui::backdrop(screen, {.tag = kPopupTag});
    // Ahead of the back button of the settings' notice view, which would leave the popup over the topics.
    backdrop.setTouchPriority(kPopupMenuPriority);
    const auto popup = ui::Popup::plain(Frame::A, backdrop);
    const auto addMessage = [&](float fontSize, float height) {
        const auto style = ui::regular(fontSize, kInk).boxed({kTextWidth, 0});
        shrinkToFit(popup.text(notice.comment, style, {0, 10}), {kTextWidth, height});
    };
    if (isLink(notice)) {
        popup.text("通知", ui::bold(16, kInk), {0, 60});
        addMessage(14, 60);
        popup.text("需要確認嗎？", ui::bold(16, kAlertRed), {0, -30});
        popup.row({ui::button(ui::kYes.shifted(), std::move(handlers.openLink)),
                   ui::button(ui::kNo.shifted(), std::move(handlers.declineLink))},
                  {.at = {0, -60}, .padding = 10});
    } else {
        shrinkToFit(popup.text(notice.title, ui::bold(18, kInk), {0, 60}), {kTextWidth, 30});
        addMessage(16, 80);
        popup.ok({0, -60}, std::move(handlers.ok), ui::Pressed::Shifted);
    }
}

bool take(int infono, Cleaning cleaning) {
    // The server repeats a notice until it hears that it was read, and that report can fail. The gift and
    // the mark that it was taken are one deed, so that no kill can have it given twice or lost.
    {
        const GuardedWrite guard({Guard::UserInfo, Guard::Param});
        const auto notice = DB::getInfoData(infono);
        if (notice && !notice->isCheck && apply(*notice, cleaning)) DB::setInfoCheck(notice->infono);
    }
    return Deed::lastLanded();
}

void openLink(int infono) {
    const auto notice = DB::getInfoData(infono);
    if (notice && isLink(*notice) && !notice->title.empty()) InterfaceJNI::openPage(notice->title);
}

api::Request readReport(int infono) {
    return api::asPlayer(14, infono);
}

}  // namespace vexhold::notices
