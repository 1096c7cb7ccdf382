#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/InterfaceJNI.h"
#include "core/MasterRows.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace vexhold {

class Monsters;

/// The show in which new monsters arrive: a door, cut-ins for the rare ones, their entrance, and then one
/// monster's card or the list of them all. They are hired before the show starts, so a player who leaves in
/// the middle keeps them.
///
/// A screen hires its monsters in its constructor, or as it comes on stage, or presents those that a deed
/// elsewhere gave, and has `cutInAction` called when the show should start.
class RevealLayer : public engine::Layer {
protected:
    struct Staging {
        const char* closedDoor;
        const char* openDoor;
        /// The cut-ins for rarity 3, 4 and 5.
        std::array<const char*, 3> cutIns;
        int lowestRarityWithCutIn = 3;
        /// A single monster's cut-in takes its time.
        bool slowSingleCutIn = false;
        bool canSave = true;
        float nicknameCaptionX = -28;
        engine::Color personalityCaption{120, 120, 120};
    };

    explicit RevealLayer(const Staging& staging);

    /// Gives the player a monster for each of the draws, each with a personality of its own, in one write. A
    /// draw that found none is passed over. Made inside a purchase's `GuardedWrite`, the screen's monsters
    /// land with their price.
    void hire(int draws, const std::function<std::optional<MonsterKind>()>& draw);
    /// Shows a monster that the player has been given already.
    void present(const MonsterKind& kind, Personality personality);
    void cutInAction();
    /// Where the close buttons lead.
    virtual void leave();

    engine::Sprite& door() const { return *doorPicture; }

private:
    struct Hired {
        MonsterKind kind;
        Personality personality;
    };

    void hireOne(const std::optional<MonsterKind>& kind);
    void playCutIn(int place, std::function<void()> then);
    void cutInSound();
    void openDoor();
    void draSound();
    Monsters& addAtDoor(const MonsterKind& kind, int z);
    void downDetail();
    void getListView();
    void setStamp(engine::Point at);
    void pushSNSBtn(InterfaceJNI::ShareApp app);
    void pushSaveButton(engine::Point noticeAt);
    void closeModalBtn();

    Staging staging;
    engine::Sprite* doorPicture;
    std::vector<Hired> hired;
};

}  // namespace vexhold
