#pragma once

#include "core/InappPurchaseDelegate.h"
#include "core/Navigation.h"
#include "engine/scene/Layer.h"

namespace vexhold {

/// Sells the gold packs through the host's store. From being built until it leaves the stage it is the
/// delegate that hears how a purchase ended.
class PointLayer : public engine::Layer, public InappPurchaseDelegate {
public:
    explicit PointLayer(GoldOrigin origin);
    ~PointLayer() override;

    void onSuccess(std::string productId) override;
    void onPurchaseComplete() override;

    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void onExit() override;
    void withdraw();

    void pushPointBtn(std::string_view key);
    void pointRenewNotificate();
    void ReturnScene();

    GoldOrigin origin;
};

}  // namespace vexhold
