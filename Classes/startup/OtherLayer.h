#pragma once

#include <string>

#include "core/Pref.h"
#include "core/ServerClient.h"
#include "engine/scene/Scene.h"

namespace vexhold {

/// The settings screen, the menu bar's last tab. It is a list of topics, each of which opens a web page or
/// slides the list aside for a view: the notices, the name and switches, the hints, or the data migration.
class OtherLayer : public engine::Layer, private ServerClient {
public:
    OtherLayer();
    static engine::Ref<engine::Scene> scene() { return engine::Scene::of<OtherLayer>(); }

private:
    enum Tag {
        kKingTag = 10,
        kTopicsTag = 210,
        kViewTag = 310,
        kCloseTag = 320,
        kDialogTag = 410,
        kHintTag = 430,
        kShieldTag = 997,
    };

    /// The bars, numbered as their pictures are.
    enum class Topic {
        Notices = 3,
        Settings,
        Support,
        Hints,
        Rules,
        Credits = 18,
        Developer,
        Migration = 25,
    };

    void retry(ErrorKind kind) override;

    void pushBtn(Topic topic);
    /// Shows a view and its close button in place of the topics, or of the view that is open.
    void openView(engine::Ref<engine::Node> view, int z = 0);
    void removeView();
    void slideTopicsTo(float x);
    /// Shrinks a layer that holds a tall frame about the window's centre, where the frame would not fit.
    static void fitTallFrame(engine::Layer& holder);
    void pushCloseBtn();

    /// The loading popup, with nothing to press until the reply is in.
    void beginWaiting();
    void endWaiting();

    // The name and the switches
    void setView();
    void pushSetBtn();
    void regist_tmp_owner();
    void regist_tmp_ownerCB(const Reply& reply);
    void soundOnOff(bool on);
    void hpviewOnOff(bool on);
    void pushOnOff(bool on);
    void throwSwitch(pref::Bool setting, bool on);

    // Hints
    void playView();
    void pushHintBtn(int no);
    void pushModalCloseBtn();
    void kingGetView();
    void kingTweetView();
    /// What the hidden king waits behind.
    const engine::Node* menuBar = nullptr;

    // Notices
    void infoView();
    void pushInfoBtn(int infono);
    void closeNotice();
    void pushInfoOKBtn(int infono);
    void pushInfoUrlBtn(int infono);
    void send_infoCheck(int infono);
    void send_infoCheckCB(const Reply& reply);

    // Data migration
    enum class MigrationItem { Manual, Submit, Fetch };
    void migrationTop();
    void refreshMigrationMenu();
    void pushMigrationBtn(MigrationItem item);
    void showDialogForSubmit();
    void showDialogForFetch();
    void returnFirstScene();
    void regist_uuid();
    void regist_uuidCB(const Reply& reply);

    /// The name that the server is being asked to accept.
    std::string name;
};

}  // namespace vexhold
