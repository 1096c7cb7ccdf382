#include "core/Navigation.h"

#include "castle/MainGameLayer.h"
#include "collection/PointLayer.h"
#include "collection/ScoutLayer.h"
#include "collection/ShopLayer.h"
#include "collection/WorldRecruitLayer.h"
#include "engine/Director.h"
#include "engine/scene/Scene.h"
#include "engine/system/Log.h"
#include "raids/ActionHistoryLayer.h"
#include "raids/AttackLayer.h"
#include "raids/RevengeDummy.h"
#include "startup/DummyLayer.h"
#include "startup/DummyMenuLayer.h"
#include "startup/IntroLayer.h"

namespace vexhold::nav {

using namespace engine;

namespace {

template <class Screen, class... Args>
void open(Args... args) {
    director().replaceScene(Scene::of<Screen>(args...));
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
    log("no screen yet: toWardrobe");
}

void toEncyclopedia() {
    log("no screen yet: toEncyclopedia");
}

void toLottery() {
    open<ScoutLayer>();
}

void toShop(ShopTab firstTab) {
    open<ShopLayer>(firstTab);
}

void toGoldPurchase(GoldOrigin origin) {
    director().replaceScene(Scene::of<PointLayer>(origin), Transition::flip(1));
}

void toWorldRecruit(int worldno, int rankno) {
    open<WorldRecruitLayer>(worldno, rankno);
}

void toCharmPrologue() {
    log("no screen yet: toCharmPrologue");
}

void toEnding() {
    log("no screen yet: toEnding");
}

void toCharmEnding() {
    log("no screen yet: toCharmEnding");
}

void toSettings() {
    log("no screen yet: toSettings");
}

}  // namespace vexhold::nav
