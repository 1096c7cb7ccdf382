#pragma once

#include <string_view>

#include "engine/system/Host.h"

/// The names that the game and its hosts agree on.
namespace vexhold::activity {

inline constexpr std::string_view kClassName = "jp/brantek/Vexhold/Vexhold";

constexpr engine::host::Method method(std::string_view name, std::string_view signature) {
    return {kClassName, name, signature};
}

// A message box with one of these titles is a command to the host.
inline constexpr char kOpenPage[] = "notice_url";
inline constexpr char kSubmitScore[] = "update_score_flagitious";
inline constexpr char kShowLeaderboard[] = "flagitious_rank";

}  // namespace vexhold::activity
