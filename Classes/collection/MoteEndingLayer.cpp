/*
 * Configures the inherited credits roll for the charm ending, with its own music, slides, pink
 * lines and a king in costume 20, and adds a skip button on top. Both sound overrides play monster
 * sounds, and changeScene replaces the credits with the bride selection.
 */
#include "collection/MoteEndingLayer.h"

#include "collection/MoteSelectLayer.h"
#include "core/Common.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

std::vector<std::string> setEndingStr() {
    return {
        "大魔王的卑劣惡性在不斷的重複著",
        "最終惡名引起了大地的轟鳴",
        "(※還是壞男人有型吧？)",
        "",
        "背道而馳者，欺我者",
        "不會讓你們有任何希望可言",
        "(※恩？爺爺、去哪裡了？)",
        "",
        "為了將統治地域擴大",
        "招聘最優秀的部下",
        "發誓絕對盡忠於魔王",
        "(※可愛女孩子快到這裡來)",
        "",
        "壓倒性的魅力讓人們的感情",
        "從恐怖轉變成了崇拜",
        "(※都說不要愛上我啦？)",
        "",
        "世界漸漸變成了魔族的領域",
        "且無人反抗",
        "",
        "這個世界最後將會變得如何？",
        "恐怕只有魔王才會知道",
        "(※我現在是最帥男神 哈哈哈～！)",
    };
}

}  // namespace

MoteEndingLayer::MoteEndingLayer()
    : CreditsLayer({.music = "moteending.mp3",
                    .title = "mote10.png",
                    .slides = {"mote01.png", "mote03.png", "mote05.png", "mote07.png", "mote09.png"},
                    .lineColor = kCharmPink,
                    .king = {.costume = 20, .pressedPose = 3, .found = pref::king20, .words = "The End"}},
                   setEndingStr()) {
    // Placed from the right edge, so it keeps its distance of 50 whatever the window's width.
    ui::addButton(*this, ui::kSkip, [this] { pushSkipBtn(); },
                  {.at = {windowSize().width - 50, 100}, .z = 20});
}

// Leaves by the same changeScene that the base class is given, so skipping leads to the same place
// as that exit.
void MoteEndingLayer::pushSkipBtn() {
    Common::soundData(Sound::Select);
    changeScene();
}

void MoteEndingLayer::soundEffectA() {
    Common::monsSoundData(65);
}

void MoteEndingLayer::soundEffectB() {
    Common::monsSoundData(81);
}

void MoteEndingLayer::changeScene() {
    director().replaceScene(Scene::of<MoteSelectLayer>());
}

}  // namespace vexhold
