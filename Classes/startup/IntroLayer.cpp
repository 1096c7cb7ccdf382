/*
 * Builds the whole prologue in the constructor: a black stage with the picture, the scrolling
 * lines and a skip button. Timers do the rest, leading either straight on to the title or first to
 * the hidden king. The skip button, the timer and the king's award all leave through
 * `changeScene`.
 */
#include "startup/IntroLayer.h"

#include "core/Common.h"
#include "core/ui/Cues.h"
#include "core/ui/HiddenKing.h"
#include "core/ui/Sheets.h"
#include "core/ui/Ui.h"
#include "engine/system/Audio.h"
#include "startup/StartMenu.h"
#include "startup/migration/Import.h"

namespace vexhold {

using namespace engine;

namespace {

// `kingTweetView` finds the king again by this tag.
constexpr int kKingTag = 10;
constexpr ui::HiddenKing::Role kKing{
    .costume = 15, .pressedPose = 4, .found = pref::king15, .words = "被發現了～"};

// A line in brackets is an aside.
constexpr std::string_view kPrologue[] = {
    "邪惡大魔王降臨的時代",
    "世界被恐怖和絕望所包圍",
    "(※那個時候世界即將毀滅…)",
    "\n",
    "就在這時，一個勇者出現了",
    "他單槍匹馬向魔王宣戰",
    "(※勇者雖有一人但同伴卻有100人之多)",
    "\n",
    "激烈的戰鬥之後，大魔王落敗",
    "世界迎來了和平",
    "(※勇者變的很受女孩子歡迎)",
    "\n",
    "和平的日子持續了100年",
    "魔族暗中湧動",
    "集結魔族子孫隨時準備復興",
    "(※是時候去消滅人類了？)",
    "\n",
    "再次讓邪惡充滿人間",
    "再次讓世間感受到絕望的無助",
    "(※因為魔王也要變成有魅力的男人)",
    "\n",
    "此後，人類目睹了",
    "魔族犯下的種種惡行",
    "(※接下來進入主題♪)",
    "\n",
};

// Each entry starts 1.6 seconds after the one before, and a "\n" takes a turn too, which leaves
// the gap between verses. The last of the 25 starts at 24 * 1.6 = 38.4 seconds, so a longer
// prologue also needs later timers in the constructor.
void setIntroStr(Node& stage) {
    float delay = 0;
    for (std::string_view words : kPrologue) {
        Node& line = ui::addNarration(stage, std::string(words), kWhite, 20);
        // The line's own height is added to the distance, so that a taller line travels further.
        ui::crawl(line, delay, ui::byHeight(400, 300) + line.contentSize().height, 20, 5);
        delay += 1.6f;
    }
}

}  // namespace

IntroLayer::IntroLayer() {
    // Comes first, so that the checks of `pref::uid` and `pref::king15` below see the save as this
    // call leaves it.
    migration::finishInterruptedImport();
    sheets::load({"bg", "bg_title", "parts1", "parts2", "parts3", "parts5", "king1"});
    for (const char* track : {"1516.mp3", "game_image25.mp3"}) audio::preloadMusic(track);
    for (const char* effect : {"cursor7.mp3", "revival.mp3"}) audio::preloadEffect(effect);

    auto& stage = add(ColorLayer::create(kBlack));
    ui::loom(stage.add(Sprite::create("opening.png"), {.at = windowCentre()}));
    setIntroStr(stage);
    ui::addButton(stage, ui::kSkip, [this] { changeScene(); },
                  {.at = {windowSize().width - 50, 50}, .z = 30});

    // The king appears only to a player who has a number and has not found him yet.
    if (pref::uid.get() == 0 || pref::king15.get()) {
        scheduleOnce(&IntroLayer::changeScene, 62);
    } else {
        scheduleOnce(&IntroLayer::kingGetView, 60);
    }
}

void IntroLayer::onEnterFinished() {
    StartMenu::playOpeningMusic("1516.mp3");
}

void IntroLayer::onExit() {
    audio::stopMusic();
}

void IntroLayer::kingGetView() {
    add(make<ui::HiddenKing>(kKing, [this] { kingTweetView(); }),
        {.at = Point{windowCentre().x, -20}, .tag = kKingTag})
        .rise(60);
}

void IntroLayer::kingTweetView() {
    child<ui::HiddenKing>(kKingTag)->award();
    // On this path the constructor has scheduled no change of scene, so it is done here, two
    // seconds after the award.
    after(2, [this] { changeScene(); });
}

void IntroLayer::changeScene() {
    Common::soundData(Sound::Select);
    director().replaceScene(StartMenu::scene());
}

}  // namespace vexhold
