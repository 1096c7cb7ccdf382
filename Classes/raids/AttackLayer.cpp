/*
 * Runs the attack screen: a main menu of bars, submenus that take its place, and a strip and a
 * hidden king that slide along with the menu. openSubMenu moves these aside and pushBackBtn brings
 * them back by the same distance, so the two have to alternate. Cards are not menu items: the
 * layer's own touch methods find the card under the finger, and its handler runs a moment later.
 * Popups are found and closed by their tags, and what they grant is written while a Deed is open.
 */
#include "raids/AttackLayer.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>

#include "core/Common.h"
#include "core/Deed.h"
#include "core/Random.h"
#include "core/ui/HiddenKing.h"
#include "core/ui/Ui.h"
#include "engine/system/Files.h"
#include "raids/RaidRewards.h"
#include "raids/SoldierStrip.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.1f;
constexpr float kSlideDistance = 320;
constexpr float kTapSlack = 5;
/// Lists run on under the menu bar, and the world war's under its tabs as well.
constexpr float kMenuBarTop = 100;
constexpr float kWorldListTop = 415;

/// What the strip can cover is served after it, and the screen's own touches last.
constexpr int kBehindStripPriority = 1;

constexpr const char* kRewardShown = "2";
constexpr int kGiftTrap = 3;
constexpr int kGiftTraps = 3;

constexpr ui::HiddenKing::Role kKing{
    .costume = 16, .pressedPose = 4, .found = pref::king16, .words = "咿呀ーーーーー！"};

// The words of a tutorial popup, how they are set, and the flag that tutorialBtn sets when it is
// confirmed. tutorialPop does not read the flag, so whether a lesson is still due has to be
// settled before it is called.
struct Lesson {
    const char* words;
    float fontSize;
    float belowTheTop;
    pref::Bool seen;
};

/// In the order of `AttackLayer::Tutorial`.
constexpr std::array kLessons{
    Lesson{"狩獵場取得勝利後\n偶爾也會將在\n流浪在外的魔獸收服\n作為部下為自己工作", 16, 40,
           pref::tutorialhunt},
    Lesson{"一天中可以免費挑戰一次\n第二次挑戰需要使用金幣\n\n獲得勝利或許會獲得\n更多的金幣和經驗值哦", 12,
           20, pref::tutorialbattle},
    Lesson{"洗腦士兵似乎少了些哦\n贈送陷阱道具多捕獲些士兵吧\n增加電流陷阱3個", 16, 50, pref::tutorialhunt2},
    Lesson{"世界戰馬上就要開始了哦\n讓我們去挑戰世界的其他魔王吧\n\n其他國家的限定部下\n你會得到嗎？", 12, 20,
           pref::tutorialworldbattle},
};

// Reaching the number is enough: a prize for 10 wins is won with 10, not with 9.
bool isWon(const raid::EventPrize& prize) {
    return pref::eventresult1.get() >= prize.wins;
}

}  // namespace

AttackLayer::AttackLayer() {
    draw::reseed();
    ui::addBackground(*this);
    ui::addBars(*this, Route::Attack);
    makeMainMenu();
    if (!pref::king16.get()) kingGetView();
    recallSoldiers();
    makeBrainWashArea();
    if (pref::eventresult3.get() == pref::kRewardDue) get_eventReward();
    // Larger numbers are served later, so at 2 the layer comes after the bars and the king, which
    // have 1.
    setTouchPriority(kBehindStripPriority + 1);
    setTouchEnabled(true);
}

void AttackLayer::makeMainMenu() {
    const int level = pref::flagitious.get();
    // Makes one bar, with a padlock while the level is below looksOpenFrom. The handler is
    // attached either way, so the padlock is only a look, and the handler has to check the level
    // itself, for which there is showsLock.
    const auto bar = [this, level](ui::Face face, int looksOpenFrom, void (AttackLayer::*handler)()) {
        const bool locked = level < looksOpenFrom;
        if (locked) face.look = ui::Pressed::Plain;
        auto item = ui::button(face, [this, handler] { (this->*handler)(); });
        if (locked) ui::lockBar(*item);
        return item;
    };
    const auto battle = bar(ui::Face{"titlebar02_1.png", "titlebar02_2.png"}.grown(), kBattleLevel,
                            &AttackLayer::pushBattleMenuBtn);
    // Only on an open bar, because markBar would put the badge on the very spot where the padlock
    // hangs.
    if (level >= kBattleLevel && pref::eventno.get() != 0) ui::markBar(*battle, "badge_lmt.png");
    // The last two lose their padlocks early, and say what is still to come when they are tapped.
    const ui::Buttons bars{
        bar(ui::Face{"titlebar01_1.png", "titlebar01_2.png"}.grown(), kHuntLevel, &AttackLayer::pushBtn),
        battle,
        bar({"titlebar28_2.png", "titlebar28_1.png"}, kBattleLevel, &AttackLayer::pushWorldBattleMenuBtn),
        bar({"titlebar24_1.png", "titlebar24_2.png"}, kBattleLevel, &AttackLayer::pushBrainWashMenuBtn)};
    if (ui::isTall()) {
        addBarColumn(*this, bars, kMainMenuTag);
    } else {
        // A short screen has room for the four bars between the strip's tabs and the status bar only if
        // they close up.
        ui::addColumn(*this, bars,
                      {.at = ui::fromCentre(0, 71),
                       .tag = kMainMenuTag,
                       .priority = kBehindStripPriority,
                       .padding = 6});
    }
}

