/*
 * Replaces the running scene with the screen a caller asks for, so that callers need none of the
 * layer headers included here. Each public function picks a layer type and passes its arguments on
 * to Scene::of, and the resulting scene goes to the director. The scene is made before
 * replaceScene is entered, so a layer must not count on the old screen being gone while it is
 * constructed. The endings and the gold purchase name a transition, the other screens none.
 */
#include "core/Navigation.h"

#include "castle/MainGameLayer.h"
#include "collection/EndingLayer.h"
#include "collection/KingEditLayer.h"
#include "collection/MoteEndingLayer.h"
#include "collection/MotePrologueLayer.h"
#include "collection/PointLayer.h"
#include "collection/ScoutLayer.h"
#include "collection/ShopLayer.h"
#include "collection/WorldRecruitLayer.h"
#include "collection/ZukanDummyLayer.h"
#include "engine/Director.h"
#include "engine/scene/Scene.h"
#include "raids/ActionHistoryLayer.h"
#include "raids/AttackLayer.h"
#include "raids/RevengeDummy.h"
#include "startup/DummyLayer.h"
#include "startup/DummyMenuLayer.h"
#include "startup/IntroLayer.h"
#include "startup/OtherLayer.h"

namespace vexhold::nav {

using namespace engine;

namespace {

// Screen cannot be deduced and has to be named, while Args follow from the call and are taken by
// value.
template <class Screen, class... Args>
void open(Args... args) {
    director().replaceScene(Scene::of<Screen>(args...));
}

template <class Screen>
void openEnding() {
    director().replaceScene(Scene::of<Screen>(), Transition::turnOffTiles(0.6f));
}

}  // namespace

void toIntro() {
    open<IntroLayer>();
}

void toHub() {
    open<DummyLayer>();
}

void toRouter(Route target) {
    open<DummyMenuLayer>(target);
}

void toCastle() {
    open<MainGameLayer>();
}

void toAttackMenu() {
    open<AttackLayer>();
}

void toActionHistory() {
    open<ActionHistoryLayer>();
}

void toRevenge(int recordNo) {
    open<RevengeDummy>(recordNo);
}

void toWardrobe() {
    open<KingEditLayer>();
}

void toEncyclopedia() {
    open<ZukanDummyLayer>();
}

void toLottery() {
    open<ScoutLayer>();
}

void toShop(ShopTab firstTab) {
    open<ShopLayer>(firstTab);
}

// Bypasses open, which has no place for a transition.
void toGoldPurchase(GoldOrigin origin) {
    director().replaceScene(Scene::of<PointLayer>(origin), Transition::flip(1));
}

void toWorldRecruit(int monsterno, Personality personality) {
    open<WorldRecruitLayer>(monsterno, personality);
}

void toCharmPrologue() {
    open<MotePrologueLayer>();
}

void toEnding() {
    openEnding<EndingLayer>();
}

void toCharmEnding() {
    openEnding<MoteEndingLayer>();
}

void toSettings() {
    open<OtherLayer>();
}

}  // namespace vexhold::nav
