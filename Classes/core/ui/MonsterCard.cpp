#include "core/ui/MonsterCard.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/Common.h"
#include "core/ui/Screen.h"

namespace vexhold::ui {

using namespace engine;

namespace {

constexpr int kStars = 5;

void addHeading(const Popup& card, const MonsterKind& kind, float nicknameCaptionX) {
    const TextStyle name = bold(16, kListGrey).boxed({200, 20}, Align::Left).anchored(anchor::left);
    card.text(kind.name, name, {-5, 120});
    card.text("綽號", regular(14, {120, 120, 120}), {nicknameCaptionX, 96});
    card.text(kind.rname, name, {10, 96});
    card.text(std::to_string(kind.flagitious), bold(16, kListGrey), {105, 144});
    addRarityStars(card, kind.rare, 144);

    // The tag lets a screen find the portrait again on the finished card.
    Sprite& photo = card.picture(fmt::sprintf("thumbnail_monster%03d.png", kind.monsterno), {-80, 124},
                                 kCardThumbnailTag);
    if (kind.attribute == Attribute::None) return;
    photo.add(Sprite::create(fmt::sprintf("type_badge%d.png", code(kind.attribute))),
              {.at = {16, photo.contentSize().height - 16}});
}

/// A value on the card, and its bonus on the same line at `bonusX`.
void addValue(const Popup& card, int value, Point at, std::optional<int> bonus, float bonusX) {
    const Label& number = card.text(std::to_string(value), bold(20, kRed), at);
    // A missing bonus prints nothing, whereas a bonus of 0 prints `(+0)`.
    if (!bonus) return;
    const auto words = label(fmt::sprintf("(%+d)", *bonus), bold(16, kBlue));
    // Three digits would run into each other.
    const float clearX = at.x + (number.contentSize().width + words->contentSize().width) / 2;
    card.add(words, {std::max(bonusX, clearX), at.y});
}

void addPersonality(const Popup& card, const CardTraits& traits) {
    card.text("性格：", regular(16, traits.captionColor), {-100, -130});
    card.text(Common::monsPersonalityStr(traits.personality),
              bold(16, kListGrey).boxed({200, 18}, Align::Left), {20, -130});
    card.text(Common::monsPersonalityDetail(traits.personality),
              bold(traits.smallPrint ? 12 : 14, kBlue).boxed({208, 16}, Align::Left), {-20, -150});
}

}  // namespace

// The stars stand 18 apart, from x -32 to 40. A `rare` of 3 gives three of the first picture and
// two of the second; 0 or less gives none of the first, and more than 5 still gives five.
void addRarityStars(const Popup& popup, int rare, float y) {
    for (int star = 1; star <= kStars; ++star) {
        popup.picture(star <= rare ? "rireki_star1.png" : "rireki_star2.png", {-50 + 18 * star, y});
    }
}

Point cardNoticePlace(const Popup& card) {
    constexpr float kAboveTheRow = 122;
    // That is 88 above the card's centre, in the coordinates of the card's parent, so the notice
    // belongs beside the card and not on it.
    return card.node().position() + Point{0, kCardSharePlace.y + kAboveTheRow};
}

Popup monsterCard(Node& backdrop, const MonsterKind& kind, const CardLook& look) {
    const Popup card = Popup::plain("rireki.png", backdrop,
                                    {.at = fromCentre(0, byHeight(0, look.shortLift)), .tag = look.tag});
    const CardTraits traits = look.traits.value_or(CardTraits{.speed = kind.speed});
    addHeading(card, kind, look.nicknameCaptionX);
    addValue(card, kind.hp, {-70, 52}, traits.hp, traits.bonusX);
    card.text(Common::monsSpeedStr(traits.speed), bold(20, traits.speedMarked ? kBlue : kRed), {70, 52});
    addValue(card, kind.attack, {-70, 2}, traits.attack, traits.bonusX);
    addValue(card, kind.guard, {70, 2}, traits.guard, 106);
    // With a personality the description moves up from -100 to -74, leaving room for the lines at
    // -130 and -150.
    card.text(withLineBreaks(kind.comment), regular(14, kListGrey), {0, look.traits ? -74 : -100});
    if (look.traits) addPersonality(card, traits);
    return card;
}

}  // namespace vexhold::ui
