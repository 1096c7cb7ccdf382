#pragma once

#include "core/ServerClient.h"
#include "engine/scene/Scene.h"

namespace vexhold {

/// The start-up synchronisation: a chain of requests, each sent a moment after the reply to the one before.
///
///     data version, device identity*, download list, two ad settings, clock,
///     attacks received*, castle upload*, battle summary*, partner apps*, notices*
///
/// The starred steps need a registered player. Pending downloads break the chain off for the download screen.
/// Any failure ends in the error popup, whose button starts all over from the hub, so every step must bear
/// being run again.
class LoadingLayer : public engine::Layer, private ServerClient {
public:
    LoadingLayer();
    static engine::Ref<engine::Scene> scene() { return engine::Scene::of<LoadingLayer>(); }

private:
    using Step = void (LoadingLayer::*)();

    void onEnterFinished() override;
    void onExit() override;
    void retry(ErrorKind) override;
    void next(Step step) { scheduleOnce(step, api::kStepPause); }
    /// Sends a request whose reply only has to be accepted.
    void sendThen(api::Request request, const ErrorNumbers& errors, Step step);

    void read_version();
    void read_versionCB(const Reply& reply);
    void regist_uuid();
    void regist_uuidCB(const Reply& reply);
    void get_downloadlist();
    void get_downloadlistCB(const Reply& reply);
    void changeDLFile();
    void get_adinfo();
    void get_adinfoCB(const Reply& reply);
    void get_adMoveinfo();
    void get_adMoveinfoCB(const Reply& reply);
    void check_time();
    void check_timeCB(const Reply& reply);
    void changeScene();

    // LoadingLayerRaids.cpp
    void get_battledata();
    void get_battledataCB(const Reply& reply);
    void get_world_battledata();
    void get_world_battledataCB(const Reply& reply);
    void send_castledata();
    void send_world_castledata();
    void del_battleuser();
    void del_world_battleuser();
    void send_battleuser();
    void send_world_battleuser();
    void send_battleuserCB(const Reply& reply);

    // LoadingLayerNotices.cpp
    void get_applist();
    void get_applistCB(const Reply& reply);
    void rewardPop();
    void rewardPopBtn();
    void get_infoData();
    void get_infoDataCB(const Reply& reply);
    void pushInfoBtn(int infono);
    void pushInfoUrlBtn(int infono);
    void send_infoCheck(int infono);

    bool dataUpgraded = false;
    /// The server has refused the player's number and key.
    bool disowned = false;
};

}  // namespace vexhold
