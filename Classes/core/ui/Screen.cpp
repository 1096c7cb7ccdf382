/*
 * Places the furniture that screens share, reading the window's size anew at each call. A screen
 * adds the background and then the bars, whose references come back in a Bars so that it can grey
 * them later.
 */
#include "core/ui/Screen.h"

#include "core/Common.h"
#include "core/InterfaceJNI.h"
#include "core/MenuSprite.h"
#include "core/ModalLayer.h"
#include "core/Pref.h"
#include "core/StatusSprite.h"
#include "engine/Director.h"
#include "engine/system/Audio.h"

namespace vexhold::ui {

using namespace engine;

bool isTall() {
    // Any other height counts as short, so byHeight then gives its second value.
    return windowSize().height == 568;
}

Point fromCentre(double x, double y) {
    return windowCentre() + Point{x, y};
}

Point backButtonPlace() {
    return {40, windowSize().height - 90};
}

Sprite& addBackground(Node& screen) {
    return screen.add(Sprite::create(framePicture(Frame::Background)), {.at = windowCentre()});
}

void Bars::enterBattle() const {
    status.setGreyBtn();
    menu.setGreyBtn();
    status.inBattle = true;
    menu.inBattle = true;
}

Bars addBars(Node& screen, Route active) {
    const Size window = windowSize();
    const Bars bars{
        screen.add(make<StatusSprite>(),
                   {.at = Point{window.width / 2, window.height}, .anchor = anchor::top, .z = 20}),
        screen.add(make<MenuSprite>(),
                   {.at = Point{window.width / 2, 0}, .anchor = anchor::bottom, .z = 21})};
    bars.menu.setActiveBtn(active);
    // The menu bar is told of every route, the status bar only of the castle.
    if (active == Route::Castle) bars.status.setActiveBtn();
    return bars;
}

void playMusic(std::string_view track) {
    audio::playMusic(track);
    // The pause comes second because it needs a started track to act on.
    if (!pref::isSound.get()) Common::soundBGMpause();
}

void openPage(WebPage page) {
    InterfaceJNI::openPage(Settings::shared().page(page));
}

}  // namespace vexhold::ui
