/*
 * Feeds the inherited credits roll with the data of one ending: music, pictures, text lines and a
 * king in costume 11. The constructor hands all of it to CreditsLayer, and the three overrides add
 * two battle sounds and the way out to the hub.
 */
#include "collection/EndingLayer.h"

#include "core/Common.h"
#include "core/ui/Cues.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

// Builds the list anew at each call because its fifth line ends in the player's name, which is
// read from pref::uname at that moment.
std::vector<std::string> setEndingStr() {
    return {
        "世界再次被絕望所包圍",
        "人間迎來了史上最暗黑的時代",
        "(※今後將如何是好♪)",
        "",
        "啊，魔王" + pref::uname.get(),
        "作為一個新的君王降臨",
        "(※你是最強者哦！)",
        "",
        "這是一場長期的戰爭…",
        "斑斑劣跡堆積直到現在",
        "(※抓住電車扶手做垂直練習)",
        "(※木魚獨奏會)",
        "",
        "不要以為都是快樂的事情",
        "其實也有接連不斷的痛苦…",
        "(※魔王是即死的喲 笑)",
        "",
        "如果有相聚那麼也一定會有分別",
        "(※因為那個傢伙實在太弱了)",
        "",
        "在心裡祭奠著過往離去的伙伴（部下）",
        "魔王今天也仍舊乾著壞事日復一日",
        "(※並繼續保持著魅力風光無限)",
    };
}

}  // namespace

EndingLayer::EndingLayer()
    : CreditsLayer(
          {.music = "1516.mp3",
           .title = "akuji100.png",
           .slides = {"akuji014.png", "akuji039.png", "akuji060.png", "akuji067.png", "akuji096.png"},
           .lineColor = kWhite,
           .king = {.costume = 11, .pressedPose = 3, .found = pref::king11, .words = "Thank You!!"}},
          setEndingStr()) {
    ui::loom(titlePicture());
}

void EndingLayer::soundEffectA() {
    Common::battleSoundData(BattleSound::Wind);
}

void EndingLayer::soundEffectB() {
    Common::battleSoundData(BattleSound::Thunder);
}

void EndingLayer::changeScene() {
    nav::toHub();
}

}  // namespace vexhold
