#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace vexhold {

/// The first screen: the prologue scrolls over a flickering picture, and then the title follows. A returning
/// player who sits through all of it meets a hidden king instead.
class IntroLayer : public engine::Layer {
public:
    IntroLayer();
    static engine::Ref<engine::Scene> scene() { return engine::Scene::of<IntroLayer>(); }

private:
    void onEnterFinished() override;
    void onExit() override;

    void kingGetView();
    void kingTweetView();
    void changeScene();
};

}  // namespace vexhold
