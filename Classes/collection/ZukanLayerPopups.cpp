/*
 * Opens and closes the popups that a tap on an encyclopedia cell brings up. The cell handlers hang
 * a frame or card on a new backdrop from openBackdrop(), then add its contents, a close button
 * and, in some cases, a share row. Things are found again by tag: the backdrop to close the popup,
 * the level frame to swap it for a photo, the saved notice to clear it first. The tags must
 * therefore stay distinct.
 */
#include <fmt/printf.h>

#include "collection/CharmStory.h"
#include "collection/WeddingPhoto.h"
#include "collection/ZukanLayer.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/ui/HeroCard.h"
#include "core/ui/MonsterCard.h"
#include "core/ui/Share.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kPopupTag = 50;
constexpr int kSavedNoticeTag = 55;
constexpr int kLevelFrameTag = 60;

/// Higher on a short screen, so that the close button under the frame stays in the window.
Point framePlace() {
    return ui::fromCentre(0, ui::byHeight(0, 40));
}

std::string levelTitle(Side side, int level) {
    return (side == Side::Hidden ? DB::getMoteData(level) : DB::getFlagitiousData(level)).comment;
}

// Level 7 gives mote07.png on the hidden side and akuji007.png otherwise.
std::string levelPicture(Side side, int level) {
    return fmt::sprintf(side == Side::Hidden ? "mote%02d.png" : "akuji%03d.png", level);
}

std::string levelShareText(Side side, int level) {
    return fmt::sprintf(side == Side::Hidden ? "\n魅力值Lv.%d\n%s\n" : "\n惡名Lv.%d\n%s\n", level,
                        levelTitle(side, level));
}

}  // namespace

// Plays the opening sound as well, so the handlers that call this play none themselves. The
// backdrop is a child of the layer, and the reference is good until closeModalBtn() removes it.
Node& ZukanLayer::openBackdrop() {
    Common::soundData(Sound::Select);
    return ui::backdrop(*this, {.z = 23, .tag = kPopupTag});
}

void ZukanLayer::selectFlagisiousBtn(int level) {
    const auto popup =
        ui::Popup::plain(Frame::B, openBackdrop(), {.at = framePlace(), .tag = kLevelFrameTag});
    // Positions in the frame count from its centre, so half the width is the right edge: 150 for a
    // frame 300 wide, which puts the camera at 110.
    const float rightEdge = popup.size().width / 2;
    if (side == Side::Hidden && unlocked(ZukanType::Photo).contains(level)) {
        // Lower on a short screen, where the frame stands higher, so as to keep off the status bar.
        popup.button(
            ui::Face{"icon_camera.png"}.shifted(), {rightEdge - 40, ui::byHeight(120, 104)},
            [this, level] { pushPhotoBtn(level); }, kPopupExtraPriority);
    }
    // Stays empty except at the two levels with a store button, and travels through
    // describeLevel() and addShareRow() to the save button.
    std::optional<Point> noticeAt;
    if (side == Side::Normal && (level == 40 || level == 61)) {
        const MenuItem& store = popup.button(
            {"who.png"}, {rightEdge - 20, 0}, [this] { PushTarvoBtn(); }, kPopupExtraPriority);
        // The notice of a saved picture would hide the link.
        noticeAt = ui::noticeAbove(store);
    }
    describeLevel(popup, level, 1, noticeAt);
}

// This frame has no photo button and so goes without kLevelFrameTag, which only pushPhotoBtn()
// looks for.
void ZukanLayer::selectFlagisiousMaxBtn(int level) {
    constexpr float kParadeScale = 1.5f;
    const Size window = windowSize();
    Node& backdrop = openBackdrop();

    Sprite& parade = backdrop.add(Sprite::create(levelPicture(side, level)),
                                  {.at = {window.width + 10, window.height / 2}, .anchor = anchor::left});
    parade.setScale(kParadeScale);
    // Counts the picture at its enlarged width: for a window 320 wide and a picture 200 wide, 160
    // + 300 + 150 = 610.
    const float way = window.width / 2 + kParadeScale * parade.contentSize().width + 150;
    parade.runAction(act::sequence({act::delay(1), act::moveBy(3, {-way, 0}), act::removeSelf()}));

    const auto popup = ui::Popup::plain(Frame::B, backdrop, {.at = {window.width / 2, window.height + 240}});
    // The 4 seconds match the parade's 1 second of delay and 3 of movement, so the frame drops in
    // from above the window once the picture is gone. Change the two together.
    popup.node().runAction(act::sequence({act::delay(4), act::moveTo(0.4f, framePlace())}));
    describeLevel(popup, level, 0.5f);
}

