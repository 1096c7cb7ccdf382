// Placing, moving and withdrawing units by touch.

#include <algorithm>
#include <utility>

#include "castle/MainGameLayer.h"
#include "castle/Reserve.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/Pref.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

// A thumbnail pressed this long opens the monster's details, unless the finger first moves as far
// as the reach below.
constexpr float kLongPressSeconds = 0.4f;
constexpr float kLongPressReach = 20;
/// Released above this line a copy is on the floor, below it in the box.
constexpr float kFloorLine = 200;
// A monster from the box released below this line brings up the question of dismissal.
constexpr float kDismissalLine = 100;

/// How many more units of each sort than at first a floor holds.
int extraPlaces() {
    // The second extension counts only on top of the first. A floor therefore holds 3 to 5
    // monsters and 2 to 4 traps.
    return !pref::extend1.get() ? 0 : pref::extend2.get() ? 2 : 1;
}

// Gives null if the monster can't be created, which beginDrag accepts.
Ref<Node> monsterCopy(int monsterno) {
    const auto copy = Monsters::create(monsterno);
    if (copy) copy->monsHpView(false);
    return copy;
}

/// A finger that is too quick leaves the node behind.
void follow(Node& node, Point finger) {
    const Rect box = node.boundingBox();
    // Shifts by the distance from the box's centre to the finger, so the anchor point doesn't
    // matter: centre (100, 250) and finger (110, 255) move the node by (10, 5).
    if (box.contains(finger)) node.setPosition(node.position() + finger - box.centre());
}

// Compares addresses, so a rebuilt unit with the same list number doesn't count as the one that
// was picked up.
template <class T>
bool holds(const std::vector<Ref<T>>& units, const Ref<Node>& unit) {
    return std::ranges::find(units, unit.get(), &Ref<T>::get) != units.end();
}

}  // namespace

bool MainGameLayer::onTouchBegan(const Touch& touch) {
    if (floors.floorMoving()) return true;
    const Point at = touch.location;
    // The strip comes first: it hides the units that stand low, and a mere tap would withdraw one of those.
    if (!(paused && pickThumbnail(at)) && !pickMonster(at)) pickTrap(at);
    // The swipe begins even if a unit was picked up, and onTouchEnded ends it in either case.
    floors.beginSwipe(at);
    if (child(CastleTag::ChartIcon)->boundingBox().contains(at)) showChart();
    return true;
}

// Looks for units in the same order as onTouchBegan, without picking one up. The two have to
// agree, or what is reported as pressable would differ from what a touch takes hold of.
const Node* MainGameLayer::pressableAt(Point world) const {
    if (floors.floorMoving()) return nullptr;
    if (paused) {
        if (const Node* thumbnail = area->monsterAt(world)) return thumbnail;
        if (const Node* thumbnail = area->trapAt(world)) return thumbnail;
    }
    if (const Node* monster = monsterAt(world)) return monster;
    if (const Node* trap = trapAt(world)) return trap;
    // Held down, the icon shows the chart of strengths.
    const Node* chartIcon = child(CastleTag::ChartIcon);
    return chartIcon->boundingBox().contains(world) ? chartIcon : nullptr;
}

// Passes over a monster that refuses instead of stopping at it, so another one beneath can still
// be found. At level 10 a monster of notoriety 12 can be taken only while the fight is paused.
Monsters* MainGameLayer::monsterAt(Point at) const {
    const int level = pref::flagitious.get();
    for (const auto& monster : monsters) {
        if (monster->busy || !isSeen(monster->floorNo) || !monster->boundingBox().contains(at)) continue;
        // In a fight only monsters that respect the king's notoriety let themselves be moved.
        if (paused || monster->flagitious <= level) return monster.get();
    }
    return nullptr;
}

Trap* MainGameLayer::trapAt(Point at) const {
    for (const auto& trap : traps) {
        if (!trap->busy && isSeen(trap->floorNo) && trap->boundingBox().contains(at)) return trap.get();
    }
    return nullptr;
}

// Paused, the monster is hidden and a copy is dragged, so its place changes nothing until the
// drop. In a running fight the unit itself is held and moves with the finger.
bool MainGameLayer::pickMonster(Point at) {
    Monsters* monster = monsterAt(at);
    if (!monster) return false;
    if (paused) {
        beginDrag(Drag::PlacedMonster, *monster, monsterCopy(monster->monsterno), at);
        return true;
    }
    // onTouchMoved moves the units with this flag, and releaseHeldUnits clears it and saves the
    // new place.
    monster->held = true;
    // The rest of a walk would carry it from under the finger, and perhaps out of the room.
    halt(*monster);
    monster->changeMonsAnime(Anime::Move);
    Common::monsSoundData(monster->monsterno);
    return true;
}

