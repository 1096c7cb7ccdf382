#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexhold::server {

enum class ItemType { Monster = 1, Trap = 2 };

/// The most floors that a game can have bought.
constexpr int kMaxFloors = 5;

/// A monster or a trap on a floor of a castle.
struct CastleItem {
    int floor = 1;
    ItemType type = ItemType::Monster;
    int kind = 0;
    int hp = 0;
    std::string x;
    std::string y;
    int personality = 0;
};

using Castle = std::vector<CastleItem>;

/// Reads an uploaded layout: records that end in "&", of 7 fields a monster and 6 a trap, parted by "/".
Castle parseCastle(std::string_view layout);

/// The castle as a raider receives it: 9 fields an item, each after a comma.
std::string castleReply(int owner, const Castle& castle);

}  // namespace vexhold::server
