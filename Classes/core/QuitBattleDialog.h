#pragma once

#include "core/ui/Widgets.h"

namespace vexhold {

inline constexpr int kQuitDialogTag = 200;

/// The question that either bar asks, on itself, before it abandons a raid.
void askToQuitBattle(engine::Node& bar, engine::Point at, ui::Handler yes, ui::Handler no);

}  // namespace vexhold
