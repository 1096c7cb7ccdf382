/*
 * Goes to the target's screen, at once or after a short delay, except that `Attack` first runs a
 * chain of requests. The chain asks for the world battle result (only once the world is
 * conquered), the event data and the event result, and reports a finished event that has earned a
 * reward. What the replies bring is saved in a `Deed`, and the chain goes on only if that landed.
 * Its successful ends all meet in `changeScene`, which swaps the sheets before it opens the next
 * screen.
 */
#include "startup/DummyMenuLayer.h"

#include "core/Common.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/Pref.h"
#include "core/Random.h"
#include "core/ui/Sheets.h"
#include "core/ui/Ui.h"
#include "startup/CastleEntry.h"

namespace vexhold {

namespace {

// Compared with the first field of the event result: 9 ends the chain, 10 goes on to the report.
constexpr int kWinsForAReward = 10;

// Opens no deed of its own, so that the clearing lands together with the new event's number and
// dates in the caller's deed.
void clearEventResults() {
    pref::eventresult1.set(0);
    pref::eventresult2.set(0);
    pref::eventresult3.set("");
}

// `sflagitious` and `smote1` come in on the `Encyclopedia` route, `mote1` with the charm ending or
// with a castle whose `isMode` is set.
void unloadCollectionSheets() {
    sheets::unload({"sflagitious"});
    sheets::unloadDownloaded({"mote1", "smote1"});
}

}  // namespace

DummyMenuLayer::DummyMenuLayer(Route target) : ServerClient(static_cast<Layer&>(*this)), target(target) {
    draw::reseed();
    ui::addBackground(*this);
    myHttpReqStart();
}

void DummyMenuLayer::onEnterFinished() {
    switch (target) {
        case Route::Attack:
            return scheduleOnce(hasConqueredTheWorld() ? &DummyMenuLayer::get_worldbattleResult
                                                       : &DummyMenuLayer::get_eventData,
                                api::kStepPause);
        case Route::Encyclopedia:
        case Route::Ending:
        case Route::CharmEnding: return scheduleOnce(&DummyMenuLayer::changeScene, 0.6f);
        case Route::Castle: return scheduleOnce(&DummyMenuLayer::changeScene, 0.2f);
        default: return changeScene();
    }
}

void DummyMenuLayer::onExit() {
    myHttpReqEnd();
}

// Starts the router again with the same target, so for `Attack` the chain runs again from its
// first request and its steps must bear repetition.
void DummyMenuLayer::retry(ErrorKind) {
    nav::toRouter(target);
}

void DummyMenuLayer::get_worldbattleResult() {
    send(api::asPlayer(29, Common::getWorldno()), &DummyMenuLayer::get_worldbattleResultCB);
}

void DummyMenuLayer::get_worldbattleResultCB(const Reply& reply) {
    // Records follow field 0, and the fifth field of each is not stored. A reply of 11 fields
    // gives 11 / 5 = 2 records, at 1 and 6. The division also keeps the reads inside the reply:
    // with 10 fields the second record is still read, and its last read is field 9.
    constexpr std::size_t kFields = 5;
    {
        const Deed deed;
        // Deleted in the same deed that writes the new rows, so a reply without records leaves the
        // table empty rather than out of date.
        DB::delWorldBattleResult();
        for (std::size_t record = 0; record < reply.size() / kFields; ++record) {
            const std::size_t at = 1 + record * kFields;
            DB::setWorldBattleResult(reply.integer(at), reply.integer(at + 1), reply.integer(at + 2),
                                     reply.integer(at + 3));
        }
    }
    // The popup of a save that failed leads out.
    if (Deed::lastLanded()) scheduleOnce(&DummyMenuLayer::get_eventData, api::kStepPause);
}

void DummyMenuLayer::get_eventData() {
    send(api::asPlayer(19), &DummyMenuLayer::get_eventDataCB);
}

void DummyMenuLayer::get_eventDataCB(const Reply& reply) {
    // An event that is announced but has not started is treated like none: its number is stored as
    // 0 and its dates as empty.
    const bool begun = reply.integer(1) != 0 && Common::pastTimeCheck(reply.text(2)) > 0;
    const int eventno = begun ? reply.integer(1) : 0;
    {
        const Deed deed;
        // The last event's "reward granted" would keep this one's from ever being paid.
        if (!begun || eventno != pref::eventno.get()) clearEventResults();
        pref::eventno.set(eventno);
        pref::eventStartDate.set(begun ? reply.text(2) : "");
        pref::eventEndDate.set(begun ? reply.text(3) : "");
    }
    if (!Deed::lastLanded()) return;
    // Without a running or finished event there is no result to ask for.
    if (!begun) return changeScene();
    scheduleOnce(&DummyMenuLayer::get_eventResult, api::kStepPause);
}

void DummyMenuLayer::get_eventResult() {
    send(api::eventResult(), &DummyMenuLayer::get_eventResultCB);
}

void DummyMenuLayer::get_eventResultCB(const Reply& reply) {
    {
        const Deed deed;
        // The reply's third field is not stored: it only tells below whether the server has the
        // report. `eventresult3` is the save's own note of the reward.
        pref::eventresult1.set(reply.integer(1));
        pref::eventresult2.set(reply.integer(2));
    }
    if (!Deed::lastLanded()) return;
    const bool over = !Common::isAhead(pref::eventEndDate.get());
    const bool reported = !reply.text(3).empty();
    // With 10 wins and an empty third field, the report goes out once the end date has passed;
    // while the event still runs, the menu opens directly.
    if (!over || reported || reply.integer(1) < kWinsForAReward) return changeScene();
    scheduleOnce(&DummyMenuLayer::send_eventResult, api::kStepPause);
}

void DummyMenuLayer::send_eventResult() {
    // Due before the server hears of it, which tells of a finished event only once. A report that is lost
    // is made again, and leaves a reward that was given as it is.
    {
        const Deed deed;
        if (pref::eventresult3.get().empty()) pref::eventresult3.set(pref::kRewardDue);
    }
    if (!Deed::lastLanded()) return;
    send(api::eventReport(pref::kRewardDue), &DummyMenuLayer::send_eventResultCB);
}

void DummyMenuLayer::send_eventResultCB(const Reply&) {
    myHttpReqEnd();
    changeScene();
}

// Where a case both unloads and loads, it unloads first, so that the old sheets need not share
// memory with the new ones.
void DummyMenuLayer::changeScene() {
    switch (target) {
        case Route::Wardrobe: sheets::unload({"sflagitious"}); return nav::toWardrobe();
        case Route::Encyclopedia:
            sheets::unloadMonsters();
            sheets::load({"sflagitious", "sking1", "senemy1"});
            sheets::loadDownloaded({"sking2", "smote1", "senemy2"});
            sheets::loadMonsterThumbnails();
            return nav::toEncyclopedia();
        case Route::Lottery:
            unloadCollectionSheets();
            sheets::loadMonsters();
            sheets::loadMonsterThumbnails();
            return nav::toLottery();
        case Route::Shop: return nav::toShop(ShopTab::Traps);
        case Route::Attack:
            unloadCollectionSheets();
            sheets::loadForRaids();
            return nav::toAttackMenu();
        case Route::Settings: unloadCollectionSheets(); return nav::toSettings();
        case Route::Ending: return nav::toEnding();
        case Route::CharmEnding: sheets::loadDownloaded({"mote1"}); return nav::toCharmEnding();
        case Route::Castle:
            startCastleSounds();
            unloadSheetsForCastle();
            sheets::loadMonsters();
            sheets::loadMonsterThumbnails();
            sheets::loadDownloaded({"enemy2", "king2"});
            if (pref::isMode.get() != 0) sheets::loadDownloaded({"mote1"});
            return nav::toCastle();
    }
    // Each case above returns, so only a target without a case gets here.
    nav::toHub();
}

}  // namespace vexhold
