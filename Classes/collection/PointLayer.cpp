/*
 * Offers the gold packs as a column of buttons and passes the chosen key to
 * InterfaceJNI::buyPoint. The screen registers itself as the delegate for the answers: onSuccess
 * credits the product, and onPurchaseComplete posts a status notification half a second later. The
 * origin given at construction decides where the back button leads.
 */
#include "collection/PointLayer.h"

#include <fmt/printf.h>

#include "core/Common.h"
#include "core/GoldPacks.h"
#include "core/HostCallbacks.h"
#include "core/InterfaceJNI.h"
#include "core/StatusSprite.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

Ref<MenuItem> packBar(int gold, ui::Handler handler) {
    auto bar = ui::button({"titlebar.png"}, std::move(handler), gold);
    // Normal and pressed look are separate nodes, so each gets its own caption.
    for (Node* look : {bar->normalLook(), bar->pressedLook()}) {
        ui::addCaption(*look, fmt::sprintf("%dG", gold), ui::bold(16, kListGrey));
    }
    bar->pressedLook()->setScaleX(1.1f);
    bar->pressedLook()->setPosition({-10, 0});
    return bar;
}

}  // namespace

PointLayer::PointLayer(GoldOrigin origin) : origin(origin) {
    ui::addBackground(*this);
    ui::addBars(*this, Route::Shop);
    ui::Buttons bars;
    for (const GoldPack& pack : kGoldPacks) {
        bars.push_back(packBar(pack.gold, [this, key = pack.key] { pushPointBtn(key); }));
    }
    ui::addColumn(*this, bars, {.at = windowCentre()});
    ui::addButton(*this, ui::kBack, [this] { ReturnScene(); }, {.at = ui::backButtonPlace(), .z = 23});
    setTouchEnabled(true);
    // The delegate is a plain pointer to this layer, so it has to be withdrawn before the layer is
    // gone.
    InterfaceJNI::setDelegate(this);
}

// A screen that is replaced before it reaches the stage never exits.
PointLayer::~PointLayer() {
    withdraw();
}

void PointLayer::onExit() {
    withdraw();
}

// Runs from both onExit and the destructor; once the layer has withdrawn, a further call finds
// another delegate or none and changes nothing.
void PointLayer::withdraw() {
    // A gold screen opened from this one has registered itself already.
    if (InterfaceJNI::getDelegate() == this) InterfaceJNI::setDelegate(nullptr);
}

void PointLayer::pushPointBtn(std::string_view key) {
    Common::soundData(Sound::Select);
    InterfaceJNI::buyPoint(std::string(key));
}

void PointLayer::onSuccess(std::string productId) {
    callbacks::creditPurchase(productId);
}

void PointLayer::onPurchaseComplete() {
    scheduleOnce(&PointLayer::pointRenewNotificate, 0.5f);
}

void PointLayer::pointRenewNotificate() {
    notifications::post(kMyStatus);
}

void PointLayer::ReturnScene() {
    Common::soundData(Sound::Back);
    switch (origin) {
        case GoldOrigin::Shop: return nav::toRouter(Route::Shop);
        case GoldOrigin::Lottery: return nav::toRouter(Route::Lottery);
        case GoldOrigin::Attack: return nav::toRouter(Route::Attack);
        // An origin without a case of its own returns to the hub.
        default: return nav::toHub();
    }
}

}  // namespace vexhold