void ZukanLayer::describeLevel(const ui::Popup& popup, int level, float pictureScale,
                               std::optional<Point> noticeAt) {
    popup.text(fmt::sprintf(side == Side::Hidden ? "魅力值Lv. %d" : "惡名Lv. %d", level),
               ui::bold(20, kAlertRed), {0, 120});
    popup.text(levelTitle(side, level), ui::bold(12, kInk), {0, 86});
    popup.picture(levelPicture(side, level), {0, 0}).setScale(pictureScale);
    addShareRow(popup, {0, -110}, levelShareText(side, level), noticeAt);
    addCloseButton(popup, {0, -200});
}

void ZukanLayer::pushPhotoBtn(int photo) {
    Common::soundData(Sound::Select);
    // The photo button sits inside the backdrop, so the backdrop exists when this runs. It stays
    // while the level frame goes, and closing the photo therefore closes the whole popup instead
    // of returning to the level.
    Node& backdrop = *child(kPopupTag);
    backdrop.removeChildByTag(kLevelFrameTag);
    takeWeddingPhoto(backdrop, photo, 1.3f);

    const auto popup = ui::Popup::plain(Frame::A, backdrop, {.at = ui::fromCentre(0, -80)});
    // Photos count from 1 and the brides from 0: photo 1 takes kBrides[0].
    popup.text(charm::kBrides[photo - 1].caption, ui::bold(14, kInk), {0, 60});
    popup.text(kWeddingBlessing, ui::bold(14, kRustRed), {0, 30});
    addShareRow(popup, {0, -10}, levelShareText(Side::Hidden, photo));
    addCloseButton(popup, {0, -60});
}

void ZukanLayer::selectMonsBtn(const MonsterKind& monster) {
    const auto card = ui::monsterCard(openBackdrop(), monster);
    addCloseButton(card, ui::kCardClosePlace);
    // The close button is already in place here, so a short screen goes without the share row
    // only.
    if (!ui::isTall()) return;
    addShareRow(card, ui::kCardSharePlace,
                fmt::sprintf("%s僱傭了[綽號：%s]部下\n", ui::kShareCatchLine, monster.rname),
                ui::cardNoticePlace(card));
}

void ZukanLayer::selectBrainwashBtn(const EnemyKind& hero) {
    const auto card = ui::heroCard(openBackdrop(), hero, 20);
    card.text(ui::heroValues(hero), ui::bold(14, kInk), {0, -110});
    addCloseButton(card, {0, -200});
}

void ZukanLayer::selectKingBtn(const KingKind& costume) {
    const auto card = ui::Popup::plain(Frame::C, openBackdrop());
    card.text(costume.name, ui::bold(18, kListGrey), {0, 86});
    card.picture(fmt::sprintf("king%02d_1.png", costume.kingno), {0, 20});
    card.text(ui::withLineBreaks(costume.comment), ui::regular(14, kInk), {0, -66});
    addCloseButton(card, {0, ui::byHeight(-200, -160)});
}

void ZukanLayer::addShareRow(const ui::Popup& popup, Point at, const std::string& text,
                             std::optional<Point> noticeAt) {
    // The handler copies the text, because callers pass temporary strings that are gone by the
    // time of a tap.
    const auto pushSNSBtn = [text](ui::ShareApp app) { ui::shareScreen(app, text); };
    ui::addShareRow(popup, at, pushSNSBtn,
                    ui::button(ui::kSaveIcon, [this, noticeAt] { pushSaveButton(noticeAt); }));
}

void ZukanLayer::addCloseButton(const ui::Popup& popup, Point at) {
    popup.button(ui::kClose, at, [this] { closeModalBtn(); });
}

// The notice hangs on the layer and not on the backdrop, so closeModalBtn() has to remove it by a
// tag of its own.
void ZukanLayer::pushSaveButton(std::optional<Point> noticeAt) {
    ui::savePicture(*this, kSavedNoticeTag, {}, noticeAt);
}

void ZukanLayer::PushTarvoBtn() {
    Common::soundData(Sound::Select);
    ui::openPage(WebPage::TarvoStore);
}

void ZukanLayer::closeModalBtn() {
    Common::soundData(Sound::Back);
    // While a saved notice shows, the first press takes away just the notice; the next one closes
    // the popup.
    if (removeChildByTag(kSavedNoticeTag)) return;
    // Each level's picture is a file of its own, and a reader may leaf through a hundred of them.
    pictures::releaseUnusedTextures();
    removeChildByTag(kPopupTag);
}

}  // namespace vexhold
