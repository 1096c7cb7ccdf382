/*
 * Hires the ticket centre's monsters at once, then fills the wait before they appear: timed knocks
 * shake the door, and the inherited `cutInAction` takes over from there.
 */
#include "collection/RecruitLayer.h"

#include "core/Common.h"
#include "core/DB.h"
#include "core/ui/Ui.h"
#include "engine/system/Audio.h"

namespace vexhold {

using namespace engine;

RecruitLayer::RecruitLayer(int itemnum)
    : RevealLayer({.closedDoor = "gacha_door1.png",
                   .openDoor = "gacha_door2.png",
                   .cutIns = {"gacha_cutin1.png", "gacha_cutin2.png", "gacha_cutin3.png"},
                   .lowestRarityWithCutIn = 0,
                   .slowSingleCutIn = true,
                   .personalityCaption = {150, 150, 150}}) {
    audio::preloadEffect("cutin.mp3");
    hire(itemnum, [] { return DB::getRecruitMons(RecruitRank::Ticket); });

    if (itemnum == 1) {
        knock(1, {50, 70}, 1.6f);
        knock(2.8f, {-50, 20}, 2);
    } else {
        knock(1, {50, 70}, 1.6f);
        knock(1.6f, {-50, 20}, 1.6f);
        knock(2.2f, {50, 20}, 1.6f);
        knock(2.8f, {-50, 70}, 1.6f);
    }
    // The last knock starts at 2.8 s in both cases and shakes the door for 0.8 s, so a second of
    // quiet remains before the cut-ins.
    scheduleOnce(&RecruitLayer::cutInAction, 4.6f);
}

void RecruitLayer::knock(float delay, Point at, float scale) {
    Sprite& mark = add(Sprite::create("sound04.png"), {.at = windowCentre() + at});
    mark.setScale(scale);
    mark.setRotation(at.x > 0 ? 45 : -45);
    mark.setVisible(false);
    mark.runAction(act::sequence({act::delay(delay), act::blink(0.8f, 2)}));

    // One pulse lasts 0.4 s and is played twice, which matches the 0.8 s blink above: word and
    // door come to rest together.
    const Action pulse = act::sequence({act::scaleTo(0.2f, 1.1f), act::scaleTo(0.2f, 1)});
    door().runAction(
        act::sequence({act::delay(delay), act::call([this] { knockSound(); }), act::repeat(pulse, 2)}));
}

void RecruitLayer::knockSound() {
    Common::soundData(Sound::Knock);
}

}  // namespace vexhold