void AttackLayer::addBarColumn(Node& parent, const ui::Buttons& bars, int tag) {
    ui::addColumn(
        parent, bars,
        {.at = ui::fromCentre(0, ui::byHeight(80, 20)), .tag = tag, .priority = kBehindStripPriority});
}

// Returns the new submenu, holding just its back button, for the caller to fill. On null one is
// open already, and the caller must add nothing.
Node* AttackLayer::openSubMenu() {
    // A bar can be tapped again while it slides away.
    if (child(kSubMenuTag)) return nullptr;
    slideMainMenu(kSlideDistance);
    Node& subMenu = add(make<Node>(), {.tag = kSubMenuTag});
    ui::addButton(subMenu, ui::kBack, [this] { pushBackBtn(); },
                  {.at = ui::backButtonPlace(), .z = 1, .priority = kModalPriority});
    return &subMenu;
}

void AttackLayer::pushBackBtn() {
    Common::soundData(Sound::Back);
    // The lists go together with the submenu, or onTouchBegan and pressableAt would still find its
    // cards.
    huntCards.clear();
    worldCards.clear();
    removeChildByTag(kSubMenuTag);
    removeChildByTag(kStripTag);
    // The new strip starts 320 to the right, where the menu and the king stand, and the slide by
    // -320 brings all of them back together. The old strip has to be gone first, as the slide
    // looks the strip up by its tag.
    makeBrainWashArea().setPosition({kSlideDistance, 0});
    slideMainMenu(-kSlideDistance);
}

void AttackLayer::slideMainMenu(float distance) {
    for (const int tag : {kMainMenuTag, kStripTag, kKingTag}) {
        // A missing node is passed over: the king, for one, is not added once he has been found.
        if (Node* node = child(tag)) node->runAction(act::moveBy(kSlideSeconds, {distance, 0}));
    }
}

// Finds the card under a point, or null. It keeps the same limits as onTouchBegan, so the two have
// to change together: nothing below 100, and world cards only up to 415.
const Node* AttackLayer::pressableAt(Point world) const {
    if (world.y < kMenuBarTop) return nullptr;
    const auto onCard = [world](const Cards& cards) -> const Node* {
        const auto touched =
            std::ranges::find_if(cards, [world](const auto& card) { return card->isHitAt(world); });
        return touched != cards.end() ? touched->get() : nullptr;
    };
    if (const Node* card = onCard(huntCards)) return card;
    return world.y <= kWorldListTop ? onCard(worldCards) : nullptr;
}

// Takes every touch, even one that meets no card, so that the moves and the end of it are reported
// as well.
bool AttackLayer::onTouchBegan(const Touch& touch) {
    if (touch.location.y < kMenuBarTop) return true;
    touchCard(huntCards, touch.location, &AttackLayer::pushHuntBtn);
    if (touch.location.y <= kWorldListTop)
        touchCard(worldCards, touch.location, &AttackLayer::pushWorldBattleBtn);
    return true;
}

// Enlarges the touched card at once and passes its tag to the handler 0.1 seconds later. The
// handler is called even if the finger has moved by then; only touchMoved tells, so the handler
// has to look at it.
void AttackLayer::touchCard(const Cards& cards, Point at, void (AttackLayer::*handler)(int)) {
    for (const auto& card : cards) {
        if (!card->isHitAt(at)) continue;
        touchMoved = false;
        card->setScale(1.1f);
        // The wait tells a tap from the start of a scroll.
        card->after(0.1f, [this, handler, card = card.get()] {
            card->setScale(1);
            (this->*handler)(card->tag());
        });
    }
}

void AttackLayer::onTouchMoved(const Touch&) {
    touchMoved = true;
}

void AttackLayer::onTouchEnded(const Touch& touch) {
    // A finger that wavers but lifts within 5 of its start still counts as a tap. This matters
    // only if it lifts before the card's wait is over, since the handler is called then.
    if (endsWhereItBegan(touch, kTapSlack)) touchMoved = false;
}

ui::Popup AttackLayer::dialog(Frame frame, Point at, int z) {
    // Only one dialog stands at a time; the earlier one goes together with its backdrop.
    removeChildByTag(kDialogTag);
    return ui::Popup::framed(frame, ui::backdrop(*this, {.z = z, .tag = kDialogTag}), {.at = at});
}

void AttackLayer::pushBattleNGBtn() {
    Common::soundData(Sound::Select);
    removeChildByTag(kDialogTag);
}

// Returns true after explaining what is missing, and the caller should then stop. At level 3 with
// 5 required, toGo is 2 and the notice names both 5 and 2. From level 5 on nothing is shown and
// the result is false.
bool AttackLayer::showsLock(int level, const std::string& condition) {
    const int toGo = level - pref::flagitious.get();
    if (toGo <= 0) return false;
    dialog(Frame::C, windowCentre())
        .lockNotice(condition, fmt::sprintf("Lv%d為止還有 %d", level, toGo), [this] { pushBattleNGBtn(); });
    return true;
}

