#include "core/GuardedWrite.h"

#include <algorithm>
#include <array>

#include "core/Common.h"
#include "core/Deed.h"
#include "core/Navigation.h"
#include "core/Pref.h"
#include "core/ui/Ui.h"
#include "engine/Director.h"
#include "engine/scene/Scene.h"

namespace vexhold {

namespace {

struct Operations {
    bool (*check)();
    void (*seal)();
};

constexpr Operations kOperations[] = {
    {Common::isValidStateUserInfo, Common::changeStateUserInfo},
    {Common::isValidStateBattleInfo, Common::changeStateBattleInfo},
    {Common::isValidStateParam, Common::changeStateParam},
};

/// How many scopes of each copy are open. A scope's callees open scopes of their own without knowing of it.
auto& openScopes() {
    static std::array<int, std::size(kOperations)> counts{};
    return counts;
}

bool landed = true;

constexpr int kSaveFailedZ = 10'000;
/// Ahead of every popup's buttons, which would otherwise still take touches under it.
constexpr int kSaveFailedPriority = -200;

/// The game's plain error popup, over the scene. Its OK goes back through the hub, so that every screen shows
/// the save as it is.
void addSaveFailedPopup(engine::Scene& scene) {
    auto& shade = ui::backdrop(scene, {.z = kSaveFailedZ});
    shade.setTouchPriority(kSaveFailedPriority);
    const auto popup = ui::Popup::plain(Frame::A, shade);
    popup.text("保存失敗", ui::bold(20, kBlack), {0, 40});
    popup.text("請確認手機的剩餘容量\n再次嘗試", ui::regular(14, kRed), {0, -10});
    popup.button(
        ui::kOk, {0, -50},
        [&shade] {
            shade.removeFromParent();
            nav::toHub();
        },
        kSaveFailedPriority - 1);
}

/// Tells of the failure over whatever is on view. A deed done while the next screen is being built, as the
/// castle's settlement is, fails under a screen that is leaving: it is told again once the next one is on
/// stage.
void tellOfFailedSave() {
    engine::Director& director = engine::director();
    engine::Scene* scene = director.runningScene();
    if (scene) addSaveFailedPopup(*scene);
    director.post([&director, toldOn = scene ? engine::weakTo(*scene) : engine::Weak<engine::Scene>()] {
        engine::Scene* now = director.runningScene();
        if (now && now != toldOn.lock().get()) addSaveFailedPopup(*now);
    });
}

}  // namespace

GuardedWrite::GuardedWrite(std::initializer_list<Guard> copies) : copies(copies) {
    if (!anyOpen()) deed::begin();
    for (Guard copy : copies) {
        kOperations[code(copy)].check();
        ++openScopes()[code(copy)];
    }
}

GuardedWrite::~GuardedWrite() {
    for (Guard copy : copies) {
        if (openScopes()[code(copy)] == 1) kOperations[code(copy)].seal();
    }
    for (Guard copy : copies) --openScopes()[code(copy)];
    if (anyOpen()) return;
    landed = deed::end();
    if (!landed) tellOfFailedSave();
}

bool GuardedWrite::lastLanded() {
    return landed;
}

bool GuardedWrite::isOpen(Guard copy) {
    return openScopes()[code(copy)] > 0;
}

bool GuardedWrite::anyOpen() {
    return std::ranges::any_of(openScopes(), [](int count) { return count > 0; });
}

}  // namespace vexhold
