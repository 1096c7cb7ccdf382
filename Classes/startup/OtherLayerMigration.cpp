// The view from which a save is sent to another device or fetched from one.

#include "core/Common.h"
#include "core/Deed.h"
#include "core/ui/Ui.h"
#include "startup/OtherLayer.h"
#include "startup/Upkeep.h"
#include "startup/migration/FetchDialog.h"
#include "startup/migration/SubmitDialog.h"

namespace vexhold {

using namespace engine;

// May run twice for one press. With no stored id it goes through regist_uuid and regist_uuidCB,
// which schedules it again, and the second pass finds the id and builds the menu.
void OtherLayer::migrationTop() {
    // The server accepts a save only from the device that it knows.
    if (pref::user_uuid.get().empty()) {
        // The shield goes up before the delay, so the topics cannot be pressed in the 0.2 seconds
        // until the request leaves.
        beginWaiting();
        return scheduleOnce(&OtherLayer::regist_uuid, 0.2f);
    }
    // Takes down the shield left standing by the registration pass.
    endWaiting();
    const auto bar = [this](const ui::Face& face, MigrationItem item) {
        return ui::button(face, [this, item] { pushMigrationBtn(item); });
    };
    const auto view = make<Node>();
    ui::addColumn(*view,
                  {bar({"titlebar27_1.png", "titlebar27_2.png"}, MigrationItem::Manual),
                   bar({"titlebar26_1.png", "titlebar26_2.png"}, MigrationItem::Submit),
                   bar({"titlebar25_1.png", "titlebar25_2.png"}, MigrationItem::Fetch)},
                  {.at = ui::fromCentre(0, -5)});
    openView(view, 10);
}

void OtherLayer::refreshMigrationMenu() {
    Common::soundData(Sound::Back);
    // Removes the dialog that called back as well as the menu under it, since both tags are in
    // removeView's list.
    removeView();
    migrationTop();
}

void OtherLayer::pushMigrationBtn(MigrationItem item) {
    Common::soundData(Sound::Select);
    switch (item) {
        case MigrationItem::Manual: return ui::openPage(WebPage::MigrationManual);
        case MigrationItem::Submit: return showDialogForSubmit();
        case MigrationItem::Fetch: return showDialogForFetch();
    }
}

void OtherLayer::showDialogForSubmit() {
    // Depth 30 puts the dialog over the menu at 10 and under the waiting shield at 40.
    fitTallFrame(add(make<SubmitDialog>([this] { refreshMigrationMenu(); }), {.z = 30, .tag = kDialogTag}));
}

// The first handler goes back to the menu, the second leaves the settings for the hub.
void OtherLayer::showDialogForFetch() {
    fitTallFrame(add(make<FetchDialog>([this] { refreshMigrationMenu(); }, [this] { returnFirstScene(); }),
                     {.z = 30, .tag = kDialogTag}));
}

void OtherLayer::returnFirstScene() {
    upkeep::clearCastle();
    upkeep::dropUnknownKinds();
    nav::toHub();
}

void OtherLayer::regist_uuid() {
    send(api::asPlayer(17), &OtherLayer::regist_uuidCB);
}

void OtherLayer::regist_uuidCB(const Reply& reply) {
    if (reply.text(1).empty()) return refuse();
    {
        // The inner scope ends the deed before lastLanded is asked about it.
        const Deed deed;
        pref::user_uuid.set(reply.text(1));
    }
    // Ends only the loading popup. The shield stays until migrationTop calls endWaiting, which
    // covers the second delay too.
    myHttpReqEnd();
    // Without it the menu would only ask again.
    if (!Deed::lastLanded()) return;
    scheduleOnce(&OtherLayer::migrationTop, 0.2f);
}

}  // namespace vexhold
