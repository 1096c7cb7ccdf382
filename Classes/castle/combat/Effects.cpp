/*
 * Hangs the visible side of a fight on nodes that the caller owns: particles, sprites and timed
 * actions. Nothing is remembered here except the cached cloud animation; whatever must be found
 * again later is found by its tag among the node's children. The particle effects on a unit all go
 * through `attach`, and `burst` and `guard` only add self-removal and a sound to it.
 */
#include "castle/combat/Effects.h"

#include "core/Common.h"
#include "core/ui/Cues.h"
#include "core/ui/Ui.h"

namespace vexhold::effects {

using namespace engine;

void preload() {
    for (const char* file :
         {"monster001.plist", "monster002.plist", "monster004.plist", "monster005.plist", "monster007.plist",
          "monster008.plist", "monster009.plist", "monster010.plist", "monster011.plist", "monster012.plist",
          "monster013.plist", "enemy003.plist",   "enemy005.plist",   "enemy006.plist",   "enemy007.plist",
          "Bom01.plist",      "Healing.plist",    "Healing2.plist",   "guard.plist",      "guard2.plist",
          "guard3.plist",     "guard4.plist"}) {
        ParticleSystem::create(file);
    }
}

ParticleSystem& attach(Node& unit, std::string_view file, int tag) {
    auto& particles = unit.add(ParticleSystem::create(file), {.at = unit.contentSize().centre(), .tag = tag});
    particles.setGrouped(true);
    return particles;
}

void burst(Node& unit, std::string_view file, int tag) {
    attach(unit, file, tag).setRemovesItself(true);
}

void showBind(Node& unit, int tag) {
    attach(unit, "monster008.plist", tag);
}

void guard(Node& unit, std::string_view file, int tag) {
    Common::battleSoundData(BattleSound::Guard);
    burst(unit, file, tag);
}

void raiseSoul(Node& unit, std::string_view picture) {
    const Size size = unit.contentSize();
    auto& soul = unit.add(Sprite::create(picture), {.at = {size.width / 2, size.height}});
    // The climb of 60 points and the fade run side by side for two seconds. Removal comes last, so
    // the unit keeps no invisible child.
    ui::showAfter(soul, 1, {act::spawn({act::moveBy(2, {0, 60}), act::fadeOut(2)}), act::removeSelf()});
}

void crumble(Node& unit) {
    unit.runAction(act::sequence({act::delay(0.6f), act::fadeOutTiles(2, 60, 60), act::removeSelf()}));
}

Action brawl() {
    // The animation is stored under its name on the first call and found there by later ones. Two
    // pictures of 0.5 seconds make the one-second turn.
    if (!pictures::findAnimation("battle")) {
        pictures::storeAnimation("battle", Animation::of({"battle1.png", "battle2.png"}, 0.5f));
    }
    return act::animate(pictures::findAnimation("battle"));
}

void addSoundWords(Node& cloud, Point centre, int firstWord) {
    const auto word = [&](int number, Point offset) -> Node& {
        return cloud.add(Sprite::create(fmt::format("sound{:02}.png", number)), {.at = centre + offset});
    };
    Node& late = word(firstWord, {20, 20});
    ui::showAfter(late, 1);
    // The word with the higher number is on screen first and hides after a second, just as the
    // other appears. With `firstWord` 3, sound04.png at the lower left gives way to sound03.png at
    // the upper right.
    word(firstWord + 1, {-20, -20}).runAction(act::sequence({act::delay(1), act::hide()}));
}

void showTicker(Node& screen, const std::string& text, Color band, int opacity) {
    // The text is a child of the band, so removing the old band takes its text along and the tag
    // stays unique.
    screen.removeChildByTag(kTickerTag);
    auto& bar = screen.add(ColorLayer::create(band, opacity, Size{320, 20}),
                           {.at = {0, windowSize().height - kTickerFoot}, .z = 20, .tag = kTickerTag});
    // Starts 10 points beyond the right edge of the 320-point band and travels 700 to the left, to
    // -370, where its 320-point box is wholly out of view. It is hidden while it jumps back, and a
    // round takes 21.1 seconds.
    bar.add(ui::label(text, ui::bold(14).boxed({320, 20}, Align::Left)),
            {.at = {330, 10}, .anchor = anchor::left, .tag = kTickerTextTag})
        .runAction(act::forever(act::sequence({act::delay(1), act::moveBy(20, {-700, 0}), act::hide(),
                                               act::moveBy(0.1f, {700, 0}), act::show()})));
}

}  // namespace vexhold::effects
