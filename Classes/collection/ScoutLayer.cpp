/*
 * Takes the player from the rank menu through one popup at a time to a paid reveal. `pushRankBtn`
 * is the hub: it closes the popup that is open, checks what stands in the way of a hire and shows
 * the matching popup, and the plus and minus buttons go through it again after changing
 * `drawCount`. `ScoutSelect` takes the price and builds the reveal scene within one guarded write,
 * then changes scenes if that write landed. The constructor also advances the tutorial, so its
 * state is judged afresh each time the screen is built.
 */
#include "collection/ScoutLayer.h"

#include <fmt/printf.h>

#include <algorithm>

#include "collection/MonsterGetLayer.h"
#include "collection/RecruitLayer.h"
#include "collection/Spend.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "core/StatusSprite.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

struct ScoutLayer::Offer {
    ui::Face face;
    // Gold and tickets are both read and spent through this, so the purchase code needs no case
    // for either.
    pref::Int purse;
    int price;
    const char* title;
    const char* description;
};

namespace {

constexpr int kRankMenuTag = 205;
constexpr int kPopupTag = 300;
constexpr int kTutorialTag = 370;
constexpr int kArrowTag = 380;

constexpr int kMaxDraws = 10;
constexpr int kFirstHires = 3;
constexpr int kHeroesForRankA = 1000;
constexpr int kLevelForRankB = 20;
constexpr int kLevelOfFirstTicket = 5;

/// The heroes or levels that still keep a rank locked; 0 or less once it is open.
int stillToGo(RecruitRank rank) {
    // With 640 heroes beaten, 1000 - 640 = 360 are still to go. Past 1000 the result turns
    // negative, which callers treat as open by testing for more than 0.
    if (rank == RecruitRank::A) return kHeroesForRankA - pref::delcnt.get();
    if (rank == RecruitRank::B) return kLevelForRankB - pref::flagitious.get();
    return 0;
}

ui::Popup openPopup(Node& screen) {
    return ui::Popup::framed(Frame::C, screen, {.tag = kPopupTag});
}

}  // namespace

const ScoutLayer::Offer& ScoutLayer::offerOf(RecruitRank rank) {
    static constexpr Offer kOffers[] = {
        {{"titlebar14_1.png", "titlebar14_2.png"},
         pref::point,
         2000,
         "A級別",
         "可以僱傭超級精英\n稀有度3以上的部下"},
        {{"titlebar15_1.png", "titlebar15_2.png"},
         pref::point,
         500,
         "B級別",
         "可以僱傭有才能的部下\n偶爾也會出現稀有度4的部下哦!"},
        {{"titlebar16_1.png", "titlebar16_2.png"},
         pref::point,
         100,
         "C級別",
         "很容易就可以僱傭到新部下\n偶爾也會出現稀有度3的部下哦！"},
        {{"titlebar13_1.png"}, pref::rticket, 1, "招募中心", "可以招募到\n超級稀有部下哦！"},
    };
    // The rows are found by their distance from rank A, so their order in the table has to follow
    // the codes of `RecruitRank`.
    return kOffers[code(rank) - code(RecruitRank::A)];
}

ScoutLayer::ScoutLayer() {
    ui::addBackground(*this);
    ui::addBars(*this, Route::Lottery);
    addRankMenu();
    const int owned = DB::getMyMonsCnt(0);
    addRoomLine(owned);

    // The flag is set when the screen is built with three or more monsters owned, not at the third
    // hire itself. Until then each visit shows the arrow at rank C, and `pushRankBtn` refuses the
    // ticket centre.
    if (!pref::tutorial1.get()) {
        const bool done = owned >= kFirstHires;
        tutorialPop(done ? Tutorial::GoHome : Tutorial::PointAtRankC);
        if (done) {
            const Deed deed;
            pref::tutorial1.set(true);
        }
    }
    // Both numbers must match exactly: with two tickets, or at level 6, the arrow does not appear.
    if (pref::tutorial3.get() && !pref::tutorial4.get() && pref::rticket.get() == 1 &&
        pref::flagitious.get() == kLevelOfFirstTicket) {
        tutorialPop(Tutorial::PointAtTickets);
    }
}

