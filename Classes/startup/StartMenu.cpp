/*
 * Builds the title screen and runs the data repair and the save transfer from it. The repair moves
 * through one popup that is replaced at each step: the question, a working notice, and the result
 * two seconds later. The step that does the work leaves its outcome in a member, and the delayed
 * step reads it to choose the result text and to decide whether the hour's wait begins.
 */
#include "startup/StartMenu.h"

#include "core/Common.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/Pref.h"
#include "core/ui/Ui.h"
#include "engine/system/Audio.h"
#include "startup/Downloads.h"
#include "startup/Player.h"
#include "startup/Upkeep.h"
#include "startup/migration/FetchDialog.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kRepairTag = 200;
constexpr int kFetchTag = 410;
constexpr double kSecondsBetweenRepairs = 3600;

/// Replaces the repair's popup by an empty one.
ui::Popup repairPopup(Node& screen) {
    // The prompt, the notice and the result all pass through here, so one node at most carries the
    // tag, and pushCloseBtn() has just that one to remove.
    screen.removeChildByTag(kRepairTag);
    const auto popup = ui::Popup::framed(Frame::C, screen, {.z = 100, .tag = kRepairTag});
    popup.text("資料修復", ui::bold(20, kAlertRed), {0, 80});
    return popup;
}

}  // namespace

StartMenu::StartMenu() {
    // Has to be read before markLaunch(), which raises a stored 0 to kDataVersion; read
    // afterwards, a first launch would look like any other.
    const bool firstLaunch = pref::version_key.get() == 0;
    upkeep::markLaunch();

    const Size window = windowSize();
    const float middle = window.width / 2;
    add(Sprite::create(ui::isTall() ? "bg_title-568.png" : "bg_title.png"), {.at = windowCentre()});
    ui::addButton(*this, ui::Face{"button_start.png"}.grown(), [this] { pushBtn(); },
                  {.at = {middle, ui::byHeight(150, 106)}, .z = 20});
    ui::popIn(add(Sprite::create("title_logo.png"), {.at = ui::fromCentre(-30, 50)}), 0.4f);

    if (!firstLaunch) {
        ui::addButton(*this, {"button14_1.png", "button14_2.png"}, [this] { pushDataCleanBtn(); },
                      {.at = {middle + 120, 50}});
    }
    // A user number of 0 means that no registration is on record. That can still be so after the
    // first launch, and then there is no ID to show.
    if (!firstLaunch && pref::uid.get() != 0) {
        add(ui::label("ID:" + playerId(), ui::bold(16, kInk).boxed({100, 20}, Align::Left, VAlign::Top)),
            {.at = Point{window.width - 60, window.height - 20}});
    }
    ui::addButton(*this, {"button15_1.png", "button15_2.png"}, [this] { pushMigration(); },
                  {.at = {firstLaunch ? middle : middle - 120, 50}});
}

void StartMenu::playOpeningMusic(std::string_view track) {
    if (pref::uid.get() == 0) {
        audio::playMusic(track);
    } else {
        ui::playMusic(track);
    }
}

void StartMenu::onEnterFinished() {
    playOpeningMusic("game_image25.mp3");
}

void StartMenu::onExit() {
    audio::stopMusic();
}

void StartMenu::pushBtn() {
    Common::soundData(Sound::Revival);
    nav::toHub();
}

void StartMenu::pushMigration() {
    Common::soundData(Sound::Select);
    showDialogForFetch();
}

void StartMenu::showDialogForFetch() {
    add(make<FetchDialog>([this] { pushCloseMigration(); }, [] { returnFirstScene(); }),
        {.z = 30, .tag = kFetchTag});
}

void StartMenu::pushCloseMigration() {
    Common::soundData(Sound::Back);
    removeChildByTag(kFetchTag);
}

void StartMenu::returnFirstScene() {
    // The constructor reads the preferences once, so a new scene is needed for an imported user
    // number to reach the ID label.
    director().replaceScene(scene());
}

void StartMenu::pushDataCleanBtn() {
    Common::soundData(Sound::Select);
    const auto popup = repairPopup(*this);
    const std::string last = pref::recover_time.get();
    // An empty time lets the repair run at once. Otherwise a repair made 600 seconds ago blocks a
    // new one, and one made 3600 seconds ago no longer does.
    if (!last.empty() && Common::pastTimeCheck(last) < kSecondsBetweenRepairs) {
        popup.text("資料修復\n無法連續操作\n\n請稍後\n再次嘗試", ui::regular(14, kInk).boxed({300, 200}),
                   {0, 10});
        popup.ok({0, -80}, [this] { pushCloseBtn(); });
        return;
    }
    popup.text("•異常數據清除\n•資料再次下載", ui::regular(16, kInk).boxed({300, 80}), {0, 30});
    popup.text("※資料不會被重置", ui::bold(14, kNoteBlue), {0, 0});
    popup.text("是否進行資料修復？", ui::bold(14, kBlack), {0, -40});
    popup.yesNo(
        {0, -80}, [this] { dataClean(); }, [this] { pushCloseBtn(); });
}

void StartMenu::dataClean() {
    Common::soundData(Sound::Select);
    repairPopup(*this).text("資料修復中…", ui::regular(16, kInk), {0, 0});
    {
        // The deed ends with this block, before lastLanded() is asked about it. Castle and
        // downloads are touched only once the tables could be made.
        const Deed deed;
        repaired = DB::init_app();
        if (repaired) {
            upkeep::clearCastle();
            downloads::deleteAll();
        }
    }
    repaired = repaired && Deed::lastLanded();
    // The work is over by now; the delay just keeps the notice on screen.
    scheduleOnce(&StartMenu::dataCleanFin, 2);
}

void StartMenu::dataCleanFin() {
    const auto popup = repairPopup(*this);
    if (repaired) {
        const Deed deed;
        pref::recover_time.set(Common::nowDateStr());
        popup.text("資料修復完成", ui::regular(16, kBlack), {0, 20});
        popup.text("請點擊開始\n請開始遊戲", ui::regular(14, kInk), {0, -20});
    } else {
        // Nothing was changed, so the player may try again at once.
        popup.text("資料修復失敗", ui::regular(16, kAlertRed), {0, 20});
        popup.text("請稍後\n再次嘗試", ui::regular(14, kInk), {0, -20});
    }
    popup.ok({0, -80}, [this] { pushCloseBtn(); });
}

void StartMenu::pushCloseBtn() {
    Common::soundData(Sound::Back);
    removeChildByTag(kRepairTag);
}

}  // namespace vexhold
