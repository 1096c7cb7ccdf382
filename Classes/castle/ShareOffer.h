#pragma once

#include <functional>

#include "core/ZukanModalLayer.h"
#include "core/ui/Share.h"

namespace vexhold {

/// A flame spirit that circles over the darkened castle. Caught, it offers a few minutes of better waves in
/// return for sharing the game. The offer removes itself when it is taken or turned down.
class ShareOffer : public ZukanModalLayer {
public:
    enum class Kind { SuperHeroes = 1, ManyHeroes };

    /// `onBoost` is called once the boost has begun, and before the screen is pictured for the share.
    ShareOffer(Kind kind, std::function<void()> onBoost);

private:
    std::string firePicture(int flicker) const;
    void fireUpdate();
    void firePushBtn();
    void firePushSNSBtn(ui::ShareApp app);
    void tweetViewCloseBtn();

    const Kind fireKind;
    std::function<void()> onBoost;
    engine::MenuItem* fire;
    float fireAngle = 0;
};

}  // namespace vexhold
