#pragma once

/// The tags under which the castle screen finds its children. Floors, their selector, units and effects have
/// theirs in combat/.
namespace vexhold::CastleTag {

enum : int {
    ChartIcon = 70,
    Chart = 71,
    CharmPassBubble = 72,
    CharmPass = 73,
    LevelUp = 101,
    PictureSaved = 104,
    Settlement = 220,
    ShareOffer = Settlement,  ///< Only one of the two is shown on a visit.
    CostumePreview = 300,     ///< A child of the top floor.
    Advisor = 310,            ///< His words on a new costume, or his offer to join.
    KingDeath = 340,
    Dismissal = 350,
    Resume = 355,
    NoRoom = 360,
    Tutorial = 370,
    Pointer = 380,
    Quit = 390,
    Area = 398,
};

}  // namespace vexhold::CastleTag
