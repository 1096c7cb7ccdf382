/*
 * Shows an icon that circles until it is pressed, then a popup with share buttons in its place.
 * Choosing an app stores the end of the boost, calls `onBoost` and starts the share; the skip
 * button stores the present time instead. `fireKind` picks the picture, the wording and the
 * preference together, so that they cannot disagree.
 */
#include "castle/ShareOffer.h"

#include <fmt/printf.h>

#include "core/Common.h"
#include "core/Deed.h"
#include "core/Pref.h"
#include "core/Random.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kFireMenuTag = 230;
constexpr int kExplanationTag = 250;
constexpr float kOrbit = 100;
constexpr float kFlickerSeconds = 0.1f;

// What differs between the two kinds of offer. `end` is the preference that keeps the time at
// which the boost runs out.
struct Pitch {
    const char* title;
    const char* effect;
    const char* lure;
    pref::Text end;
};

constexpr Pitch kSuperHeroes{"分享Vexhold後\n超級敵人出現率大幅UP！", "5分鐘內，超級敵人的出現率上升",
                             "洗腦超級敵人的大好機會！", pref::snsfire1time};
constexpr Pitch kManyHeroes{"分享Vexhold後\n會有大批敵人前來攻城", "5分鐘內，前來攻城的敵人數量增加",
                            "惡名上升的機會！", pref::snsfire2time};

const Pitch& pitchOf(ShareOffer::Kind kind) {
    return kind == ShareOffer::Kind::SuperHeroes ? kSuperHeroes : kManyHeroes;
}

}  // namespace

ShareOffer::ShareOffer(Kind kind, std::function<void()> onBoost)
    : fireKind(kind), onBoost(std::move(onBoost)) {
    chgLayerColor(kInk, 200);
    fire = &ui::addButton(
        *this, ui::Face{firePicture(1)}, [this] { firePushBtn(); },
        {.at = ui::fromCentre(kOrbit, 0), .z = 60, .tag = kFireMenuTag, .priority = kPopupExtraPriority});
    // Just above the menu bar.
    ui::addButton(*this, ui::kSkip.shifted(), [this] { tweetViewCloseBtn(); },
                  {.at = {windowSize().width - 50, 116}, .priority = kPopupExtraPriority});
    schedule(&ShareOffer::fireUpdate, kFlickerSeconds);
}

std::string ShareOffer::firePicture(int flicker) const {
    return fmt::sprintf("fire%d_%d.png", code(fireKind), flicker);
}

// The angle grows by 0.1 radian every 0.1 seconds, so a full circle takes about 6.3 seconds. Each
// move lasts exactly one tick, and the previous one is stopped first so that two moves never pull
// at the icon together.
void ShareOffer::fireUpdate() {
    fireAngle += kFlickerSeconds;
    Node& menu = *child(kFireMenuTag);
    menu.stopAllActions();
    menu.runAction(act::moveTo(kFlickerSeconds,
                               ui::fromCentre(kOrbit * std::cos(fireAngle), kOrbit * std::sin(fireAngle))));
    ui::setFace(*fire, ui::Face{firePicture(1 + draw::below(10) % 2)});
}

void ShareOffer::firePushBtn() {
    // One explanation at a time: a second press would lay another popup over the first.
    if (child(kExplanationTag)) return;
    unschedule(&ShareOffer::fireUpdate);
    // The explanation carries the fire in its corner, and the icon would lie under it.
    child(kFireMenuTag)->setVisible(false);
    const Pitch& pitch = pitchOf(fireKind);
    const auto popup = ui::Popup::plain(Frame::A, *this, {.z = 100, .tag = kExplanationTag});
    popup.picture(firePicture(1), popup.size().centre() - Point{20, 0});
    popup.text(pitch.title, ui::bold(16, kInk), {0, 60});
    popup.text(pitch.effect, ui::regular(14, kRustRed), {0, 20});
    popup.text(pitch.lure, ui::bold(14, kDimGrey), {0, -10});
    ui::addShareRow(popup, {0, -50}, [this](ui::ShareApp app) { firePushSNSBtn(app); });
}

void ShareOffer::firePushSNSBtn(ui::ShareApp app) {
    // The offer goes first, so that it does not cover the castle in the shared picture.
    removeFromParent();
    const std::string end = Common::nowDateStr(0, 0, 5, 30);
    fmt::printf("fintime=%s\n", end);
    {
        // The inner scope ends the Deed before `onBoost` and the share run, so that neither
        // happens inside it.
        const Deed deed;
        pitchOf(fireKind).end.set(end);
    }
    onBoost();
    ui::shareScreen(app, "Krellvane\n");
}

void ShareOffer::tweetViewCloseBtn() {
    Common::soundData(Sound::Select);
    removeFromParent();
    // The next offer waits for two hours from these.
    const Deed deed;
    // Both ends move to now, whichever kind was turned down, which also ends a boost still
    // running.
    for (const pref::Text end : {pref::snsfire1time, pref::snsfire2time}) end.set(Common::nowDateStr());
}

}  // namespace vexhold
