#pragma once

#include <optional>

/// What the shop's items do, and when they can be bought.
namespace vexhold::shop {

/// The numbers of the master data's items.
enum class Item {
    SecondFloor = 1,
    WiderFloors,
    KingRevival,
    MonsterRevival,
    TreasureRumour,
    Ticket,
    MonsterRoom,
    TrapRoom,
    KidnapRumour,
    ThirdFloor = 50,
    WidestFloors = 60,
};

/// How much a box grows with one purchase.
inline constexpr int kBoxStep = 5;

/// The item itself, or the successor that has taken its place on the shelf.
Item shownFor(Item listed);
bool isSoldOut(Item item);
/// Whether the player's notoriety is too low for it.
bool isLocked(Item item);
/// The present size of the box that the item enlarges, if it enlarges one.
std::optional<int> boxSize(Item item);

enum class Sale {
    Made,
    /// The gold is short, and nothing was taken.
    Short,
    /// It could not be saved: nothing was taken, and the failure's popup says so.
    Unsaved,
};

/// Takes the gold and gives the effect as one deed.
[[nodiscard]] Sale buy(Item item, int price, int quantity);

}  // namespace vexhold::shop
