// The start-up's deeds, each killed at every write: the registration, an event's reward, and the import of
// a save from another device.

#include <gmock/gmock.h>

#include "core/Common.h"
#include "core/Navigation.h"
#include "core/Pref.h"
#include "engine/Director.h"
#include "server/Database.h"
#include "server/Server.h"
#include "shake/Deeds.h"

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

TEST_F(StartupDeeds, AnEventsRewardIsDueAndGivenWhole) {
    install(Progress::Middle, [this] {
        // An event that ended yesterday, whose result the server has not yet been told of.
        server::Database operators(folderOfServer() + "/server.db", server::Database::Access::ReadWrite);
        operators.transact([&] {
            operators.run("INSERT INTO events (no, starts, ends) VALUES (4, ?, ?)",
                          {Common::nowDateStr(-8), Common::nowDateStr(-1)});
            operators.run("INSERT INTO event_results VALUES (?, 4, 12, 3, 0)", {pref::uid.get()});
        });
    });
    sweep("an event's reward", {.reach = [this] { playToCastle(); },
                                .act =
                                    [this] {
                                        nav::toRouter(Route::Attack);
                                        until("AttackLayer");
                                    }});
}

}  // namespace
}  // namespace vexhold::test
