#pragma once

#include <array>
#include <string_view>

namespace vexhold {

/// A pack of gold that the store sells. The store knows it by its product id and reports it by its key.
struct GoldPack {
    std::string_view key;
    std::string_view productId;
    int gold;
};

inline constexpr std::array<GoldPack, 4> kGoldPacks{{
    {"g2000", "vexhold.g2000", 2000},
    {"g12000", "vexhold.g12000", 12000},
    {"g60000", "vexhold.g60000", 60000},
    {"g200000", "vexhold.g200000", 200000},
}};

/// What a purchase is worth when the store reports a key that names no pack.
inline constexpr int kGoldOfUnknownPack = 10;

/// Null for a key that names no pack.
constexpr const GoldPack* findGoldPack(std::string_view key) {
    for (const GoldPack& pack : kGoldPacks) {
        if (pack.key == key) return &pack;
    }
    return nullptr;
}

}  // namespace vexhold
