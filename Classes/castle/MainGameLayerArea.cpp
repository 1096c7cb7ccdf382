// The selection area with its tabs, the popups about lack of room, the résumé and dismissal.

#include <fmt/printf.h>

#include "castle/MainGameLayer.h"
#include "castle/MonsterResume.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/Pref.h"
#include "core/ui/MonsterCard.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

// Also how long the tabs stay locked during a slide.
constexpr float kSlideSeconds = 0.6f;
// Above the other castle popups here, yet below the quit dialog's 20000.
constexpr int kTopmostZ = 10000;
constexpr ui::TextStyle kAdviceStyle = ui::regular(14, kInk).boxed({240, 50}, Align::Centre, VAlign::Top);
constexpr const char* kWidenAdvice = "可以通過樓層擴張道具\n增加設置數";

// True once both extensions are owned. The popups then leave out the way to the shop, which could
// widen the floors no further.
bool floorsAreWidest() {
    return pref::extend1.get() && pref::extend2.get();
}

}  // namespace

// Always builds a new area in place of the old one. Its height follows `paused`, so a caller that
// changes `paused` as well must mind the order of the two.
void MainGameLayer::makeSelectArea(Tab page, Point offset) {
    if (area) area->removeFromParent();
    area = make<SelectionArea>(page, sortType, offset, [this](Tab tab) { pushTabBtn(tab); });
    add(area, {.at = {0, paused ? 0 : SelectionArea::kClosedY}, .z = 20, .tag = CastleTag::Area});
}

void MainGameLayer::pushTabBtn(Tab tab) {
    // A press during a slide is dropped, or the area could be turned round halfway.
    if (areaSliding) return;
    Common::soundData(Sound::Select);
    // While the area is closed every tab opens it. While it is open, only the open-close tab shuts
    // it.
    if (!paused || tab == Tab::OpenClose) {
        pushOpenTab(tab);
    } else if (tab == Tab::Traps) {
        makeTrapSelectArea();
    } else {
        // Each press on the monsters tab moves to the next order, also when it comes from the trap
        // page. From 2 it goes to (2 + 1) % 3 = 0, which is stored as 1, the form the constructor
        // reads back.
        sortType = static_cast<MonsSort>((code(sortType) + 1) % 3);
        makeMonsSelectArea();
        // Has to follow the rebuild, since the old area is gone by now.
        area->announce(sortType);
        const Deed deed;
        pref::monssorttype.set(code(sortType) + 1);
    }
}

void MainGameLayer::pushOpenTab(Tab tab) {
    if (!paused) {
        // `paused` is still false here, so the new area is placed at its closed height and has
        // somewhere to slide up from.
        makeSelectArea(tab == Tab::Traps ? Tab::Traps : Tab::Monsters, {});
        slideArea(0);
        paused = true;
        stopTimers();
        // The search for enemies in `update` runs each frame outside the battle timers, so it is
        // stopped separately.
        unscheduleUpdate();
        return;
    }

    removeChildByTag(CastleTag::Pointer);
    // Twelve monsters against room for ten give an excess of 2, and exactly ten pass. With an
    // excess the area stays open and the fight does not start.
    if (const int excess = DB::getMyMonsCnt(0) - pref::monsbox.get(); excess > 0) {
        // Until `tutorialroom` is set, the advisor's lesson takes the place of the plain popup.
        if (pref::tutorialroom.get()) {
            showRoomFull(excess);
        } else {
            tutorialPop(Lesson::RoomFull);
        }
        return;
    }
    slideArea(SelectionArea::kClosedY);
    paused = false;
    // The fight starts along with the slide and does not wait for its end.
    startTimers();
    scheduleUpdate();
}

void MainGameLayer::slideArea(float y) {
    // `pushTabBtn` reads this. An area built during the slide stands at its final height at once,
    // because `paused` changes right after the slide begins.
    areaSliding = true;
    area->runAction(act::moveTo(kSlideSeconds, {0, y}));
    // On the screen, because the area may be replaced on its way.
    after(kSlideSeconds, [this] { endSelectAreaMove(); });
}

// Lays out the title and detail only; the caller adds the buttons. The title sits at 50 in frame A
// and at 90 in the others, with the detail 20 below it.
ui::Popup MainGameLayer::showNoRoom(Frame frame, const char* title, const std::string& detail) {
    const auto popup = ui::Popup::framed(frame, *this, {.z = 60, .tag = CastleTag::NoRoom});
    const float titleY = frame == Frame::A ? 50 : 90;
    popup.text(title, ui::bold(16, kAlertRed), {0, titleY});
    popup.text(detail, ui::bold(14, kNoteBlue), {0, titleY - 20});
    return popup;
}

