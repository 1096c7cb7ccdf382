// The start-up's deeds, each killed at every write: the registration, and the import of a save from
// another device.

#include <gmock/gmock.h>

#include "engine/Director.h"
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

}  // namespace
}  // namespace vexhold::test
