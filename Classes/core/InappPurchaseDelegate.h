#pragma once

#include <string>

namespace vexhold {

/// Hears how a store purchase ended. A screen registers itself with `InterfaceJNI::setDelegate` and must
/// withdraw before it goes.
class InappPurchaseDelegate {
public:
    /// The store has been paid for the pack with this key, such as "g2000".
    virtual void onSuccess(std::string /*productId*/) {}
    virtual void onCancel() {}
    /// The store's own screens have closed.
    virtual void onPurchaseComplete() {}

protected:
    ~InappPurchaseDelegate() = default;
};

}  // namespace vexhold
