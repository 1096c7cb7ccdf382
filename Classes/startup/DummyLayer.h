#pragma once

#include "core/ServerClient.h"
#include "engine/scene/Scene.h"

namespace vexhold {

/// The re-login hub, where every synchronisation with the server begins. After a break in play it renews
/// the check key; otherwise it submits the leaderboard score. Then it hands over to `LoadingLayer`.
class DummyLayer : public engine::Layer, private ServerClient {
public:
    /// A refused key is renewed however short the break was.
    enum class Key { Trusted, Refused };

    explicit DummyLayer(Key standing = Key::Trusted);
    static engine::Ref<engine::Scene> scene() { return engine::Scene::of<DummyLayer>(); }

private:
    void onEnterFinished() override;
    void onExit() override;
    void retry(ErrorKind) override;

    void set_userData();
    void set_userDataCB(const Reply& reply);
    void changeScene();

    const Key standing;
};

}  // namespace vexhold
