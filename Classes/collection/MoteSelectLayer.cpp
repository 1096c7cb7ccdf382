/*
 * Takes the player from choosing a bride through the wedding to the choice of how to go on. With
 * motenum at 0 the advisor's return plays first and ends in showBrides; otherwise the brides
 * appear at once. A touch on a thumbnail opens a question, a yes starts the ceremony, whose timed
 * actions call setPhotoView, and checkMode asks for confirmation before changeScene stores the
 * result. Panels and wedding figures sit on talkLayer, and tags tell which panel to remove.
 */
#include "collection/MoteSelectLayer.h"

#include <fmt/printf.h>

#include <algorithm>

#include "collection/WeddingPhoto.h"
#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/Pref.h"
#include "core/ThumMons.h"
#include "core/ui/Cues.h"
#include "core/ui/Ui.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/system/Audio.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kPanelTag = 130;
constexpr int kQuestionTag = 900;
constexpr int kAnswerPriority = -132;
constexpr int kGroomCostume = 2;
constexpr int kKissingMonster = 13;
constexpr Color kQuestionGrey{120, 120, 120};

void addAnswers(const ui::Popup& popup, float y, ui::Handler yes, ui::Handler no) {
    popup.button(ui::kYes.shifted(), {-50, y}, std::move(yes), kAnswerPriority);
    popup.button(ui::kNo.shifted(), {50, y}, std::move(no), kAnswerPriority);
}

/// Three shy steps, 3.2 seconds in all.
Action approach(float step) {
    const Action move = act::moveBy(0.6f, {step, 0});
    // 0.6 + 0.6 + 0.4 + 0.6 + 0.4 + 0.6 = 3.2 seconds; a step of 15 moves the figure 45 in total.
    return act::sequence({act::delay(0.6f), move, act::delay(0.4f), move, act::delay(0.4f), move});
}

void MarrySound() {
    Common::monsSoundData(kKissingMonster);
    Common::soundData(Sound::MoteFanfare);
}

void kiss(Node& backdrop) {
    MarrySound();
    auto& hearts = backdrop.add(ParticleSystem::create("monster009.plist"), {.at = ui::fromCentre(0, 60)});
    hearts.setGrouped(true);
    hearts.setRemovesItself(true);
    hearts.runAction(act::scaleTo(2, 2));
}

}  // namespace

MoteSelectLayer::MoteSelectLayer() {
    audio::preloadEffect("photo.mp3");
    audio::preloadEffect("motelvup.mp3");
    // Ahead of the backdrop on which the brides stand.
    setTouchPriority(kPopupMenuPriority);
    setTouchEnabled(true);
    if (pref::motenum.get() == 0) {
        knock();
    } else {
        addThroneRoom("kingchair3.png");
        showBrides();
    }
}

void MoteSelectLayer::showBrides() {
    // After a refusal the old backdrop is still there and goes with everything on it.
    if (talkLayer) talkLayer->removeFromParent();
    // A short screen has no room for the panel between the bars, which it shades instead.
    talkLayer = &ui::backdrop(*this, {.z = kBackdropZ}, ui::isTall() ? ui::Shade::Clear : ui::Shade::Dark);
    const auto panel = ui::Popup::plain(Frame::B, *talkLayer, {.tag = kPanelTag});
    // Over the frame's top edge on a short screen, below the charm level in the status bar.
    panel.picture("ribbon_mote.png", panel.belowTop(ui::byHeight(-20, 3)));
    panel.text("選擇自己喜歡的姑娘哦！", ui::bold(14, kRustRed), {0, 120});

    for (const charm::Bride& bride : charm::kBrides) {
        const Ref<ThumMons> thumb = ThumMons::create(bride.monsterno);
        // A bride without a thumbnail is left out, but the others keep their places, as these
        // follow from the photo number.
        if (!thumb) continue;
        // Photo numbers start at 1 and fill rows of three from the bottom: photo 1 gives place 0
        // and offset (-80, 0), photo 6 gives place 5 and offset (80, 80).
        const int place = bride.photo - 1;
        panel.add(thumb, panel.aboveBottom(70) + Point{place % 3 - 1, place / 3} * 80);
        // The entry comes before the photo check, so a bride already photographed is greyed but
        // can still be chosen. Its picture is a plain pointer, valid only while the thumbnail
        // lives.
        brideThumbs.push_back({thumb.get(), bride});
        if (DB::getMyZukanCheck(ZukanType::Photo, bride.photo).empty()) continue;
        thumb->monsSetGray();
        const Size size = thumb->contentSize();
        thumb->add(Sprite::create("icon_camera.png"), {.at = {size.width - 14, size.height - 14}})
            .setScale(0.6f);
    }
}

// Uses the same hit test as onTouchBegan, so a touch is claimed exactly where a bride can be
// picked; with the list empty, nothing is.
const Node* MoteSelectLayer::pressableAt(Point world) const {
    const auto touched = std::ranges::find_if(
        brideThumbs, [world](const BrideThumb& thumb) { return thumb.picture->isHitAt(world); });
    return touched != brideThumbs.end() ? touched->picture : nullptr;
}

