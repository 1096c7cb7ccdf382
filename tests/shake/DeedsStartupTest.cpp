// The start-up's deeds, each killed at every write: the registration, an event's reward, and the import of
// a save from another device.

#include <gmock/gmock.h>

#include "core/Common.h"
#include "core/GuardedWrite.h"
#include "core/Navigation.h"
#include "core/Pref.h"
#include "engine/Director.h"
#include "server/Database.h"
#include "server/Server.h"
#include "shake/Deeds.h"
#include "startup/OtherLayer.h"
#include "startup/Player.h"
#include "support/Moving.h"

namespace vexhold::test {
namespace {

using namespace engine;

class StartupDeeds : public Deeds {
protected:
    /// A device that has fetched its downloads and waits for its player's name.
    void installNewDevice() {
        const auto server = desktop::startServer(folderOfServer());
        launch({.shortScreen = shortScreen, .serverUrl = server->url()});
        press(ui::kSkip);
        until("StartMenu");
        press("button_start.png");
        until("StartRegLayer", 60);
        stop();
    }

    /// A device whose player is about to fetch the save that another player has sent from his own. Both kings
    /// lie dead, so that no hero comes to either castle: the start after a cut-off import fetches the
    /// pictures again, a player told of a failed save goes to the castle once more, and either would meet
    /// others.
    void installBeforeAMove() {
        const auto killKing = [] {
            const GuardedWrite guard(Guard::Param);
            pref::deadtime.set(Common::nowDateStr(1));
        };
        const auto server = desktop::startServer(folderOfServer());
        begin({.name = "old", .shortScreen = shortScreen, .serverUrl = server->url()});
        prepareSave(Progress::Middle);
        killKing();
        movingId = playerId();
        open<OtherLayer>();
        press("titlebar25_1.png");
        press("titlebar26_1.png");
        moving::submit(*this);
        ASSERT_TRUE(showsText("資料轉移登錄完成"));
        begin({.shortScreen = shortScreen, .serverUrl = server->url()});
        prepareSave(Progress::Early);
        killKing();
        stop();
    }

    std::string movingId;
};

TEST_F(StartupDeeds, ARegistrationLandsWholeOrStartsOver) {
    installNewDevice();
    // Until the device holds the number that the server gave, the next start registers anew.
    sweep("a registration", {.reach =
                                 [this] {
                                     startUp();
                                     until("StartRegLayer");
                                     untilText("玩家名稱");
                                     tap(windowCentre() + Point{0, 60});
                                     type("魔王");
                                 },
                             .act =
                                 [this] {
                                     press(ui::kSet);
                                     untilText("快起床啦");
                                 },
                             .nextStartRepeatsIt = true});
}

TEST_F(StartupDeeds, AnEventsRewardIsGivenWithItsMark) {
    install(Progress::Middle, [this] {
        // An event that ended yesterday, whose result the server has not yet been told of.
        server::Database operators(folderOfServer() + "/server.db", server::Database::Access::ReadWrite);
        operators.transact([&] {
            operators.run("INSERT INTO events (no, starts, ends) VALUES (4, ?, ?)",
                          {Common::nowDateStr(-8), Common::nowDateStr(-1)});
            operators.run("INSERT INTO event_results VALUES (?, 4, 12, 3, 0)", {pref::uid.get()});
        });
    });
    // The router has reported the event and made its reward due, and the attack menu shows the prize.
    sweep("an event's reward", {.reach =
                                    [this] {
                                        playToCastle();
                                        nav::toRouter(Route::Attack);
                                        until("AttackLayer");
                                        untilPicture("event_share3.png");
                                    },
                                .act = [this] { press(kOk); }});
}

TEST_F(StartupDeeds, AnImportLandsWholeOrIsFinishedByTheNextStart) {
    installBeforeAMove();
    // From the download of the other device's files to the completion that the server confirms.
    sweep("an import", {.reach =
                            [this] {
                                powerOn();
                                press(ui::kSkip);
                                until("StartMenu");
                                press("button15_1.png");
                                tap(ui::fromCentre(0, 40));
                                type(movingId);
                                tap(ui::fromCentre(0, -20));
                                type(moving::kPassword);
                            },
                        .act =
                            [this] {
                                press(kSend);
                                untilText("資料轉移完成");
                            }});
}

}  // namespace
}  // namespace vexhold::test