void ScoutLayer::addRankMenu() {
    ui::Buttons bars;
    for (const RecruitRank rank : {RecruitRank::A, RecruitRank::B, RecruitRank::C, RecruitRank::Ticket}) {
        const bool locked = stillToGo(rank) > 0;
        const ui::Face face = offerOf(rank).face;
        // A locked rank can still be pressed, and `pushRankBtn` then explains the lock.
        bars.push_back(ui::button(locked ? face : face.grown(), [this, rank] { pushRankBtn(rank); }));
        if (locked) ui::lockBar(*bars.back());
    }
    ui::addColumn(*this, bars, {.at = windowCentre(), .tag = kRankMenuTag});
}

void ScoutLayer::addRoomLine(int owned) {
    // Negative when the room is overfull: 23 monsters in a room for 20 give -3, which is printed
    // as 3 too many.
    const int free = pref::monsbox.get() - owned;
    add(ui::label(free >= 0 ? fmt::sprintf("[ 休息室有%d個空位 ]", free)
                            : fmt::sprintf("[ 休息室超員%d名 ]", -free),
                  ui::bold(14, kRustRed)),
        {.at = ui::fromCentre(0, ui::byHeight(-140, 140))});
}

void ScoutLayer::pushRankBtn(RecruitRank rank) {
    Common::soundData(Sound::Select);
    removeChildByTag(kArrowTag);
    // The popups opened here share one tag, so the old one has to go before the next is added.
    removeChildByTag(kPopupTag);
    const Offer& offer = offerOf(rank);
    const bool tickets = rank == RecruitRank::Ticket;
    // The order of the tests decides which obstacle the player hears of first: the tutorial, the
    // lock, the full room, and the price last.
    if (tickets && !pref::tutorial1.get()) {
        showHireFirstHint();
    } else if (stillToGo(rank) > 0) {
        showLock(rank);
    } else if (DB::getMyMonsCnt(0) >= pref::monsbox.get()) {
        showShopOffer("休息室超員", "休息室滿員", "是否去商店購買\n休息室的擴張道具？");
    } else if (offer.purse.get() >= offer.price) {
        showConfirmation(rank);
    } else if (tickets) {
        showShopOffer(offer.title, "沒有招募券", "是否去商店\n購買招募券？");
    } else {
        showGoldShortage(offer);
    }
}

void ScoutLayer::showHireFirstHint() {
    const auto popup = openPopup(*this);
    popup.picture("jii01_1.png", {0, 80});
    popup.text("首先從[C級別]中\n僱傭3名部下", ui::bold(14, kInk), {0, 0});
    popup.ok(
        {0, -80}, [this] { pushcloseBtn(); }, ui::Pressed::Grown);
}

void ScoutLayer::showLock(RecruitRank rank) {
    const bool byHeroes = rank == RecruitRank::A;
    openPopup(*this).lockNotice(
        byHeroes ? "擊退敵人１０００人時\n將會開放!" : "惡名Lv20時\n將會開放!",
        fmt::sprintf(byHeroes ? "討伐1000人還差 %d 人" : "Lv20為止還有%d", stillToGo(rank)),
        [this] { pushcloseBtn(); });
}

void ScoutLayer::showShopOffer(const char* title, const char* trouble, const char* question) {
    const auto popup = openPopup(*this);
    popup.text(title, ui::bold(20, kInk), {0, 80});
    popup.text(trouble, ui::bold(14, kAlertRed), {0, 30});
    popup.text(question, ui::regular(14, kInk), {0, -30});
    popup.yesNo(
        {0, -80}, [this] { pushMoveShopBtn(); }, [this] { pushcloseBtn(); });
}

void ScoutLayer::showGoldShortage(const Offer& offer) {
    const auto popup = ui::Popup::closable(Frame::C, *this, {.tag = kPopupTag});
    popup.text(offer.title, ui::bold(20, kInk), {0, 60});
    popup.text(fmt::sprintf("%dG", offer.price), ui::bold(20, kRed), {0, 20});
    popup.text("金幣（G）不足", ui::regular(16, kAlertRed), {0, -50});
    popup.goldHeld({0, -80}, [this] { addPoint(); });
}

