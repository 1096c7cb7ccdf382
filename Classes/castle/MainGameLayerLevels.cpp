// The level check, the level-up and its popup.

#include <fmt/printf.h>

#include <algorithm>

#include "castle/CutIn.h"
#include "castle/MainGameLayer.h"
#include "castle/Standing.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "core/Random.h"
#include "core/StatusSprite.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

/// What differs between the two ladders when a level is reached.
struct Ladder {
    // These two are handles on stored preferences, so a level can be raised through a const
    // Ladder.
    pref::Int level;
    pref::Text title;
    ZukanType entry;
    HistoryType event;
    // Goes into the shared text with the level printed after it, so it has no placeholder, unlike
    // heading.
    const char* name;
    const char* heading;
    // The number filled in here is a random pick among five pictures, while the one in picture is
    // the level itself.
    const char* cutIn;
    const char* ribbon;
    const char* picture;
};

constexpr Ladder kNotoriety{pref::flagitious,          pref::subname, ZukanType::Flagitious,
                            HistoryType::FlagitiousUp, "惡名Lv.",     "惡名Lv. %d",
                            "levelup%d.png",           "ribbon2.png", "akuji%03d.png"};
constexpr Ladder kCharm{pref::motelevel,     pref::motesname, ZukanType::Mote,
                        HistoryType::MoteUp, "魅力值Lv.",     "魅力值Lv. %d",
                        "motelevelup%d.png", "ribbon7.png",   "mote%02d.png"};

const Ladder& ladderOf(bool charm) {
    return charm ? kCharm : kNotoriety;
}

// Both callers hold a GuardedWrite and pass the result of adding to the level, so the gallery
// entry, the history line and the new level are written under one guard.
void chronicle(const Ladder& ladder, int level) {
    DB::setZukanList(level, ladder.entry);
    DB::regActionHistory(ladder.event, level, Common::nowDateStr());
}

}  // namespace

// levelUpBusy covers the time between the decision to level up and the moment the popup exists as
// a child. From then on the LevelUp tag answers.
bool MainGameLayer::playerIsOccupied() const {
    using namespace CastleTag;
    return levelUpBusy || std::ranges::any_of(std::array{LevelUp, Advisor, Tutorial, Resume, Dismissal},
                                              [this](int tag) { return child(tag) != nullptr; });
}

// Runs as a settlement is closed as well as during play, which is why it first clears that popup.
// It raises at most one level per call.
void MainGameLayer::kingFlagitiousCheck() {
    if (unsaved) return;
    if (removeChildByTag(CastleTag::Settlement)) Common::soundData(Sound::Select);
    // Nothing is lost by waiting: the next victory checks again.
    if (playerIsOccupied()) return;
    const Standing standing = Standing::current();
    if (standing.level >= standing.topLevel()) return;
    if (!standing.levelIsDue()) {
        checkRareRewards();
        return;
    }

    // Set before the delay below, so that a second check made while it runs finds the player
    // occupied and doesn't start another level-up.
    levelUpBusy = true;
    stopTimers();
    // Each tenth level takes another path: from 19 the next is 20, which calls kingImageChange,
    // while from 20 the next is 21, which comes after 0.6 seconds.
    if (const int next = standing.level + 1; next % 10 == 0) {
        kingImageChange(next);
    } else {
        after(0.6f, [this] { kingFlagitiousUp(); });
    }
}

void MainGameLayer::kingFlagitiousUp() {
    announceLevel(raiseLevel());
}

// Returns which ladder was climbed, so that announceLevel shows the same one. The standing is read
// before the level is added, which makes nextLevel() the level now being reached.
bool MainGameLayer::raiseLevel() {
    const GuardedWrite guard(Guard::UserInfo);
    const Standing before = Standing::current();
    const Ladder& ladder = ladderOf(before.charm);
    ladder.title.set(before.nextLevel().comment);
    chronicle(ladder, ladder.level.add(1));
    return before.charm;
}

void MainGameLayer::announceLevel(bool charm) {
    Common::soundBGMpause();
    Common::soundData(Sound::CutIn);
    showLevel(charm);
    notifications::post(kMyStatus);
    // Cleared after showLevel has added the popup, so there is no moment at which playerIsOccupied
    // would say no.
    levelUpBusy = false;
}

