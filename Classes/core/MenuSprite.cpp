/*
 * Builds a row of six buttons and finds each one again by a tag made from its route. A press goes
 * to the menu router at once, unless `inBattle` is set; then a dialog asks first and its answer
 * arrives in `pushBattleOKBtn` or `pushBattleNGBtn`. Both of these take the dialog away by its
 * tag.
 */
#include "core/MenuSprite.h"

#include <fmt/printf.h>

#include "core/Codes.h"
#include "core/Common.h"
#include "core/QuitBattleDialog.h"
#include "core/ui/Ui.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr const char* kBackground = "menu_bg.png";
constexpr int kMenuTag = 110;
constexpr int kButtonTagBase = 100;
constexpr Route kButtons[] = {Route::Wardrobe, Route::Encyclopedia, Route::Lottery,
                              Route::Shop,     Route::Attack,       Route::Settings};

enum class Look { Lit = 1, Usual };

// `Route::Lottery` is 3, so its icon is "menu_button4_1.png" when lit and "menu_button4_2.png"
// otherwise.
std::string icon(Route target, Look look) {
    // Icon 1 is the castle's, on the status bar.
    return fmt::sprintf("menu_button%d_%d.png", code(target) + 1, code(look));
}

}  // namespace

MenuSprite::MenuSprite() : Sprite(kBackground) {
    ui::Buttons buttons;
    for (Route target : kButtons) {
        buttons.push_back(ui::button(
            ui::Face{icon(target, Look::Usual)}.shifted(), [this, target] { pushMenuBtn(target); },
            kButtonTagBase + code(target)));
    }
    ui::addRow(*this, buttons, {.at = contentSize().centre() + Point{0, 18}, .tag = kMenuTag, .padding = 6});
}

Ref<MenuSprite> MenuSprite::create() {
    // The picture is checked before construction because the constructor already places the row by
    // the picture's size.
    return pictures::exists(kBackground) ? make<MenuSprite>() : nullptr;
}

MenuItem* MenuSprite::buttonOf(Route target) const {
    // The buttons are children of the row, not of the bar, hence two steps. `Route::Castle` asks
    // for tag 200, which no button has.
    return child(kMenuTag)->child<MenuItem>(kButtonTagBase + code(target));
}

void MenuSprite::setActiveBtn(Route target) {
    if (MenuItem* item = buttonOf(target)) ui::setFace(*item, {icon(target, Look::Lit)});
}

void MenuSprite::setGreyBtn() {
    for (Route target : kButtons) {
        // No null test is needed, since the targets come from the list that the constructor built
        // the buttons from.
        ui::setFace(*buttonOf(target), {icon(target, Look::Usual)});
        ui::dim(*buttonOf(target));
    }
}

void MenuSprite::pushMenuBtn(Route target) {
    if (inBattle) {
        askToQuitBattle(
            *this, windowCentre(), [this, target] { pushBattleOKBtn(target); },
            [this] { pushBattleNGBtn(); });
        return;
    }
    Common::soundData(Sound::Select);
    nav::toRouter(target);
}

void MenuSprite::pushBattleOKBtn(Route target) {
    Common::soundData(Sound::Select);
    removeChildByTag(kQuitDialogTag);
    // `target` was passed by value, so it outlives the dialog whose callback held it.
    nav::toRouter(target);
}

void MenuSprite::pushBattleNGBtn() {
    Common::soundData(Sound::Back);
    removeChildByTag(kQuitDialogTag);
}

}  // namespace vexhold