void AttackLayer::showNotice(const std::string& title, const std::string& message) {
    // The notice has its own tag, so it replaces an earlier notice but leaves an open dialog where
    // it is.
    removeChildByTag(kNoticeTag);
    const auto popup = ui::Popup::framed(Frame::A, *this, {.z = 100, .tag = kNoticeTag});
    popup.text(title, ui::bold(16, kAlertRed), {0, 60});
    popup.text(message, ui::regular(14, kInk).boxed({300, 200}), {0, 10});
    popup.ok({0, -60}, [this] { pushCancelBtn(); });
}

void AttackLayer::pushCancelBtn() {
    Common::soundData(Sound::Back);
    removeChildByTag(kNoticeTag);
}

void AttackLayer::tutorialPop(Tutorial tutorial) {
    // A lesson asked for while another shows is dropped, not queued. Its flag stays as it was, so
    // it can be asked for again.
    if (child(kTutorialTag)) return;
    // The enum's value is the index, and at() throws if the table has no entry for it.
    const Lesson& lesson = kLessons.at(code(tutorial));
    // As high on a short screen as on a tall one, clear of the menu bar.
    ui::Popup::tutorial(ui::backdrop(*this, {.z = 100, .tag = kTutorialTag}, ui::Shade::Clear),
                        {.at = ui::fromCentre(0, -40)})
        .lesson(lesson.words, lesson.fontSize, lesson.belowTheTop,
                [this, tutorial, seen = lesson.seen] { tutorialBtn(tutorial, seen); });
}

void AttackLayer::tutorialBtn(Tutorial tutorial, pref::Bool seen) {
    Common::soundData(Sound::Select);
    // This removes the popup whose button called here. The arguments were taken by value, so they
    // can still be used below.
    removeChildByTag(kTutorialTag);
    // The lesson is not given again, so the traps that it announces come with it.
    const Deed deed;
    seen.set(true);
    if (tutorial != Tutorial::TrapGift) return;
    // Each call registers one trap, so three calls make up the three that the lesson promises.
    for (int i = 0; i < kGiftTraps; ++i) DB::regTrapList(kGiftTrap);
}

void AttackLayer::kingGetView() {
    auto& king = add(make<ui::HiddenKing>(kKing, [this] { kingTweetView(); }),
                     {.at = {windowCentre().x, 100}, .tag = kKingTag});
    king.setTouchPriority(kBehindStripPriority);
    king.peek();
}

// Runs as the king's own handler, so the lookup by tag has a king to find.
void AttackLayer::kingTweetView() {
    // Behind the raised strip he cannot be seen, so a tap on him is only luck.
    if (!stripShown) child<ui::HiddenKing>(kKingTag)->surrender();
}

void AttackLayer::get_eventReward() {
    const raid::EventPrize& prize = raid::eventPrize(pref::eventresult1.get());
    const ui::Popup popup(ui::backdrop(*this, {.z = 100, .tag = kRewardTag}));
    // With too few wins the popup still opens, with the share buttons and OK but no picture.
    if (isWon(prize)) {
        const std::string poster = files::writablePath(prize.poster);
        // A poster that is not in the writable folder is left out. The prize does not depend on
        // it: pushRewardBtn grants the costume all the same.
        if (pictures::exists(poster)) popup.picture(poster, {0, 60});
    }
    ui::addShareRow(popup, {0, -80}, [poster = prize.poster](ui::ShareApp app) { pushSNSBtn(app, poster); });
    // On a short screen OK stands closer to the share buttons, off the menu bar.
    popup.ok(
        {0, ui::byHeight(-140, -124)}, [this] { pushRewardBtn(); }, ui::Pressed::Grown);
}

void AttackLayer::pushRewardBtn() {
    Common::soundData(Sound::Select);
    {
        // The costume is handed over with the note that the prize was, as one deed.
        const Deed deed;
        // The prize is looked up again from eventresult1 instead of being passed along, so it
        // matches the popup as long as that value has not changed in between.
        if (const raid::EventPrize& prize = raid::eventPrize(pref::eventresult1.get()); isWon(prize)) {
            DB::regKingListData(prize.costume);
            DB::setZukanList(prize.costume, ZukanType::King);
        }
        // Written whether or not a prize was won. The constructor compares this value with
        // kRewardDue to decide whether to open the popup.
        pref::eventresult3.set(kRewardShown);
    }
    removeChildByTag(kRewardTag);
}

void AttackLayer::pushSNSBtn(ui::ShareApp app, const std::string& picture) {
    Common::soundData(Sound::Select);
    {
        // The block closes the Deed, with both values written, before control goes to the host for
        // the sharing.
        const Deed deed;
        pref::snspush.set(raid::kBonusFromShare);
        pref::sns_time.set(Common::nowDateStr());
    }
    ui::share(app, ui::kShareCatchLine, files::writablePath(picture));
}

}  // namespace vexhold
