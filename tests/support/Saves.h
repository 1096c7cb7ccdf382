#pragma once

#include <string>

/// Prepared saves: a new player's, brought to a later point of the game without playing up to it.
namespace vexhold::test {

enum class Progress {
    /// Level 4: three monsters on one floor, and most of the advisor's lessons still to come.
    Early,
    /// Level 45: two floors, traps, soldiers, hammers and some raids behind it.
    Middle,
    /// Level 100, in the second cycle of the charm story: three full floors, nearly full boxes, every entry
    /// of the encyclopedia, every costume, and a full history and list of notices.
    Complete,
};

/// Call it once, after `Journey::begin` or a played registration. The server hears of it at the next
/// synchronisation.
void prepareSave(Progress progress);

/// Adds to the history an attack that can be avenged.
void rememberAttackBy(const std::string& name);

}  // namespace vexhold::test
