/*
 * Shows the worn costume on a curtained stage and lets arrows or a horizontal swipe change it,
 * with level, experience and battle counts beneath. Both inputs meet in beginChange, which closes
 * the curtains, notes the direction and schedules changeKing; that one picks the new costume,
 * stores it and opens them again. The stage has to exist before showKing or drawCurtains runs,
 * since both work on nodes that addStage creates.
 */
#include "collection/KingEditLayer.h"

#include <fmt/printf.h>

#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/King.h"
#include "core/Pref.h"
#include "core/Saturate.h"
#include "core/TopLevels.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kKingTag = 30;
constexpr float kCurtainOpen = 0.4f;
constexpr float kCurtainClosed = 1;
// Horizontal travel a touch must exceed to count as a swipe, so exactly 100 still changes nothing.
constexpr int kLongestNonSwipe = 100;

// Below the top notoriety level, the next level's threshold is compared with the total experience.
// Beyond that, charm thresholds count from motestart: with next 500, start 2000 and exp 2100, 500
// + 2000 - 2100 leaves 400. Without charm mode, or at the top charm level, the result is 0.
int expToNextLevel() {
    const int exp = pref::exp.get();
    if (const int level = pref::flagitious.get(); level < kTopFlagitious) {
        // 0LL makes the sum 64 bits wide, so it cannot overflow before saturate brings it back to
        // int.
        return saturate(0LL + DB::getFlagitiousData(level + 1).exp - exp);
    }
    if (pref::isMode.get() == 0 || pref::motelevel.get() >= kTopMoteLevel) return 0;
    const int next = DB::getMoteData(pref::motelevel.get() + 1).exp;
    const int start = pref::motestart.get();
    const int missing = saturate(0LL + next + start - exp);
    fmt::printf("diffexp=%d nextmoteexp=%d  exp=%d   motestart=%d \n", missing, next, exp, start);
    return missing;
}

Ref<MenuItem> triangle(bool pointsRight, ui::Handler handler) {
    auto item = ui::button(ui::Face{"sankaku.png"}.shifted(), std::move(handler));
    for (Node* look : {item->normalLook(), item->pressedLook()})
        static_cast<Sprite*>(look)->setFlipX(pointsRight);
    return item;
}

}  // namespace

KingEditLayer::KingEditLayer() : costumes(DB::getKingList()) {
    // If no owned costume matches the stored number, index keeps its initial 0; if several do, the
    // last one wins.
    for (int i = 0; i < std::ssize(costumes); ++i) {
        if (costumes[i].kingno == pref::kingno.get()) index = i;
    }
    ui::addBackground(*this);
    ui::addBars(*this, Route::Wardrobe);
    addStage();
    addStanding();
    setTouchEnabled(true);
}

void KingEditLayer::addStage() {
    stage = &add(Sprite::create("curtainstage.png"), {.at = ui::fromCentre(0, 50)});
    const Size size = stage->contentSize();
    ui::addRow(
        *stage,
        {triangle(false, [this] { pushSankakuBtn(Direction::Previous); }),
         triangle(true, [this] { pushSankakuBtn(Direction::Next); })},
        // In front of the curtains, which hide them while they are closed, as the arrows still work then.
        {.at = {size.width / 2, size.height + ui::byHeight(100, 60)}, .z = 40, .padding = 60});
    showKing(pref::kingno.get());

    Node& rail =
        stage->add(Sprite::create("curtainrail.png"), {.at = size.centre() + Point{0, 180}, .z = 20});
    const auto [width, height] = rail.contentSize();
    // Each curtain is anchored at its outer top corner, so drawCurtains, which changes only the x
    // scale, pulls them towards the middle or away from it.
    curtains = {&rail.add(Sprite::create("curtain.png"), {.at = {0, height}, .anchor = anchor::topLeft}),
                &rail.add(Sprite::create("curtain.png"), {.at = {width, height}, .anchor = {1, 1}})};
    drawCurtains(kCurtainOpen);
}