void MainGameLayer::pickTrap(Point at) {
    Trap* trap = trapAt(at);
    if (!trap) return;
    if (paused) {
        beginDrag(Drag::PlacedTrap, *trap, Trap::createThum(trap->trapno), at);
    } else {
        trap->held = true;
    }
}

// A monster whose activetime is set can't be dragged, but a long press still shows its details.
// The touch counts as taken in both cases, so nothing under the strip is picked as well.
bool MainGameLayer::pickThumbnail(Point at) {
    if (ThumMons* monster = area->monsterAt(at)) {
        if (monster->activetime.empty()) {
            beginDrag(Drag::ReserveMonster, *monster, monsterCopy(monster->monsterno), at);
        }
        touchedThumb = monster->listNo;
        scheduleOnce(&MainGameLayer::monsDetail, kLongPressSeconds);
        return true;
    }
    Trap* trap = area->trapAt(at);
    if (trap) beginDrag(Drag::ReserveTrap, *trap, Trap::createThum(trap->trapno), at);
    return trap != nullptr;
}

void MainGameLayer::beginDrag(Drag::Kind kind, Node& source, Ref<Node> copy, Point at) {
    // Without a copy there is no drag, and the source must stay visible.
    if (!copy) return;
    source.setVisible(false);
    add(copy, {.at = at, .z = 21, .tag = kind});
    // The reference keeps the source alive even if its floor or the strip is rebuilt during the
    // drag. The copy is moved from last, after it has been added to the layer.
    drag = {kind, refTo(source), std::move(copy)};
}

// Ends the drag whether or not it leads to a drop. The copy leaves the screen but lives on in the
// result, since onTouchEnded still needs its position.
std::optional<MainGameLayer::Drag> MainGameLayer::endDrag() {
    auto ended = std::exchange(drag, std::nullopt);
    if (!ended) return std::nullopt;
    ended->copy->removeFromParent();
    ended->source->setVisible(true);
    // The fight or a rebuild may have removed the source meanwhile. Placed units are looked up in
    // the lists of units in play, thumbnails by whether they are on stage; a source that is gone
    // makes the drop void.
    const bool stillThere = ended->kind == Drag::PlacedMonster ? holds(monsters, ended->source)
                            : ended->kind == Drag::PlacedTrap  ? holds(traps, ended->source)
                                                               : ended->source->isOnStage();
    return stillThere ? ended : std::nullopt;
}

void MainGameLayer::onTouchMoved(const Touch& touch) {
    for (const auto& monster : monsters) {
        if (monster->held) follow(*monster, touch.location);
    }
    for (const auto& trap : traps) {
        if (trap->held) follow(*trap, touch.location);
    }
    if (drag) follow(*drag->copy, touch.location);
    // Measured from where the touch began: a move of (12, 16) is 20 long and cancels the long
    // press.
    if ((touch.location - touch.start).length() >= kLongPressReach) unschedule(&MainGameLayer::monsDetail);
    floors.continueSwipe(touch.location);
}

void MainGameLayer::onTouchEnded(const Touch&) {
    unschedule(&MainGameLayer::monsDetail);
    releaseHeldUnits();
    // ended must outlive the calls below. They rebuild the floor and the strip while still using
    // the source by reference.
    if (const auto ended = endDrag()) {
        const Point at = ended->copy->position();
        const Node& source = *ended->source;
        switch (ended->kind) {
            case Drag::ReserveMonster: dropMonster(static_cast<const ThumMons&>(source), at); break;
            case Drag::ReserveTrap: dropTrap(static_cast<const Trap&>(source), at); break;
            case Drag::PlacedMonster:
                // Released at the line or above it, the monster simply reappears where it stood.
                if (at.y < kFloorLine) withdraw(static_cast<const Monsters&>(source));
                break;
            case Drag::PlacedTrap:
                if (at.y < kFloorLine) withdraw(static_cast<const Trap&>(source));
                break;
        }
    }
    floors.endSwipe();
    removeChildByTag(CastleTag::Chart);
}

// Drops the fractions, then limits the point to the floor: x = 31.7 becomes 31 and then 50. The
// lower limit is passed in because monsters and traps have different ones.
Point MainGameLayer::withinFloor(Point at, float lowest) const {
    return {std::clamp(std::trunc(at.x), 50.f, 270.f),
            std::clamp(std::trunc(at.y), lowest, plan.highestPlace())};
}

