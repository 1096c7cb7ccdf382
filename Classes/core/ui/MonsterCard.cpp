#include "core/ui/MonsterCard.h"

#include <fmt/printf.h>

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

    Sprite& photo = card.picture(fmt::sprintf("thumbnail_monster%03d.png", kind.monsterno), {-80, 124},
                                 kCardThumbnailTag);
    if (kind.attribute == Attribute::None) return;
    photo.add(Sprite::create(fmt::sprintf("type_badge%d.png", code(kind.attribute))),
              {.at = {16, photo.contentSize().height - 16}});
}

void addTraits(const Popup& card, const CardTraits& traits) {
    const auto bonus = [&card](std::optional<int> amount, Point at) {
        if (amount) card.text(fmt::sprintf("(%+d)", *amount), bold(16, kBlue), at);
    };
    bonus(traits.hp, {traits.bonusX, 52});
    bonus(traits.attack, {traits.bonusX, 2});
    bonus(traits.guard, {106, 2});

    card.text("性格：", regular(16, traits.captionColor), {-100, -130});
    card.text(Common::monsPersonalityStr(traits.personality),
              bold(16, kListGrey).boxed({200, 18}, Align::Left), {20, -130});
    card.text(Common::monsPersonalityDetail(traits.personality),
              bold(traits.smallPrint ? 12 : 14, kBlue).boxed({200, 16}, Align::Left), {-24, -150});
}

}  // namespace

void addRarityStars(const Popup& popup, int rare, float y) {
    for (int star = 1; star <= kStars; ++star) {
        popup.picture(star <= rare ? "rireki_star1.png" : "rireki_star2.png", {-50 + 18 * star, y});
    }
}

Popup monsterCard(Node& backdrop, const MonsterKind& kind, const CardLook& look) {
    const Popup card =
        Popup::plain("rireki.png", backdrop, {.at = fromCentre(0, byHeight(0, 40)), .tag = look.tag});
    const auto& traits = look.traits;
    addHeading(card, kind, look.nicknameCaptionX);
    card.text(std::to_string(kind.hp), bold(20, kRed), {-70, 52});
    card.text(Common::monsSpeedStr(traits ? traits->speed : kind.speed),
              bold(20, traits && traits->speedMarked ? kBlue : kRed), {70, 52});
    card.text(std::to_string(kind.attack), bold(20, kRed), {-70, 2});
    card.text(std::to_string(kind.guard), bold(20, kRed), {70, 2});
    card.text(withLineBreaks(kind.comment), regular(14, kListGrey), {0, traits ? -74 : -100});
    if (traits) addTraits(card, *traits);
    return card;
}

}  // namespace vexhold::ui
