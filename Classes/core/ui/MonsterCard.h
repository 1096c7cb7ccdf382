#pragma once

#include <optional>

#include "core/MasterRows.h"
#include "core/ui/Popup.h"

namespace vexhold::ui {

/// What a personality adds to a card. The castle and the reveals print different amounts, so the screen
/// works them out.
struct CardTraits {
    Personality personality{};
    // Printed beside the kind's values; a negative one is a loss.
    std::optional<int> hp;
    std::optional<int> attack;
    std::optional<int> guard;
    int speed = 0;             ///< shown in place of the kind's
    bool speedMarked = false;  ///< in blue
    bool smallPrint = false;   ///< for a long description of the personality
    float bonusX = -34;        ///< of the hit-point and attack bonuses
    engine::Color captionColor{120, 120, 120};
};

struct CardLook {
    int tag = engine::kNoTag;
    /// None for the card of a kind, as the encyclopedia shows it.
    std::optional<CardTraits> traits;
    float nicknameCaptionX = -28;
    /// How far above the window's centre the card stands on a short screen, which keeps its close button
    /// clear of the bottom edge.
    float shortLift = 40;
};

inline constexpr int kCardThumbnailTag = 354;
/// Where every card has its close button, which the screen adds.
inline constexpr engine::Point kCardClosePlace{0, -200};
/// Where a card that can be shared has its share row, which the screen adds: between the values and the
/// description.
inline constexpr engine::Point kCardSharePlace{0, -34};

/// Where the notice of a saved picture stands over a card: on its heading, clear of its share row.
engine::Point cardNoticePlace(const Popup& card);

/// Five stars at that height, `rare` of them gold.
void addRarityStars(const Popup& popup, int rare, float y);

/// Puts a monster's résumé on a backdrop: picture, names, rarity, values, description and personality.
Popup monsterCard(engine::Node& backdrop, const MonsterKind& kind, const CardLook& look = {});

}  // namespace vexhold::ui
