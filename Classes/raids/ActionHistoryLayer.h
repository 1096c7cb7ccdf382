#pragma once

#include "core/Rows.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace vexhold {

/// The king's diary, reached from the wardrobe: level-ups, deaths and raids in both directions, the latest
/// first. An attack on the castle that has not been answered yet has a button for revenge.
class ActionHistoryLayer : public engine::Layer {
public:
    ActionHistoryLayer();
    static engine::Ref<ActionHistoryLayer> create() { return engine::make<ActionHistoryLayer>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::of<ActionHistoryLayer>(); }

private:
    engine::Ref<engine::Node> makeList(engine::Size view);
    /// Writes an entry downwards from `top`.
    void addEntry(engine::Node& list, const HistoryEntry& entry, float top);

    static void pushBackBtn();
    void pushRevengeBtn(const AwayBattle& attack);
    static void pushRevengeOKBtn(int recordNo);
    void pushRevengeNGBtn();
};

}  // namespace vexhold
