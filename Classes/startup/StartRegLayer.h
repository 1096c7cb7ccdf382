#pragma once

#include <string>

#include "core/ServerClient.h"
#include "engine/scene/Scene.h"

namespace vexhold {

/// Makes a new player: asks for a name, registers with the server in two requests (the first issues the user
/// number, the second files the player's record), and lets the advisor tell the opening story.
class StartRegLayer : public engine::Layer, private ServerClient {
public:
    StartRegLayer();
    static engine::Ref<engine::Scene> scene() { return engine::Scene::of<StartRegLayer>(); }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void retry(ErrorKind) override { ownerRegistStart(); }

    void nameInput();
    void pushSetBtn();
    void ownerRegistStart();
    void regist_tmp_owner(const std::string& uuid);
    void regist_tmp_ownerCB(const Reply& reply);
    void regist_owner();
    void regist_ownerCB(const Reply& reply);
    void StoryView();
    void changeScene();

    std::string name;
    std::size_t storyPage = 0;
};

}  // namespace vexhold
