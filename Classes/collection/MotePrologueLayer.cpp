/*
 * Plays a scripted quarrel between king and advisor as a chain of scenes, from praise to
 * invitation. Each scene sets its lines with their delays, starts the figures' movements and
 * passes the following scene to nextAfter; the last offers a button instead, and that leads to
 * conclude. The scenes share the king and advisor figures and rely on where earlier ones left
 * them, so their order and offsets belong together.
 */
#include "collection/MotePrologueLayer.h"

#include "castle/combat/Effects.h"
#include "collection/CharmStory.h"
#include "core/Common.h"
#include "core/ui/Cues.h"
#include "core/ui/OutlinedLabel.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr int kSpeechMarkTag = 400;
constexpr const char* kFlames = "monster001.plist";
constexpr const char* kLightning = "monster002.plist";

}  // namespace

MotePrologueLayer::MotePrologueLayer() {
    // Read now, so that the scene does not stall when they strike.
    for (const char* file : {kFlames, kLightning}) ParticleSystem::create(file);
    addThroneRoom("kingchair.png");
    addDialogue();
    praise();
}

void MotePrologueLayer::praise() {
    speaker(Speaker::Advisor, 80);
    line(
        "魔王殿下！成功啦！\n"
        "我們終於將世界推入了恐怖與絕望的深淵！\n"
        "您已經成為了一個英明的指揮者\n"
        "爺爺高興的是老淚縱橫啊",
        60, 0.4f);
    speaker(Speaker::King, -28, 2.6f);
    line("••••••", -48, 2.6f);
    advisor->runAction(hops(1.6f, 4, 5));
    nextAfter(3, [this] { tantrum(); });
}

void MotePrologueLayer::tantrum() {
    speaker(Speaker::King, 80);
    line("為了更有魅力才這麼拼命努力、結果惡名值上升卻沒有增加我的魅力！", 60, 0.4f);
    line("爺爺撒謊！糊塗爺爺！", 10, 0.8f);
    speaker(Speaker::Advisor, -30, 2.6f);
    line("•••••", -50, 2.6f);
    // 0.8 + 1.6 + 0.8 seconds bring the king 120 to the left after 3.2, just when the fight cloud
    // is added to the advisor.
    king->runAction(act::sequence({hops(0.8f, 4, 3), act::delay(1.6f), act::moveBy(0.8f, {-120, 0})}));
    advisor->after(3.2f, [this] { addFightCloud(); });
    nextAfter(3, [this] { punishment(); });
}

// The cloud hangs on the advisor's node, so it leaves with that figure when punishment recasts
// him.
void MotePrologueLayer::addFightCloud() {
    Sprite& cloud =
        advisor->add(ui::flipBook("battle1.png", "battle2.png"),
                     {.at = {advisor->contentSize().width / 2, 10}, .anchor = {0.5, 0.2}, .z = 20});
    // Both loops last two seconds in opposite phase: one sound mark shows during the first second,
    // the other during the next, and so on.
    const Action on = act::sequence({act::show(), act::delay(1)});
    const Action off = act::sequence({act::hide(), act::delay(1)});
    const ui::Popup pen(cloud);
    pen.picture("sound10.png", {-30, 30}).runAction(act::forever(act::sequence({on, off})));
    pen.picture("sound11.png", {30, 30}).runAction(act::forever(act::sequence({off, on})));
}

void MotePrologueLayer::punishment() {
    speaker(Speaker::Advisor, 80);
    line("你想任性到什麼時候！！", 60, 1.2f);
    line("你還是沒有作為魔王的覺悟嗎！！！！", 20, 2.4f);
    speaker(Speaker::King, -30, 3.6f);
    line("嗚哇ーーーー！", -50, 3.6f);
    // Comes before the hops, because recasting swaps the node behind advisor and an action started
    // earlier would go with the old one.
    recastAdvisor(charm::kEnragedAdvisor);
    advisor->runAction(hops(1.6f, 4, 5));
    // Undoes the 120 to the left from tantrum.
    king->runAction(act::moveBy(0.2f, {120, 0}));
    // The two strikes share the delays of the advisor's two lines, 1.2 and 2.4 seconds.
    after(1.2f, [this] { jiParticle(kFlames, BattleSound::Fire); });
    after(2.4f, [this] { jiParticle(kLightning, BattleSound::Thunder); });
    nextAfter(4, [this] { walkOut(); });
}

void MotePrologueLayer::recastAdvisor(int monsterno) {
    advisor->removeFromParent();
    advisor = &addPartner(*this, monsterno);
}

void MotePrologueLayer::jiParticle(const char* file, BattleSound sound) {
    king->kingPanic();
    effects::burst(*king, file);
    Common::battleSoundData(sound);
}

void MotePrologueLayer::walkOut() {
    speaker(Speaker::Advisor, 80);
    line("魔王殿下，你真是太不爭氣了•••••我真不該這般溺愛你", 60, 1);
    line("為了魔族的未來，還是我當魔王好吧！", 20, 2);
    line("讓我的洗腦者，把你從魔王寶座上踢下來！", -20, 3);
    king->kingDead();
    const Size body = king->contentSize();
    const auto style = ui::bold(14, kRustRed).boxed({140, 34}, Align::Centre, VAlign::Bottom);
    // Hung on the king under a tag, by which resolution finds and removes it.
    king->add(make<ui::OutlinedLabel>("沒聽見•••\n↓", style, kWhite),
              {.at = {body.width / 2 + 20, body.height - 20}, .tag = kSpeechMarkTag});
    recastAdvisor(charm::kAdvisor);
    advisor->runAction(act::sequence({hops(1.6f, 4, 5), act::delay(2.4f), advisorLeaves(1, 120)}));
    nextAfter(4, [this] { resolution(); });
}

void MotePrologueLayer::resolution() {
    speaker(Speaker::King, 80);
    line("啊～好痛痛痛•••爺爺也太不近人情！、算啦，反正我是不死之身，哼", 60, 1);
    line("從現在開始比惡名值更重要的是魅力值的提升啦", 20, 2, kDaydreamPink);
    line("看我打敗敵人的威風樣子，不知道有多少女孩子會愛上我！", -20, 3);
    king->removeChildByTag(kSpeechMarkTag);
    king->kingMove(1);
    king->runAction(act::sequence({act::moveBy(0.4f, {-60, 0}), hops(0.6f, 4, 3)}));
    after(3, [this] { king->kingMove(3); });
    nextAfter(4, [this] { invitation(); });
}

void MotePrologueLayer::invitation() {
    speaker(Speaker::King, 80);
    line("(恩？爺爺，去哪兒了呢？)", 60, 1, {120, 120, 120});
    king->kingMove(2);
    MenuItem& start = ui::Popup(*talkPanel)
                          .button(
                              ui::Face{"button_motestart.png"}.grown(), {0, -20}, [this] { changeScene(); },
                              kPopupExtraPriority);
    ui::showAfter(start, 2);
}

void MotePrologueLayer::changeScene() {
    // charm::begin is handed over uncalled, so conclude decides when it runs.
    conclude(charm::begin);
}

}  // namespace vexhold
