/*
 * Plays the advisor's homecoming in two parts: first at a door, with knocks, a cut-in and a
 * visitor, then as a dialogue in the throne room. A timer, the cut-in's onGone and the visitor's
 * last action lead from one door step to the next, and nextAfter carries the dialogue on. At the
 * end king and advisor are removed and showBrides takes over.
 */
#include <utility>

#include "castle/CutIn.h"
#include "collection/MoteSelectLayer.h"
#include "core/Common.h"
#include "core/ui/Cues.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

void knockSound() {
    Common::soundData(Sound::Knock);
}

}  // namespace

void MoteSelectLayer::knock() {
    doorway = &add(make<Node>());
    Sprite& door = doorway->add(Sprite::create("gacha_door1.png"), {.at = ui::fromCentre(0, 20)});
    const auto knockAt = [&](float time, Point place, float scale, float degrees) {
        Sprite& mark = doorway->add(Sprite::create("sound04.png"), {.at = windowCentre() + place});
        mark.setScale(scale);
        mark.setRotation(degrees);
        ui::showAfter(mark, time, {act::call(knockSound), act::blink(0.8f, 2), act::hide()});
        const Action pulse = act::sequence({act::scaleTo(0.2f, 1.1f), act::scaleTo(0.2f, 1)});
        // Two pulses of 0.4 seconds last 0.8, as long as the mark's blinking. The knocks at 1 and
        // 2.8 seconds thus end at 1.8 and 3.6, a second before the cut-in at 4.6.
        door.runAction(act::sequence({act::delay(time), act::repeat(pulse, 2)}));
    };
    knockAt(1, {50, 70}, 1.6f, 45);
    knockAt(2.8f, {-50, 20}, 2, -45);
    scheduleOnce(&MoteSelectLayer::cutInAction, 4.6f);
}

void MoteSelectLayer::cutInAction() {
    Common::soundData(Sound::CutIn);
    CutIn{.picture = "gacha_cutin2.png",
          .entrySeconds = 0.4f,
          .staySeconds = 1,
          .onGone = [this] { openDoor(); }}
        .playOn(*this, 0);
}

void MoteSelectLayer::openDoor() {
    Common::soundData(Sound::DoorOpen);
    // The open door is added over the closed one, which stays beneath it until doorway goes.
    doorway->add(Sprite::create("gacha_door2.png"), {.at = ui::fromCentre(0, 20)});
    Monsters& visitor =
        doorway->add(figureOf(charm::kAdvisor), {.at = ui::fromCentre(0, -120), .anchor = anchor::bottom});
    visitor.changeMonsAnime(Anime::Move);
    visitor.setScale(2);
    ui::showAfter(visitor, 1,
                  {act::spawn({act::fadeIn(1), act::moveBy(1, {0, ui::byHeight(-40, -20)})}),
                   act::call([this] { SceneControlStart(); })});
}

void MoteSelectLayer::SceneControlStart() {
    // Sets the member to null in the same step, so it does not keep pointing at the removed node.
    std::exchange(doorway, nullptr)->removeFromParent();
    addThroneRoom("kingchair3.png");
    addDialogue();
    homecoming();
}

void MoteSelectLayer::homecoming() {
    speaker(Speaker::Advisor, 80);
    line("老朽的洗腦者全軍覆沒•••\n了•••看來我也老了，已無用武之地了", 60, 0.4f);
    speaker(Speaker::King, 0, 2.6f);
    line("啊！！爺爺！你究竟是去哪了？\n午飯還沒好嗎？還有好多衣服沒洗那", -20, 2.6f);
    advisor->runAction(hops(1.6f, 4, 5));
    king->runAction(act::sequence({act::delay(2.6f), hops(1.6f, 4, 5)}));
    nextAfter(3, [this] { forgiveness(); });
}

void MoteSelectLayer::forgiveness() {
    speaker(Speaker::Advisor, 80);
    line("哦哦！魔王殿下•••\n這樣的爺爺你還需要•••", 60, 0.4f);
    line("魔王肚裡能撐船•••\n感激不盡！\n我這就去準備飯菜", 0, 2.6f);
    // Hops and pause fill 1.6 + 1 + 0.2 = 2.8 seconds before he leaves, so he departs just after
    // his second line, which is due at 2.6.
    advisor->runAction(
        act::sequence({hops(1.6f, 5, 4), act::delay(1), hops(0.2f, 5, 1), advisorLeaves(0.6f, 200)}));
    nextAfter(3, [this] { afterthought(); });
}

void MoteSelectLayer::afterthought() {
    speaker(Speaker::King, 80);
    line("•••", 60, 0.4f);
    line("話說回來\n爺爺這段時間去了哪裡了？", 40, 1.6f);
    line("哎，算啦。只要我有魅力就行了", -20, 2.6f, kDaydreamPink);
    king->runAction(act::sequence({act::moveBy(1, {-60, 0}), hops(0.6f, 4, 3)}));
    after(2.6f, [this] { king->kingMove(3); });
    nextAfter(4, [this] {
        // These two figures serve the dialogue only; pushMarryOKBtn adds its own pair for the
        // wedding.
        std::exchange(king, nullptr)->removeFromParent();
        std::exchange(advisor, nullptr)->removeFromParent();
        showBrides();
    });
}

}  // namespace vexhold
