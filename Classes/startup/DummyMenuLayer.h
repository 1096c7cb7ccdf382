#pragma once

#include "core/Navigation.h"
#include "core/ServerClient.h"
#include "engine/scene/Scene.h"

namespace vexhold {

/// The menu router, through which the bars change screens. It frees the sheets that its target can do
/// without and loads those it needs. On the way to the attack menu it first fetches the state of the world
/// war and of the event, and reports an event that is over.
class DummyMenuLayer : public engine::Layer, private ServerClient {
public:
    explicit DummyMenuLayer(Route target);
    static engine::Ref<engine::Scene> scene(Route target) {
        return engine::Scene::of<DummyMenuLayer>(target);
    }

private:
    void onEnterFinished() override;
    void onExit() override;
    void retry(ErrorKind) override;

    void get_worldbattleResult();
    void get_worldbattleResultCB(const Reply& reply);
    void get_eventData();
    void get_eventDataCB(const Reply& reply);
    void get_eventResult();
    void get_eventResultCB(const Reply& reply);
    void send_eventResult();
    void send_eventResultCB(const Reply& reply);
    void changeScene();

    Route target;
};

}  // namespace vexhold
