#pragma once

#include <array>

/// What the charm story changes in the save. The story opens at the last notoriety level and runs in cycles:
/// each climbs the ten charm levels and ends in a wedding.
namespace vexhold::charm {

inline constexpr int kAdvisor = 99;
inline constexpr int kEnragedAdvisor = 98;

struct Bride {
    int photo;  ///< also the charm level under which the encyclopedia keeps it
    int monsterno;
    const char* caption;
};

inline constexpr std::array<Bride, 9> kBrides{{
    {1, 15, "女王陛下御用的胭脂銷售一空"},
    {2, 25, "8成的對話都是奉承妻子的"},
    {3, 27, "石像是妻子理想中丈夫的形象"},
    {4, 61, "處理城內所有的毛巾"},
    {5, 21, "儀式當然是在多功能洗手間"},
    {6, 38, "日常生活中的“冷宮”是這樣的"},
    {7, 78, "水陸兩地分居的生活開始了"},
    {8, 82, "魔界的化妝時代到來了！？"},
    {9, 81, "許願得到一個傾城傾國的妻子"},
}};

/// Starts the first cycle. The advisor walks out.
void begin();

// The two ways on after a wedding. Either may bring the enraged advisor as a wedding gift, once.

void beginAnotherCycle();
/// Ends the story and returns to notoriety level 1. Possessions and the encyclopedia stay.
void restartNotoriety();

}  // namespace vexhold::charm
