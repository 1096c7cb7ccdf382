#pragma once

#include "core/Rows.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine {
class Label;
namespace http {
struct Response;
}
}  // namespace engine

namespace vexhold {

/// The download screen. It makes as many attempts as there were pending files, one at a time and always for
/// the newest, and then returns to the hub. It shows no errors: the synchronisation sends the player back
/// here for whatever is still pending.
class DownloadFile : public engine::Layer {
public:
    DownloadFile();
    static engine::Ref<engine::Scene> scene() { return engine::Scene::of<DownloadFile>(); }

private:
    void onEnterFinished() override;

    void dlstart();
    void get_downloadfile(const Download& file);
    void get_downloadfileCB(const Download& file, const engine::http::Response& response);
    std::string countText() const;

    int total;
    int done = 0;
    engine::Label* counter = nullptr;
    engine::Node* progress = nullptr;
};

}  // namespace vexhold