// Clears each flag as it reads it, so a unit is saved once per touch. The unit is put within the
// floor even when nothing may be saved.
void MainGameLayer::releaseHeldUnits() {
    for (const auto& monster : monsters) {
        if (!std::exchange(monster->held, false)) continue;
        monster->setPosition(withinFloor(monster->position(), plan.targetLine()));
        saveMonster(*monster, MonsStatus::Normal);
    }
    for (const auto& trap : traps) {
        if (!std::exchange(trap->held, false)) continue;
        trap->setPosition(withinFloor(trap->position(), plan.lowestTrap()));
        if (unsaved) continue;
        const Deed deed;
        DB::setTrapStatus(trap->listNo, trap->floorNo, trap->position().x, trap->position().y);
    }
}

void MainGameLayer::dropMonster(const ThumMons& thumbnail, Point at) {
    // Below 100 the dismissal is asked for and the next line returns. From 100 to 200 the monster
    // just goes back to the box.
    if (at.y < kDismissalLine) delcheckBtn2(thumbnail);
    if (at.y <= kFloorLine) return;
    const int floorNo = floors.shownFloor();
    const int capacity = 3 + extraPlaces();
    // Counts the stored rows, not the units on screen. With both extensions the capacity is 5, so
    // a sixth monster is refused.
    if (std::ssize(DB::getMonsListData(MonsStatus::NotDead, floorNo)) >= capacity) {
        showMonstersFull(capacity);
        return;
    }

    Common::soundData(Sound::Select);
    removeChildByTag(CastleTag::Pointer);
    const auto [x, y] = withinFloor(at, plan.targetLine());
    {
        // The first monster placed and the lesson that it ends land together.
        const Deed deed;
        DB::setMonsStatus(thumbnail.listNo, floorNo, MonsStatus::Keep, kFullHp, x, y, "");
        // The strip and the floor are built from the stored rows, so both come after the write.
        // Passing the offset keeps the strip scrolled where it was.
        makeMonsSelectArea(area->offset());
        refreshFloor(floorNo);
        if (pref::tutorial1.get() && !pref::tutorial2.get()) {
            pref::tutorial2.set(true);
            tutorialPop(Lesson::Place);
        }
    }
    if (!unsaved) return;
    // The floor was drawn from the deed as it went, and under the popup it shows the save again.
    makeMonsSelectArea(area->offset());
    refreshFloor(floorNo);
}

// Like dropMonster, but a trap has no dismissal: released at the line or lower, it stays in the
// box.
void MainGameLayer::dropTrap(const Trap& thumbnail, Point at) {
    if (at.y <= kFloorLine) return;
    const int floorNo = floors.shownFloor();
    const int capacity = 2 + extraPlaces();
    if (std::ssize(DB::getTrapListData(floorNo)) >= capacity) {
        showTrapsFull(capacity);
        return;
    }

    Common::soundData(Sound::Select);
    const auto [x, y] = withinFloor(at, plan.targetLine());
    {
        const Deed deed;
        DB::setTrapStatus(thumbnail.listNo, floorNo, x, y);
    }
    makeTrapSelectArea(area->offset());
    refreshFloor(floorNo);
}

// A wounded monster goes to rest for a time worked out from its remaining hit points, while an
// unhurt one is ready again at once.
void MainGameLayer::withdraw(const Monsters& monster) {
    Common::soundData(Sound::Back);
    {
        const Deed deed;
        if (monster.hp < monster.maxHp) {
            const float minutes =
                reserve::restMinutes(monster.special, monster.rare, monster.hp, monster.maxHp);
            reserve::putToRest(monster.listNo, Common::nowDateStr(0, 0, minutes));
        } else {
            reserve::putReady(monster.listNo);
        }
    }
    makeMonsSelectArea(area->offset());
    // The rebuild drops the monster from the floor's units; the drag in onTouchEnded still holds
    // it, so reading its floor here is valid.
    refreshFloor(monster.floorNo);
}

void MainGameLayer::withdraw(const Trap& trap) {
    Common::soundData(Sound::Back);
    {
        const Deed deed;
        // Taken off the floor with its place reset to 0, which restoreTrap reads as having none.
        DB::setTrapStatus(trap.listNo, kOffFloor, 0, 0);
    }
    makeTrapSelectArea(area->offset());
    refreshFloor(trap.floorNo);
}

// Stays up while the finger is down, as onTouchEnded removes it. The text says that near beats
// far, far beats fast and fast beats near, that good beats those three, and that evil beats good.
void MainGameLayer::showChart() {
    const auto chart = ui::Popup::plain(Frame::C, *this, {.z = 800, .tag = CastleTag::Chart});
    chart.picture("sansukumi2.png", {0, 40});
    chart.text("[近]強於[遠]\n[遠]強於[速]\n[速]強於[近]\n[善]強於[近][遠][速]\n[惡]強於[善]",
               ui::bold(12, kInk), {0, -60});
}

}  // namespace vexhold