void MainGameLayer::offerShop(const ui::Popup& popup, float questionY) {
    popup.text("是否去\n商店購買擴張道具？", ui::bold(14, kInk), {0, questionY});
    popup.yesNo({0, -80}, pushMoveShopBtn, [this] { pushcloseBtn(); });
}

void MainGameLayer::showRoomFull(int excess) {
    const auto popup = showNoRoom(Frame::C, "休息室滿員", fmt::sprintf("(超出%d名)", excess));
    popup.text("請解僱部下或者\n使用道具擴張休息室", kAdviceStyle, {0, 20});
    popup.text("※長按部下會顯示履曆書", ui::regular(12, kListGrey), {0, 0});
    offerShop(popup, -40);
}

void MainGameLayer::showMonstersFull(int capacity) {
    Common::soundData(Sound::Refused);
    const auto popup = showNoRoom(floorsAreWidest() ? Frame::A : Frame::C, "樓層中設置的部下已滿",
                                  fmt::sprintf("(可以設置%d名)", capacity));
    if (floorsAreWidest()) {
        popup.ok({0, -50}, [this] { pushcloseBtn(); });
        return;
    }
    popup.text(kWidenAdvice, kAdviceStyle, {0, 20});
    offerShop(popup, -30);
}

void MainGameLayer::showTrapsFull(int capacity) {
    Common::soundData(Sound::Refused);
    const auto popup = showNoRoom(Frame::C, "樓層中設置的陷阱已滿", fmt::sprintf("(可以設置%d個)", capacity));
    popup.text(floorsAreWidest() ? "陷阱設置數\n無法繼續增加" : kWidenAdvice, kAdviceStyle, {0, 20});
    if (floorsAreWidest()) {
        popup.button(ui::kClose, {0, -80}, [this] { pushcloseBtn(); });
    } else {
        offerShop(popup, -30);
    }
}

void MainGameLayer::pushMoveShopBtn() {
    Common::soundData(Sound::Select);
    nav::toShop(ShopTab::Items);
}

void MainGameLayer::pushcloseBtn() {
    Common::soundData(Sound::Back);
    removeChildByTag(CastleTag::NoRoom);
    // Shared by the lack-of-room popups and the king's death. Only when a death popup was really
    // there to remove does the lesson on death follow, and only until `tutorialdead` is set.
    if (removeChildByTag(CastleTag::KingDeath) && !pref::tutorialdead.get()) tutorialPop(Lesson::Death);
}

void MainGameLayer::monsDetail() {
    // The finger is still down, but what it does from here on is no longer a drag.
    endDrag();
    // Copied, because a later touch may change `touchedThumb` before the dismissal button is
    // pressed.
    const int listNo = touchedThumb;
    add(make<MonsterResume>(
            listNo, [this] { closeModalBtn(); }, [this, listNo] { delcheckBtn(listNo); }),
        {.z = kTopmostZ, .tag = CastleTag::Resume});
}

void MainGameLayer::delcheckBtn(int listNo) {
    Common::soundData(Sound::Select);
    removeChildByTag(CastleTag::Resume);
    const auto monster = DB::getMonsList(listNo);
    // The row may be gone by now. The résumé is closed all the same, and no question is asked.
    if (!monster) return;

    const auto popup = ui::Popup::framed(Frame::C, *this, {.z = kTopmostZ, .tag = CastleTag::Dismissal});
    ui::addRarityStars(popup, DB::getMonsterDataZukan(monster->monsterno).rare, 86);
    popup.picture(fmt::sprintf("thumbnail_monster%03d.png", monster->monsterno), {0, 26});
    popup.text("要解僱這個部下嗎？", ui::regular(16, kAlertRed), {0, -40});
    popup.button(
        ui::kYes.shifted(), {-50, -80}, [this, listNo] { delBtn(listNo); }, MonsterResume::kPriority);
    popup.button(
        ui::kNo.shifted(), {50, -80}, [this] { closeModalBtn(); }, MonsterResume::kPriority);
}

void MainGameLayer::delBtn(int listNo) {
    Common::soundData(Sound::Select);
    removeChildByTag(CastleTag::Dismissal);
    {
        // Gone, and counted as dismissed, together.
        const Deed deed;
        DB::delMonsList(listNo);
        pref::firecnt.add(1);
    }
    // The offset is read from the old area before that is replaced, so the list does not jump back
    // to its start.
    makeMonsSelectArea(area->offset());
}

// Serves both the résumé and the question about dismissal, so it removes whichever of the two is
// up.
void MainGameLayer::closeModalBtn() {
    Common::soundData(Sound::Back);
    removeChildByTag(CastleTag::Dismissal);
    removeChildByTag(CastleTag::Resume);
    makeMonsSelectArea(area->offset());
}

}  // namespace vexhold