void ScoutLayer::showConfirmation(RecruitRank rank) {
    const Offer& offer = offerOf(rank);
    const bool tickets = rank == RecruitRank::Ticket;
    const auto popup = openPopup(*this);
    popup.text(offer.title, ui::bold(20, kAlertRed), {0, 80});
    popup.text(offer.description, ui::regular(14, kInk), {0, 40});
    popup.text(fmt::sprintf("%d回", drawCount), ui::regular(18, kBlack), {0, 0});
    // `price` is for one draw, so three draws at rank B show 1500G.
    popup.text(fmt::sprintf(tickets ? "%d枚" : "%dG", drawCount * offer.price), ui::bold(18, kRed), {0, -20});
    popup.text(tickets ? "使用招募券嗎？" : "招募新部下嗎？", ui::regular(tickets ? 14 : 16, {30, 30, 30}),
               {0, -40});
    // Plus appears only if the purse covers one draw more. At rank B with three draws chosen,
    // 2000G is just enough for a fourth and 1999G is not.
    if (drawCount < kMaxDraws && offer.purse.get() >= (drawCount + 1) * offer.price) {
        popup.button(ui::kPlus, {80, -10}, [this, rank] { addItemNum(rank); });
    }
    if (drawCount > 1) popup.button(ui::kMinus, {-80, -10}, [this, rank] { delItemNum(rank); });
    // Declining goes through `closeModalBtn`, which also sets the count back to 1, unlike the
    // plain `pushcloseBtn` of the other popups.
    popup.yesNo(
        {0, -80}, [this, rank] { ScoutSelect(rank); }, [this] { closeModalBtn(); }, ui::Pressed::Grown);
}

void ScoutLayer::addItemNum(RecruitRank rank) {
    drawCount = std::min(drawCount + 1, kMaxDraws);
    // Opens the popup anew with the changed count, and runs all the checks again on the way.
    pushRankBtn(rank);
}

void ScoutLayer::delItemNum(RecruitRank rank) {
    drawCount = std::max(drawCount - 1, 1);
    pushRankBtn(rank);
}

void ScoutLayer::ScoutSelect(RecruitRank rank) {
    removeChildByTag(kPopupTag);
    Common::soundData(Sound::Select);
    const Offer& offer = offerOf(rank);
    // Declared outside the block because the scene is built under the guard but used only after
    // the write has closed.
    Ref<Scene> reveal;
    {
        const GuardedWrite guard(Guard::UserInfo);
        if (!spend(offer.purse, drawCount * offer.price)) {
            // The purse does not cover the chosen count. Back at one draw, the rank is asked for
            // again and ends in a smaller offer or in the shortage popup.
            drawCount = 1;
            return pushRankBtn(rank);
        }
        pref::recruitcnt.add(1);
        // A reveal draws and stores its monsters as it is made. Made here, they land with their price as one.
        reveal = rank == RecruitRank::Ticket ? Scene::of<RecruitLayer>(drawCount)
                                             : Scene::of<MonsterGetLayer>(rank, drawCount);
    }
    // A hire that could not be saved has given the purse back, and says so over this screen.
    if (!Deed::lastLanded()) return;
    notifications::post(kMyStatus);
    director().replaceScene(std::move(reveal));
}

void ScoutLayer::closeModalBtn() {
    pushcloseBtn();
    drawCount = 1;
}

void ScoutLayer::pushcloseBtn() {
    Common::soundData(Sound::Back);
    removeChildByTag(kPopupTag);
}

void ScoutLayer::pushMoveShopBtn() {
    Common::soundData(Sound::Select);
    nav::toShop(ShopTab::Items);
}

void ScoutLayer::addPoint() {
    Common::soundData(Sound::Select);
    nav::toGoldPurchase(GoldOrigin::Lottery);
}

void ScoutLayer::tutorialPop(Tutorial kind) {
    if (kind == Tutorial::GoHome) {
        // The lesson covers the screen until it is confirmed, whereas the two arrows leave the
        // menu free to be pressed.
        auto& shield = ui::backdrop(*this, {.z = 100, .tag = kTutorialTag}, ui::Shade::Clear);
        ui::Popup::tutorial(shield).lesson(
            "已經僱傭了3名！\n那請回城吧\n\n點擊上面的「魔王城」\n就可以回到主畫面了哦", 14, 30,
            [this] { tutorialBtn(); });
        return;
    }
    add(ui::arrow(ui::Pointing::Down, 5),
        {.at = ui::fromCentre(0, kind == Tutorial::PointAtTickets ? -60 : 0), .z = 100, .tag = kArrowTag});
}

void ScoutLayer::tutorialBtn() {
    removeChildByTag(kTutorialTag);
    Common::soundData(Sound::Select);
    // It takes the place of the lesson and carries the arrow's tag, so pressing a rank removes it
    // as well.
    add(ui::arrow(ui::Pointing::Up),
        {.at = {windowSize().width - 28, windowSize().height - 60}, .z = 100, .tag = kArrowTag});
}

}  // namespace vexhold
