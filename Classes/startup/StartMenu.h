#pragma once

#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace vexhold {

/// The title screen: the start button, the data repair for a save that has gone wrong, and the way to fetch
/// a save from another device.
class StartMenu : public engine::Layer {
public:
    StartMenu();
    static engine::Ref<engine::Scene> scene() { return engine::Scene::of<StartMenu>(); }

    /// Plays the intro's or the title's track. A new player has had no chance to switch sound on, and hears
    /// it.
    static void playOpeningMusic(std::string_view track);

private:
    void onEnterFinished() override;
    void onExit() override;

    void pushBtn();

    void pushMigration();
    void showDialogForFetch();
    void pushCloseMigration();
    static void returnFirstScene();

    void pushDataCleanBtn();
    void dataClean();
    void dataCleanFin();
    void pushCloseBtn();

    /// Whether the last repair could make the player's tables.
    bool repaired = false;
};

}  // namespace vexhold
