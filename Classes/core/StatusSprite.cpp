/*
 * Draws the status bar from the stored preferences and turns its two buttons into changes of
 * scene. The constructor builds the children under fixed tags, and the later updates find them
 * again by those tags. Once the bar is on stage, a `kMyStatus` notification leads to
 * reloadStatus(), which rereads the preferences. `inBattle` and `changingScene` decide what a tap
 * on a button may do.
 */
#include "core/StatusSprite.h"

#include <fmt/printf.h>

#include <algorithm>
#include <utility>

#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Login.h"
#include "core/Pref.h"
#include "core/QuitBattleDialog.h"
#include "core/TopLevels.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

// The two button items sit inside menus of their own, so reaching one takes two lookups: the
// menu's tag, then the item's.
enum Tag {
    kNameTag = 80,
    kTitleTag = 90,
    kGoldTag = 100,
    kLevelTag = 110,
    kCastleItemTag = 120,
    kCastleMenuTag = 130,
    kPlusItemTag = 140,
    kPlusMenuTag = 150,
    kProgressTag = 160,
};

// Half an hour. With an older login the castle button goes to the hub instead of through the
// router.
constexpr double kStaleLoginSeconds = 1800;

bool inCharmStory() {
    return pref::isMode.get() != 0;
}

const char* backgroundPicture(bool charm) {
    return charm ? "status2_bg.png" : "status_bg.png";
}

std::string nameText() {
    return "魔王" + pref::uname.get();
}

std::string titleText() {
    return (inCharmStory() ? pref::motesname : pref::subname).get();
}

std::string goldText() {
    return fmt::sprintf("%dG", pref::point.get());
}

std::string levelText(bool charm) {
    return std::to_string((charm ? pref::motelevel : pref::flagitious).get());
}

// The share of the way from `from` to `to`, kept within 0 and 1: 150 between 100 and 300 gives 50
// / 200 = 0.25. An empty or reversed span counts as full, which also avoids dividing by zero.
float fraction(double reached, double from, double to) {
    if (to <= from) return 1;
    return static_cast<float>(std::clamp((reached - from) / (to - from), 0.0, 1.0));
}

/// How far it is to the next level; nothing at the top.
std::optional<float> progress() {
    // A mode other than 0 or 1 has no progress either.
    const int mode = pref::isMode.get();
    const double exp = pref::exp.get();
    // The test against the top level keeps `level + 1` from going past it in the lookup below.
    if (const int level = pref::flagitious.get(); mode == 0 && level < kTopFlagitious) {
        return fraction(exp, DB::getFlagitiousData(level).exp, DB::getFlagitiousData(level + 1).exp);
    }
    if (const int level = pref::motelevel.get(); mode == 1 && level < kTopMoteLevel) {
        // Charm counts experience from `motestart`, and level 0 begins at 0 without a lookup. With
        // 500 experience, a start of 400 and the next level at 200, the bar is at 100 / 200 = 0.5.
        return fraction(exp - pref::motestart.get(), level == 0 ? 0 : DB::getMoteData(level).exp,
                        DB::getMoteData(level + 1).exp);
    }
    return std::nullopt;
}

}  // namespace

StatusSprite::StatusSprite() : Sprite(backgroundPicture(inCharmStory())) {
    const bool charm = inCharmStory();
    const float width = contentSize().width;
    const float middle = contentSize().height / 2;
    const auto number = ui::bold(14).boxed({100, 18}, Align::Right);

    add(ui::label(nameText(), ui::bold(14).boxed({200, 20}, Align::Left).anchored(anchor::left)),
        {.at = Point{10, middle + 10}, .tag = kNameTag});
    add(ui::label(titleText(), ui::bold(12).boxed({300, 14}, Align::Left).anchored(anchor::left)),
        {.at = Point{10, middle + 30}, .tag = kTitleTag});
    add(ui::label(goldText(), number), {.at = Point{width / 2 + 20, middle + 10}, .tag = kGoldTag});
    add(ui::label(levelText(charm), number), {.tag = kLevelTag}).setColor(charm ? kCharmPink : kWhite);
    // Has to follow the line that adds the label, since it finds it by tag.
    placeLevel(charm);

    const auto ratio = progress();
    // Anchored at its left end, so scaling in x moves only the right end.
    auto& bar = add(Sprite::create("bar_lv.png"),
                    {.at = Point{96, middle - 12}, .anchor = anchor::left, .tag = kProgressTag});
    // Without a next level the bar is drawn at full length and in red.
    bar.setScaleX(ratio.value_or(1));
    bar.setColor(!ratio ? kRed : charm ? kCharmPink : kAlertRed);

    auto plus = ui::button(
        ui::kPlus, [this] { addPoint(); }, kPlusItemTag);
    ui::addRow(*this, {plus}, {.at = {width / 2 + 90, middle + 10}, .tag = kPlusMenuTag});
    // Starts with the picture that setGreyBtn() uses, but without its call to dim().
    auto castle = ui::button(
        ui::Face{"menu_button1_2.png"}.shifted(), [this] { pushMenuBtn(); }, kCastleItemTag);
    ui::addRow(*this, {castle}, {.at = {width - 26, middle + 20}, .tag = kCastleMenuTag});
}

