/*
 * Lays out a hero's card from one `EnemyKind` row, with offsets from the card's centre.
 * `heroValues` only formats its line, so the screen can choose the factor and place the text
 * itself.
 */
#include "core/ui/HeroCard.h"

#include <fmt/printf.h>

#include "core/Common.h"
#include "core/ui/Screen.h"

namespace vexhold::ui {

using namespace engine;

namespace {

/// A hero of speed 0 is not rooted to the spot, as a monster is.
std::string speedWord(int speed) {
    return speed == 0 ? "速度太快看不清楚" : Common::monsSpeedStr(speed);
}

}  // namespace

Popup heroCard(Node& backdrop, const EnemyKind& kind, float nameSize) {
    const Popup card = Popup::plain(Frame::B, backdrop, {.at = fromCentre(0, byHeight(0, 40))});
    Label& name = card.text(kind.name, bold(nameSize, kInk), {0, 116});
    // The badge is a child of the name, 20 left of its box, so it keeps its distance however long
    // the name is.
    name.add(Sprite::create(fmt::sprintf("type_badge%d.png", code(kind.type))),
             {.at = {-20, name.contentSize().height / 2}});
    card.picture(fmt::sprintf("enemy%02d_1.png", kind.enemyno), {0, 50});
    card.text(withLineBreaks(kind.comment), bold(16, kListGrey), {0, -30});
    card.text(fmt::sprintf("速度[%s]", speedWord(kind.speed)), bold(14, kInk), {0, -80});
    return card;
}

// With a factor of 3, 120 hit points read `HP[360]`; the row itself is unchanged.
std::string heroValues(const EnemyKind& kind, int factor) {
    return fmt::sprintf("HP[%d]　攻撃[%d]　防禦[%d]", factor * kind.hp, factor * kind.attack,
                        factor * kind.guard);
}

}  // namespace vexhold::ui
