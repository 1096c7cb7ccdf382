#pragma once

#include <vector>

#include "collection/CharmStory.h"
#include "collection/StoryLayer.h"

namespace vexhold {

/// The end of a charm cycle. The first time the advisor comes home; then the king picks one of nine brides,
/// marries her, and the player chooses between another cycle and a fresh start. Nothing is saved before that
/// choice, so a player who leaves earlier comes back here through the charm ending.
class MoteSelectLayer : public StoryLayer {
public:
    MoteSelectLayer();

    bool claimsTouchAt(engine::Point world) const override { return pressableAt(world) != nullptr; }
    const engine::Node* pressableAt(engine::Point world) const override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    enum class WayOn { AnotherCycle, Restart };

    struct BrideThumb {
        engine::Node* picture;
        charm::Bride bride;
    };

    // The advisor's return: MoteSelectLayerReturn.cpp
    void knock();
    void cutInAction();
    void openDoor();
    void SceneControlStart();
    void homecoming();
    void forgiveness();
    void afterthought();

    // The wedding: MoteSelectLayer.cpp
    void showBrides();
    void marryConteStart(const charm::Bride& bride);
    void pushMarryNGBtn();
    void pushMarryOKBtn(const charm::Bride& bride);
    void setPhotoView(int photo);
    void checkMode(WayOn way, int photo);
    void changeScene(WayOn way, int photo);

    /// Holds the door and all that happens at it.
    engine::Node* doorway = nullptr;
    /// Empty unless the brides are on show.
    std::vector<BrideThumb> brideThumbs;
};

}  // namespace vexhold
