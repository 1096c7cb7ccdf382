// The attack menu's battles in the player's own world: a random opponent, or one found by ID.

#include <fmt/printf.h>

#include "core/Common.h"
#include "core/Deed.h"
#include "core/ui/Ui.h"
#include "engine/widgets/InputBox.h"
#include "raids/AttackLayer.h"
#include "raids/BattleDummyLayer.h"

namespace vexhold {

using namespace engine;

namespace {

// Picks between the running and the finished form of the event's ribbon and web page. Whether the
// event is mentioned at all hangs on `pref::eventno` instead.
bool isEventOpen() {
    return Common::isAhead(pref::eventEndDate.get());
}

}  // namespace

void AttackLayer::pushBattleMenuBtn() {
    Common::soundData(Sound::Select);
    if (!showsObstacle()) makeBattleMenuArea();
}

// A true result means that something has already been put on screen, so a caller has only to
// return. The order matters: the notoriety lock comes first, then the tutorial until its flag is
// set, and only then the check for soldiers.
bool AttackLayer::showsObstacle() {
    if (showsLock(kBattleLevel, "惡名Lv２０時\n可以挑戰對手")) return true;
    if (pref::tutorialbattle.get()) return showsNoSoldiers();
    tutorialPop(Tutorial::Battle);
    return true;
}

// The world war asks this too, after its own tutorial. An empty reserve is the one case that stops
// the player here.
bool AttackLayer::showsNoSoldiers() {
    if (!DB::getBrainwashList(SoldierGroup::Reserve).empty()) return false;
    showNotice("沒有洗腦士兵", "沒有士兵無法進攻\n快用陷阱捕獲洗腦者吧");
    return true;
}

void AttackLayer::makeBattleMenuArea() {
    Node* subMenu = openSubMenu();
    if (!subMenu) return;
    const auto random =
        ui::button({"titlebar02_1.png", "titlebar02_2.png"}, [this] { pushBattleBtn(false); });
    // Only the random battle carries the badge, since its popup is the one that shows the event's
    // news.
    if (pref::eventno.get() != 0) ui::markBar(*random, "badge_lmt.png");
    addBarColumn(*subMenu, {random, ui::button({"titlebar20_1.png", "titlebar20_2.png"},
                                               [this] { pushBattleBtn(true); })});
}

void AttackLayer::pushBattleBtn(bool byId) {
    Common::soundData(Sound::Select);
    // The bars stay on screen after the sub-menu's own check, so the obstacles are looked for
    // again at each press.
    if (showsObstacle()) return;
    // Read once and copied into the Yes handler, so that the fee quoted in the popup is the one
    // set aside later.
    const raid::Admission admission = raid::admission();
    const bool news = !byId && pref::eventno.get() != 0;
    // The event's bubble hangs below the frame, and on a short screen the frame rises to keep it off the menu
    // bar.
    const auto popup = dialog(Frame::C, ui::fromCentre(0, news ? ui::byHeight(0, 18) : 0));
    popup.text(byId ? "ID檢索" : "挑戰對手", ui::bold(20, kAlertRed), {0, 80});
    if (admission.startable) popup.text("去挑戰嗎？", ui::bold(14, {30, 30, 30}), {0, -40});
    if (byId) {
        popup.text("請輸入玩家ID", ui::regular(14, kInk), {0, 50});
        InputBox& box = popup.add(InputBox::create({186, 30}, "nyuryoku.png"), {0, 20});
        box.setFont({16, false});
        box.setTouchPriority(kPopupExtraPriority);
        // The handler holds the box itself, not its text, because the ID is typed after the popup
        // has been built.
        addAdmission(popup, admission, -20, [this, &box, admission] { pushIDsearch(box.text(), admission); });
    } else {
        popup.text("也許會意外收穫\n更多的惡名值和金幣哦！？", ui::regular(14, kInk), {0, 40});
        if (news) addEventNews(popup);
        addAdmission(popup, admission, -20, [this, admission] { pushBattleOKBtn(admission); });
    }
}

// Fills the foot of a battle popup, for the world war as well. When the player cannot start,
// `onYes` is dropped and only a close button is offered. Otherwise the line names the free daily
// try or the fee: a fee of 500 reads 一次需要500G.
void AttackLayer::addAdmission(const ui::Popup& popup, const raid::Admission& admission, float costY,
                               ui::Handler onYes) {
    const auto close = [this] { pushBattleNGBtn(); };
    if (!admission.startable) {
        popup.text("金幣（G）不足", ui::bold(16, kRed), {0, costY});
        popup.button(ui::kClose, {0, -80}, close);
        return;
    }
    popup.text(admission.free ? "一天只能免費挑戰一次!!" : fmt::sprintf("一次需要%dG", admission.fee),
               ui::bold(18, kRed), {0, costY});
    popup.yesNo({0, -80}, std::move(onYes), close);
}

void AttackLayer::addEventNews(const ui::Popup& popup) {
    popup.picture(isEventOpen() ? "ribbon_keotoshi1.png" : "ribbon_keotoshi2.png", {0, 140});
    MenuItem& bubble = popup.button(ui::Face{"fukidashi4.png"}.shifted(), {0, -130}, [] { eventWebView(); });
    ui::addCaption(bubble, "關於活動詳情", ui::bold(14, kBlue), {0, 4});
    ui::addCaption(bubble, fmt::sprintf("現在 %d勝 %d負", pref::eventresult1.get(), pref::eventresult2.get()),
                   ui::bold(14, kInk), {0, -16});
}

void AttackLayer::eventWebView() {
    Common::soundData(Sound::Select);
    // The date is compared again at the tap, so an event that ends while the popup is open leads
    // to the closing page.
    ui::openPage(isEventOpen() ? WebPage::EventDetail : WebPage::EventEnd);
}

void AttackLayer::pushBattleOKBtn(const raid::Admission& admission) {
    removeChildByTag(kDialogTag);
    Common::soundData(Sound::Select);
    raid::setFeeAside(admission);
    // If the fee could not be saved, the player stays on this screen and no battle begins.
    if (!Deed::lastLanded()) return;
    director().replaceScene(BattleDummyLayer::scene(OpponentLoader::kAnybody));
}

void AttackLayer::pushIDsearch(const std::string& id, const raid::Admission& admission) {
    removeChildByTag(kDialogTag);
    Common::soundData(Sound::Select);
    const auto userno = raid::userNumberOf(id);
    // Two inputs are refused: an ID that yields no number, and the player's own. The notice's
    // title tells them apart, and nothing has been charged by then.
    if (!userno || userno == pref::uid.get()) {
        return showNotice(userno ? "無法指定自己的ID" : "ID有誤",
                          "ID是8個英數字\n請在[其他]→[設定]頁面進行確認");
    }
    {
        // Both writes belong to one deed. The braces end it before `lastLanded` is asked, so the
        // answer covers the pair.
        const Deed deed;
        pref::kamcordvideoID.set("");
        raid::setFeeAside(admission);
    }
    if (!Deed::lastLanded()) return;
    director().replaceScene(BattleDummyLayer::scene(*userno));
}

}  // namespace vexhold