bool MoteSelectLayer::onTouchBegan(const Touch& touch) {
    const auto touched = std::ranges::find_if(
        brideThumbs, [&](const BrideThumb& thumb) { return thumb.picture->isHitAt(touch.location); });
    if (touched == brideThumbs.end()) return false;
    // Copied, because the clear below destroys the entry that touched points to.
    const charm::Bride bride = touched->bride;
    // Emptied before marryConteStart removes the panel, so no later hit test reaches a removed
    // picture and a second touch cannot pick again.
    brideThumbs.clear();
    Common::soundData(Sound::Select);
    marryConteStart(bride);
    return true;
}

void MoteSelectLayer::marryConteStart(const charm::Bride& bride) {
    talkLayer->removeChildByTag(kPanelTag);
    talkLayer->chgLayerColor(kBlack, 180);
    const auto popup = ui::Popup::plain(Frame::C, *talkLayer, {.tag = kPanelTag});
    popup.text(DB::getMonsterDataZukan(bride.monsterno).name, ui::bold(18, kInk), {0, 80});
    popup.picture(fmt::sprintf("thumbnail_monster%03d.png", bride.monsterno), {0, 20});
    popup.text("娶此女子為妻嗎？", ui::bold(14, kRustRed), {0, -40});
    addAnswers(
        popup, -80, [this, bride] { pushMarryOKBtn(bride); }, [this] { pushMarryNGBtn(); });
}

void MoteSelectLayer::pushMarryNGBtn() {
    Common::soundData(Sound::Back);
    showBrides();
}

void MoteSelectLayer::pushMarryOKBtn(const charm::Bride& bride) {
    Common::soundData(Sound::Select);
    talkLayer->removeChildByTag(kPanelTag);

    King& groom = addKing(*talkLayer);
    groom.kingImgChg(kGroomCostume);
    groom.kingMove(1);
    groom.runAction(act::sequence({approach(-15), act::delay(2), act::removeSelf()}));
    // Both figures walk for 3.2 seconds. Then comes the kiss, one second later at 4.2 the photo
    // view opens, and another second brings the bride's removal at 5.2. The groom waits 2 seconds
    // after his steps, so he goes at 5.2 as well.
    addPartner(*talkLayer, bride.monsterno)
        .runAction(act::sequence({approach(15), act::call([this] { kiss(*talkLayer); }), act::delay(1),
                                  act::call([this, photo = bride.photo] { setPhotoView(photo); }),
                                  act::delay(1), act::removeSelf()}));
}

void MoteSelectLayer::setPhotoView(int photo) {
    takeWeddingPhoto(*talkLayer, photo, 1.6f);
    ui::showAfter(talkLayer->add(ui::label(kWeddingBlessing, ui::bold(14)), {.at = windowCentre()}), 1.8f);

    const auto offer = [&](std::string_view picture, WayOn way) {
        return ui::button(ui::Face{picture}.shifted(), [this, way, photo] { checkMode(way, photo); });
    };
    Menu& ways = ui::addColumn(
        *talkLayer,
        {offer("button_motestart.png", WayOn::AnotherCycle), offer("button_restart.png", WayOn::Restart)},
        // Clear of the menu bar on a short screen.
        {.at = ui::fromCentre(0, ui::byHeight(-120, -90)), .priority = kAnswerPriority, .padding = 10});
    // The choice waits until the blessing, shown after 1.8 seconds, has been up for another 1.2.
    ui::showAfter(ways, 3);
}

void MoteSelectLayer::checkMode(WayOn way, int photo) {
    // The two buttons stay within reach, and cancelling must not uncover an older question.
    talkLayer->removeChildByTag(kQuestionTag);
    const auto popup =
        ui::Popup::plain(Frame::A, *talkLayer, {.at = ui::fromCentre(0, 120), .tag = kQuestionTag});
    if (way == WayOn::AnotherCycle) {
        popup.text("魅力值Lv０再次開始", ui::bold(16, kInk), {0, 60});
        popup.text("魅力值達到Lv10時\n可以再次選擇自己的新娘", ui::bold(14, kRustRed), {0, 30});
        popup.text("確定要開啟魅力模式嗎？", ui::bold(14, kQuestionGrey), {0, -20});
    } else {
        popup.text("惡名值Lv１重新開始", ui::bold(16, kInk), {0, 60});
        popup.text("惡名值重置為０\n金幣和部下,陷阱,洗腦者\n以及圖鑑等保留並可以繼續使用",
                   ui::bold(14, kRustRed), {0, 20});
        popup.text("確定要重新開始嗎？", ui::bold(14, kQuestionGrey), {0, -30});
    }
    // A no removes only the question, leaving the photo and both buttons for another try.
    addAnswers(
        popup, -60, [this, way, photo] { changeScene(way, photo); },
        [this] { talkLayer->removeChildByTag(kQuestionTag); });
}

void MoteSelectLayer::changeScene(WayOn way, int photo) {
    // way and photo are captured by value, so they still hold whenever conclude runs the deed.
    conclude([way, photo] {
        // The bride's photo and the way on are one deed.
        const GuardedWrite guard(Guard::Param);
        DB::setZukanList(photo, ZukanType::Photo);
        way == WayOn::AnotherCycle ? charm::beginAnotherCycle() : charm::restartNotoriety();
    });
}

}  // namespace vexhold
