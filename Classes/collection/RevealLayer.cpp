/*
 * Runs the arrival show as a chain of timed actions, with `hired` as the state that the steps
 * share. `hire` stores monsters and queues them, while `present` only queues them; either has to
 * come before `cutInAction`. That one plays the cut-ins, and the last of them to go opens the
 * door. The monsters then step out in the order of `hired`. Its size picks the ending: one monster
 * leads to `downDetail`, several lead to `getListView`.
 */
#include "collection/RevealLayer.h"

#include <algorithm>

#include "castle/CutIn.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Monsters.h"
#include "core/Random.h"
#include "core/ui/Ui.h"
#include "engine/system/Audio.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kEntranceZ = 1000;
constexpr int kRarityOfFirstCutIn = 3;

}  // namespace

RevealLayer::RevealLayer(const Staging& staging) : staging(staging) {
    draw::reseed();
    for (const char* effect :
         {"ban1.mp3", "door__knock.mp3", "keyopen.mp3", "pon.mp3", "tympani-roll1.mp3", "pageturn1.mp3"}) {
        audio::preloadEffect(effect);
    }
    ui::addBackground(*this);
    ui::addBars(*this, Route::Lottery);
    doorPicture = &add(Sprite::create(staging.closedDoor), {.at = ui::fromCentre(0, 20)});
}

void RevealLayer::hire(int draws, const std::function<std::optional<MonsterKind>()>& draw) {
    // The monsters are no protected value, but their rows and their entries in the encyclopedia must land
    // together, and with whatever paid for them.
    const GuardedWrite guard(Guard::Param);
    for (int i = 0; i < draws; ++i) hireOne(draw());
}

void RevealLayer::hireOne(const std::optional<MonsterKind>& kind) {
    // A miss adds nothing to `hired`, so two draws with one miss are staged as a single monster.
    if (!kind) return;
    // Picked once and handed on, so that the stored row and the card shown at the end agree.
    const Personality personality = getPersonalType();
    DB::regMonsStatus(kind->monsterno, kind->hp, personality, kind->attribute, kind->rare);
    DB::setZukanList(kind->monsterno, ZukanType::Monster);
    present(*kind, personality);
}

void RevealLayer::present(const MonsterKind& kind, Personality personality) {
    hired.push_back({kind, personality});
}

void RevealLayer::cutInAction() {
    std::vector<int> places;
    for (int place = 0; place < std::ssize(hired); ++place) {
        if (hired[place].kind.rare >= staging.lowestRarityWithCutIn) places.push_back(place);
    }
    // Without a cut-in there is no `onGone` to open the door, so it opens here.
    if (places.empty()) openDoor();
    for (const int place : places) {
        playCutIn(place, [this, last = place == places.back()] {
            if (last) openDoor();
        });
    }
}

void RevealLayer::playCutIn(int place, std::function<void()> then) {
    static constexpr float kLanes[] = {0, 90, -90};
    const bool slow = staging.slowSingleCutIn && hired.size() == 1;
    // Rarity 3, 4 and 5 take pictures 0, 1 and 2, and a lower rarity is clamped to 0. Delay and
    // lane go by the place in `hired`: place 4 waits 2.4 s and runs in lane 90, even if those
    // before it have no cut-in.
    CutIn cutIn{.picture = staging.cutIns[std::clamp(hired[place].kind.rare - kRarityOfFirstCutIn, 0, 2)],
                .delay = 0.6f * place,
                .entrySeconds = slow ? 0.4f : 0.2f,
                .staySeconds = slow ? 1 : 0.6f,
                .onGone = std::move(then),
                .lane = kLanes[place % 3]};
    if (slow) {
        cutInSound();
    } else {
        cutIn.onArrival = [this] { cutInSound(); };
    }
    cutIn.playOn(*this, 0);
}

void RevealLayer::cutInSound() {
    Common::soundData(Sound::CutIn);
}

void RevealLayer::openDoor() {
    // With nobody hired the door stays shut, and neither card nor list follows.
    if (hired.empty()) return;
    door().add(Sprite::create(staging.openDoor), {.at = door().contentSize().centre()});
    Common::soundData(Sound::DoorOpen);
    scheduleOnce(&RevealLayer::draSound, 1);

    const auto stepOut = [](float wait, float pace) {
        return act::sequence({act::delay(wait), act::show(), act::fadeIn(pace),
                              act::moveBy(pace, {0, ui::byHeight(-40, -20)})});
    };
    if (hired.size() == 1) {
        // It stays on stage at z 0, beneath the card's backdrop at z 23.
        addAtDoor(hired.front().kind, 0).runAction(act::sequence({stepOut(1, 1), act::call([this] {
                                                                      downDetail();
                                                                  })}));
        return;
    }
    for (int place = 0; place < std::ssize(hired); ++place) {
        // Each one starts 0.8 s after its predecessor but takes 1.2 s, so the third enters at 2.6
        // s while the second is still leaving until 3 s. Even places leave to the right, odd ones
        // to the left.
        std::vector<Action> steps{stepOut(1 + 0.8f * place, 0.3f), act::delay(0.3f),
                                  act::moveBy(0.3f, {place % 2 == 0 ? 200 : -200, 0}), act::removeSelf()};
        if (place == std::ssize(hired) - 1) steps.push_back(act::call([this] { getListView(); }));
        addAtDoor(hired[place].kind, kEntranceZ + place).runAction(act::sequence(std::move(steps)));
    }
}

void RevealLayer::draSound() {
    Common::soundData(Sound::Gong);
}

Monsters& RevealLayer::addAtDoor(const MonsterKind& kind, int z) {
    auto monster = Monsters::create(kind.monsterno);
    // Without its picture the monster still walks in unseen, so that the show reaches its end.
    if (!monster) monster = make<Monsters>();
    monster->setKind(kind);
    monster->changeMonsAnime(Anime::Move);
    monster->monsHpView(false);
    monster->setScale(2);
    // Hidden until the `act::show` in `stepOut`, after its wait.
    monster->setVisible(false);
    return add(monster, {.at = ui::fromCentre(0, -120), .anchor = anchor::bottom, .z = z});
}

void RevealLayer::closeModalBtn() {
    Common::soundData(Sound::Back);
    leave();
}

void RevealLayer::leave() {
    nav::toLottery();
}

}  // namespace vexhold
