// The attack menu's list of hunting grounds, and the offers that double a hunt's chances.

#include <fmt/printf.h>

#include <algorithm>

#include "core/Common.h"
#include "core/Deed.h"
#include "core/ui/Ui.h"
#include "engine/widgets/ScrollView.h"
#include "raids/AttackLayer.h"
#include "raids/HeadHuntLayer.h"

namespace vexhold {

using namespace engine;

namespace {

// Both the step from card to card and the growth of the scrolled content, so the two stay in line.
constexpr float kRowHeight = 60;
/// A player with no more kinds of soldier than this is given traps before the first hunt.
constexpr std::size_t kFewKinds = 4;

/// The values of `pref::adMoveinfo`.
enum class VideoNetwork { AdColony = 1, UnityAds, Chartboost };

bool isLimited(const HuntingGround& ground) {
    return ground.type == GroundType::Limited;
}

// A limited ground has its own bar, white ink and badge. The badge goes before the lock, so a
// limited ground would never show `lock.png`, though the list leaves out the locked ones anyway.
Ref<Sprite> groundCard(const HuntingGround& ground, bool locked) {
    const bool limited = isLimited(ground);
    auto card = Sprite::create(limited ? "titlebar_lmt.png" : "titlebar.png");
    const Size size = card->contentSize();
    const Color ink = limited ? kWhite : kInk;
    ui::addCaption(*card, ground.name, ui::bold(16, ink).boxed({200, 20}, Align::Left));
    ui::addCaption(*card, fmt::sprintf("惡名Lv.%d", ground.rank),
                   ui::bold(12, ink).boxed({100, 16}, Align::Left), {size.width / 2 - 40, 0});
    if (locked) card->setColor(kDimGrey);
    if (limited || locked) {
        card->add(Sprite::create(limited ? "badge_lmt.png" : "lock.png"), {.at = {20, size.height / 2}});
    }
    return card;
}

/// A limited ground's rule and closing time, or a regular ground's level and `floors`.
void describe(const ui::Popup& popup, const HuntingGround& ground, const std::string& floors, float upperY,
              float lowerY) {
    // The caller words the floor line, because the two dialogs name the floors differently. A
    // limited ground ignores `floors` and shows its closing date in that place.
    if (isLimited(ground)) {
        popup.text(ui::withLineBreaks(ground.comment), ui::regular(16, kInfoBlue), {0, upperY});
        popup.text(fmt::sprintf("%s為止", ground.enddate), ui::regular(16, kBlack), {0, lowerY});
    } else {
        popup.text(fmt::sprintf("惡名Lv：%d", ground.rank), ui::regular(16, kInk), {0, upperY});
        popup.text(floors, ui::regular(16, kInk), {0, lowerY});
    }
}

/// Asks the network that the server prefers, and another when that one has no video.
void showVideo() {
    const bool adColonyReady = pref::adcolony.get();
    // With Unity Ads preferred, the order is Unity, AdColony, Chartboost. With Chartboost
    // preferred, neither of the others is tried. Chartboost is the last resort on every path, and
    // its outcome is not looked at.
    switch (static_cast<VideoNetwork>(pref::adMoveinfo.get())) {
        case VideoNetwork::Chartboost: break;
        case VideoNetwork::UnityAds:
            if (InterfaceJNI::showUnityAd()) return;
            if (adColonyReady) return InterfaceJNI::requestAdColony();
            break;
        // Takes in AdColony and any number outside the enum, since the cast does not check the
        // stored value.
        default:
            if (adColonyReady) return InterfaceJNI::requestAdColony();
            if (InterfaceJNI::showUnityAd()) return;
    }
    InterfaceJNI::showChartboostReward();
}

}  // namespace

void AttackLayer::pushBtn() {
    Common::soundData(Sound::Select);
    if (!showsLock(kHuntLevel, "惡名Lv10時\n獵場將會解禁")) makeHuntMenuArea();
}

void AttackLayer::makeHuntMenuArea() {
    Node* subMenu = openSubMenu();
    if (!subMenu) return;
    const std::string now = Common::nowDateStr();
    // Limited grounds are fetched first and the regular ones appended, which puts the limited ones
    // at the top of the list.
    auto grounds = DB::getHeadHundList(now, GroundType::Limited);
    std::ranges::copy(DB::getHeadHundList(now, GroundType::Regular), std::back_inserter(grounds));

    // Five rows fit without extra height. Seven grounds give 2 extra rows, or 120 more units;
    // three give -2, which is raised to 0. The size is made a float before the subtraction, as an
    // unsigned size would wrap round below five.
    const float extraRows = std::max(0.f, static_cast<float>(grounds.size()) - 5);
    auto content = make<Node>();
    content->setContentSize({320, ui::byHeight(420, 340) + kRowHeight * extraRows});
    // Heights count from the bottom of the content, so the first card starts near its top and each
    // later one goes lower.
    float y = content->contentSize().height - 20;
    for (const HuntingGround& ground : grounds) {
        const bool locked = ground.rank > pref::flagitious.get();
        // A regular ground beyond the player's notoriety is still listed, dimmed and with a lock,
        // to show what lies ahead. A limited one is left out, and since `y` moves only after a
        // card is added, it leaves no gap.
        if (locked && isLimited(ground)) continue;
        huntCards.push_back(groundCard(ground, locked));
        content->add(huntCards.back(), {.at = {windowCentre().x, y}, .tag = ground.no});
        y -= kRowHeight;
    }
    // On a short screen the list stands lower, so that its first card clears the back button.
    subMenu
        ->add(ScrollView::create({320, ui::byHeight(420, 260)}, ScrollView::Direction::Vertical, content),
              {.at = {0, ui::byHeight(40, 112)}})
        .scrollToTop();
}

void AttackLayer::pushHuntBtn(int huntNo) {
    Common::soundData(Sound::Select);
    const raid::Offer offer = raid::renewOffer();
    if (touchMoved) return;
    // Until this flag is set, a tap on a card leads to a tutorial and never to the hunt dialog.
    // With `tutorialhunt2` also unset, a reserve of four entries brings the gift of traps, while
    // five bring the plain tutorial.
    if (!pref::tutorialhunt.get()) {
        const bool needsTraps =
            !pref::tutorialhunt2.get() && DB::getBrainwashList(SoldierGroup::Reserve).size() <= kFewKinds;
        return tutorialPop(needsTraps ? Tutorial::TrapGift : Tutorial::Hunt);
    }
    const HuntingGround ground = DB::getHeadHuntData(huntNo);
    // Locked cards can be tapped like the others, and this is where they are turned away, with the
    // ground's own rank as the level needed.
    if (showsLock(ground.rank, fmt::sprintf("惡名Lv%d時\n可以進行狩獵", ground.rank))) return;
    if (offer == raid::Offer::None) {
        confirmHunt(ground);
    } else {
        confirmHuntWithOffer(ground, offer);
    }
}

void AttackLayer::confirmHunt(const HuntingGround& ground) {
    const bool limited = isLimited(ground);
    const auto popup = dialog(Frame::C, windowCentre());
    if (limited) popup.picture("ribbon_limited.png", {0, 130});
    popup.text(ground.name, ui::bold(20, kAlertRed), {0, 60});
    describe(popup, ground, fmt::sprintf("層數：%d層", ground.maxfloor), limited ? 30 : 36,
             limited ? -12 : 12);
    askToHunt(popup, ground.no, -40, -80);
}

// Uses another frame than the plain dialog and puts the offer between the description and the
// question. Taking the offer is optional: Yes starts the hunt either way.
void AttackLayer::confirmHuntWithOffer(const HuntingGround& ground, raid::Offer offer) {
    const bool limited = isLimited(ground);
    const auto popup = dialog(Frame::B, ui::fromCentre(0, ui::byHeight(0, 40)));
    if (limited) popup.picture("ribbon_limited.png", {0, 170});
    popup.text(ground.name, ui::bold(20, kAlertRed), {0, limited ? 104 : 124});
    describe(popup, ground, fmt::sprintf("高度：%d階", ground.maxfloor), limited ? 70 : 80,
             limited ? 32 : 60);

    // `None` has been dealt with by the caller, so whatever is not a share is shown as the video
    // offer.
    const bool share = offer == raid::Offer::Share;
    popup.text(share ? "分享Vexhold遊戲\n狩獵成功率２倍！！" : "觀看動畫\n狩獵成功率２倍！！",
               ui::regular(16, kAlertRed), {0, limited ? -10 : 0});
    if (share) {
        ui::addShareRow(popup, {0, -60}, [](ui::ShareApp app) { pushSNSBtn(app, "vexhold_snsimg.png"); });
    } else {
        popup.button(
            ui::Face{"movie_button.png"}.shifted(), {0, -60}, [] { pushMovieBtn(); }, kPopupExtraPriority);
    }
    askToHunt(popup, ground.no, -100, -130);
}

// Yes goes straight to the hunt, with no admission to pay as the battles have. The handler copies
// the number, because the ground it came from is a local of `pushHuntBtn` and is gone by the time
// a button is pressed.
void AttackLayer::askToHunt(const ui::Popup& popup, int huntNo, float questionY, float buttonsY) {
    popup.text("開始狩獵嗎？", ui::bold(14, kInk), {0, questionY});
    popup.yesNo(
        {0, buttonsY}, [huntNo] { changeHuntScean(huntNo); }, [this] { pushBattleNGBtn(); });
}

void AttackLayer::pushMovieBtn() {
    Common::soundData(Sound::Select);
    // The host's callback resumes the music, and grants the bonus if the video was watched to its end.
    Common::soundBGMpause();
    {
        // The time is written in a deed of its own, which closes before the video is asked for.
        const Deed deed;
        pref::movie_time.set(Common::nowDateStr());
    }
    showVideo();
}

void AttackLayer::changeHuntScean(int huntNo) {
    Common::soundData(Sound::Select);
    // A number of 0 starts nothing and leaves the player on this screen.
    if (huntNo != 0) director().replaceScene(Scene::of<HeadHuntLayer>(huntNo));
}

}  // namespace vexhold
