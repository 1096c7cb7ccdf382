#pragma once

#include "core/MasterRows.h"
#include "core/ui/Popup.h"

namespace vexhold::ui {

/// Puts a hero's card on a backdrop: name, attribute, picture, description and speed. The screen adds the
/// line of values and the close button.
Popup heroCard(engine::Node& backdrop, const EnemyKind& kind, float nameSize);

/// The line of hit points, attack and guard, each multiplied by `factor`.
std::string heroValues(const EnemyKind& kind, int factor = 1);

}  // namespace vexhold::ui