// Reads the level and title back from the preferences, so raiseLevel must have stored them first.
void MainGameLayer::showLevel(bool charm) {
    const Ladder& ladder = ladderOf(charm);
    const int level = ladder.level.get();
    Node& backdrop = addCover(101, CastleTag::LevelUp, ui::Shade::Dark);
    CutIn{
        .picture = fmt::sprintf(ladder.cutIn, 1 + draw::below(5)), .entrySeconds = 0.4f, .staySeconds = 1.6f}
        .playOn(backdrop, 0);

    const auto popup = ui::Popup::plain(Frame::B, backdrop, {.at = ui::fromCentre(0, ui::byHeight(0, 40))});
    popup.picture(ladder.ribbon, {0, 150});
    popup.text(fmt::sprintf(ladder.heading, level), ui::bold(20, kAlertRed), {0, 120});
    popup.text(ladder.title.get(), ui::bold(12, kInk), {0, 86});
    popup.picture(fmt::sprintf(ladder.picture, level), {0, 0});
    const MenuItem* store = nullptr;
    // The store link belongs to two notoriety levels. Otherwise store stays null, which
    // kingPushSaveButton allows for.
    if (!charm && (level == 40 || level == 61)) {
        store = &popup.button(ui::Face{"who.png"}, {popup.size().width / 2 - 20, 0}, kingPushTarvoBtn,
                              kPopupExtraPriority);
    }
    ui::addShareRow(popup, {0, -110}, kingPushSNSBtn,
                    ui::button(ui::kSaveIcon, [this, store] { kingPushSaveButton(store); }));
    popup.button(ui::kClose, {0, ui::byHeight(-200, -180)}, [this] { kingFlagitiousClose(); });

    // The popup waits hidden at sixteen times its size while the cut-in plays. Entry and stay take
    // 0.4 + 1.6 = 2 seconds, so the 2.6 second delay outlasts them before the popup shrinks into
    // place.
    popup.node().setVisible(false);
    popup.node().setScale(16);
    popup.node().runAction(
        act::sequence({act::delay(2.6f), act::call([charm] { kingFlagitiousSound(charm); }), act::show(),
                       act::scaleTo(0.2f, 1)}));
}

void MainGameLayer::kingFlagitiousSound(bool charm) {
    Common::soundData(charm ? Sound::MoteFanfare : Sound::Fanfare);
}

void MainGameLayer::kingPushSNSBtn(ui::ShareApp app) {
    const Ladder& ladder = ladderOf(pref::isMode.get() != 0);
    ui::shareScreen(app, fmt::format("\n{}{}\n{}\n", ladder.name, ladder.level.get(), ladder.title.get()));
}

// The button belongs to the same popup as the save button, so the pointer holds for as long as
// this can be pressed from there.
void MainGameLayer::kingPushSaveButton(const Node* store) {
    // The notice would hide the link to the store.
    const auto place = store ? std::optional(ui::noticeAbove(*store)) : std::nullopt;
    ui::savePicture(
        *this, CastleTag::PictureSaved, [this] { kingFlagitiousClose(); }, place);
}

void MainGameLayer::kingPushTarvoBtn() {
    Common::soundData(Sound::Select);
    ui::openPage(WebPage::TarvoStore);
}

void MainGameLayer::kingFlagitiousClose() {
    removeChildByTag(CastleTag::LevelUp);
    removeChildByTag(CastleTag::PictureSaved);
    // Comes after the removals, since the pictures of the popup are still in use until then.
    pictures::releaseUnusedTextures();
    Common::soundData(Sound::Select);
    if (pref::isSound.get()) Common::soundBGMresume();

    // A lesson or an offer resumes the battle with its own button.
    const int level = pref::flagitious.get();
    // One follow-up at most is shown, the first that applies. Where none does, the battle has to
    // be resumed here, because the check stopped its timers.
    if (const auto lesson = rewardLesson()) {
        // The level compared below is the notoriety, whichever ladder the popup was for. With
        // tutorial3 set the lesson comes at level 7, otherwise at level 2 once tutorial2 is set.
        tutorialPop(*lesson);
    } else if (pref::tutorial3.get() ? level == 7 : pref::tutorial2.get() && level == 2) {
        tutorialPop(Lesson::Notoriety);
    } else if (!pref::mons99.get() && level >= 90) {
        jiGetView(AdvisorOffer::Proud);
    } else if (advisorTakesPity()) {
        jiGetView(AdvisorOffer::Pitying);
    } else {
        resumeBattle();
    }
}

// The counterpart of raiseLevel for the last step. It also stores the units' places and hit
// points, and returns the ladder in the form kingFlagitiousMax takes.
bool MainGameLayer::reachTop() {
    const GuardedWrite guard({Guard::UserInfo, Guard::Param});
    const Standing before = Standing::current();
    const Ladder& ladder = ladderOf(before.charm);
    // The last title of either ladder is the one that other players see.
    pref::subname.set(before.nextLevel().comment);
    chronicle(ladder, ladder.level.add(1));
    if (!before.charm) pref::isMax.set(true);
    recPosition();
    return before.charm;
}

// The music is paused and not resumed here, as the route leads away to an ending.
void MainGameLayer::kingFlagitiousMax(bool charm) {
    Common::soundBGMpause();
    Common::soundData(Sound::Fanfare);
    nav::toRouter(charm ? Route::CharmEnding : Route::Ending);
}

}  // namespace vexhold