void KingEditLayer::addStanding() {
    const bool charm = pref::isMode.get() != 0;
    const auto write = [this](std::string words, const ui::TextStyle& style, float x, float y) {
        add(ui::label(std::move(words), style.anchored(anchor::left)), {.at = {x, windowCentre().y + y}});
    };
    if (ui::isTall()) {
        write((charm ? pref::motesname : pref::subname).get(), ui::bold(14, kInk), 30, 6);
        write(fmt::sprintf("魔王%s", pref::uname.get()), ui::bold(16, kInk), 30, -16);
    }

    const float lift = ui::byHeight(0, 50);
    const auto row = [&](const char* caption, std::string value, float y) {
        write(caption, ui::regular(14, kInk), 30, y + lift);
        write(std::move(value), ui::bold(14, kInk), 90, y + lift);
    };
    row(charm ? "魅力值Lv" : "惡名Lv", std::to_string((charm ? pref::motelevel : pref::flagitious).get()),
        -44);
    row("惡名值", fmt::sprintf("%dex", pref::exp.get()), -74);
    row("挑戰對手", fmt::sprintf("%d勝%d負", pref::battlelosecnt.get(), pref::battlewincnt.get()), -104);
    add(ui::label(fmt::sprintf("(還有 %dex)", expToNextLevel()),
                  ui::bold(14, kAlertRed).anchored(anchor::right)),
        {.at = ui::fromCentre(110, -74 + lift)});

    ui::addButton(*this, ui::Face{"titlebar17_1.png", "titlebar17_2.png"}.shifted(), [this] { pushBtn(); },
                  {.at = ui::fromCentre(0, -140 + lift)});
}

void KingEditLayer::showKing(int kingno) {
    // The old figure goes first, so that one king at a time carries the tag.
    stage->removeChildByTag(kKingTag);
    stage->addChild(King::create(kingno), {.at = stage->contentSize().centre() + Point{0, 10},
                                           .anchor = anchor::bottom,
                                           .z = 10,
                                           .tag = kKingTag});
}

void KingEditLayer::drawCurtains(float width) {
    for (Node* curtain : curtains) curtain->setScaleX(width);
}

void KingEditLayer::pushSankakuBtn(Direction towards) {
    Common::soundData(Sound::Select);
    beginChange(towards);
}

void KingEditLayer::onTouchEnded(const Touch& touch) {
    const int way = static_cast<int>(touch.location.x - touch.start.x);
    // While a change is pending further swipes are dropped, so they cannot turn its direction
    // round.
    if (std::abs(way) <= kLongestNonSwipe || isScheduled(&KingEditLayer::changeKing)) return;
    beginChange(way > 0 ? Direction::Next : Direction::Previous);
}

void KingEditLayer::beginChange(Direction towards) {
    Common::soundData(Sound::Curtain);
    drawCurtains(kCurtainClosed);
    direction = towards;
    scheduleOnce(&KingEditLayer::changeKing, 0.8f);
}

void KingEditLayer::changeKing() {
    if (const int count = static_cast<int>(costumes.size()); count > 0) {
        // Adding count keeps the left side of % from going negative: with five costumes, Previous
        // from 0 gives (0 - 1 + 5) % 5 = 4, and Next from 4 gives (4 + 1 + 5) % 5 = 0.
        index = (index + code(direction) + count) % count;
        showKing(costumes[index].kingno);
        // Declared before the write and alive until the block ends, so the new number is stored
        // under the guard.
        GuardedWrite guard(Guard::UserInfo);
        pref::kingno.set(costumes[index].kingno);
    }
    drawCurtains(kCurtainOpen);
    Common::soundData(Sound::Curtain);
}

void KingEditLayer::pushBtn() {
    Common::soundData(Sound::Select);
    nav::toActionHistory();
}

}  // namespace vexhold
