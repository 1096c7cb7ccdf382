#pragma once

#include "engine/Application.h"

namespace vexhold {

/// The game's side of the life cycle: it chooses the layout, opens the intro, and sends a player who has
/// been away for an hour back through the login.
class AppDelegate : public engine::Application {
public:
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

protected:
    /// Sets the frame rate, and the design size and picture folder that suit the host's OS version.
    static void chooseLayout();
};

}  // namespace vexhold