Ref<StatusSprite> StatusSprite::create() {
    return pictures::exists(backgroundPicture(false)) ? make<StatusSprite>() : nullptr;
}

void StatusSprite::onEnter() {
    notifications::observe(kMyStatus, *this, [this] { reloadStatus(); });
}

void StatusSprite::reloadStatus() {
    // The gold is cut down before the labels are filled, so the bar shows the corrected amount.
    // Gold within the limit causes no write.
    if (pref::point.get() > pref::kMaxPoint) {
        GuardedWrite guard(Guard::UserInfo);
        pref::point.set(std::min(pref::point.get(), pref::kMaxPoint));
    }
    const auto show = [this](Tag tag, std::string text) {
        // A label that is not found is passed over.
        if (auto* label = child<Label>(tag)) label->setText(std::move(text));
    };
    show(kNameTag, nameText());
    show(kTitleTag, titleText());
    show(kGoldTag, goldText());
    show(kLevelTag, levelText(inCharmStory()));
    Node* bar = child(kProgressTag);
    if (const auto ratio = progress(); ratio && bar) bar->setScaleX(*ratio);
}

void StatusSprite::placeLevel(bool charm) {
    const bool wide = charm || pref::flagitious.get() >= kTopFlagitious;
    // Charm levels and the top notoriety level stand 6 units further right, at 26 instead of 20.
    child(kLevelTag)->setPosition({wide ? 26.0 : 20.0, contentSize().height / 2 - 12});
}

// Follows the argument and leaves `pref::isMode` alone. The next reloadStatus() takes the level
// from the stored mode again, so a caller who wants the change to last must have the preference
// agree. The title and the progress bar are not touched.
void StatusSprite::setMode(int mode) {
    const bool charm = mode != 0;
    setPicture(backgroundPicture(charm));
    auto* level = child<Label>(kLevelTag);
    level->setText(levelText(charm));
    level->setColor({255, 100, 100});
    placeLevel(charm);
}

// Expects both buttons to be in place, as the constructor leaves them. The castle button changes
// its picture, while the plus button keeps its own and differs only by the dimming.
void StatusSprite::setFaces(const char* castlePicture, bool grey) {
    auto& castle = *child(kCastleMenuTag)->child<MenuItem>(kCastleItemTag);
    auto& plus = *child(kPlusMenuTag)->child<MenuItem>(kPlusItemTag);
    ui::setFace(castle, {castlePicture});
    ui::setFace(plus, {ui::kPlus.normal, ui::kPlus.pressed});
    if (grey) {
        ui::dim(castle);
        ui::dim(plus);
    }
}

void StatusSprite::setActiveBtn() {
    setFaces("menu_button1_1.png", false);
}

void StatusSprite::setGreyBtn() {
    setFaces("menu_button1_2.png", true);
}

void StatusSprite::pushMenuBtn() {
    if (inBattle) {
        // The dialog belongs to the bar, which is why both answers remove it from here by its tag.
        askToQuitBattle(
            *this, {windowCentre().x, -140}, [this] { pushBattleOKBtn(); }, [this] { pushBattleNGBtn(); });
        return;
    }
    Common::soundData(Sound::Select);
    // True once the player has confirmed leaving a battle, so a later tap does not start another
    // change.
    if (changingScene) return;
    if (loginIsOlderThan(kStaleLoginSeconds)) {
        nav::toHub();
    } else {
        nav::toRouter(Route::Castle);
    }
}

void StatusSprite::pushBattleOKBtn() {
    Common::soundData(Sound::Select);
    removeChildByTag(kQuitDialogTag);
    // exchange() sets the flag and returns its old value, so a repeated tap cannot go to the hub
    // twice.
    if (!std::exchange(changingScene, true)) nav::toHub();
}

void StatusSprite::pushBattleNGBtn() {
    Common::soundData(Sound::Back);
    removeChildByTag(kQuitDialogTag);
}

void StatusSprite::addPoint() {
    Common::soundData(Sound::Select);
    // In battle the tap still sounds but leads nowhere.
    if (!inBattle) nav::toGoldPurchase(GoldOrigin::StatusBar);
}

}  // namespace vexhold
