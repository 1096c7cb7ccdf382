#pragma once

#include <set>
#include <string>
#include <vector>

namespace vexhold::test {

/// What is wrong with the layout of the scene on stage, one sentence a fault, read from the node tree:
/// - a button, card or bar covered at its centre by something drawn above it that is neither a part of it
///   nor a popup in front of it, or whose touch another layer takes;
/// - a label that runs out of the frame, bar or button holding it, or out of the window;
/// - a popup whose frame or buttons run onto the status bar or the menu bar while those take touches.
std::vector<std::string> layoutFaults();

/// The faults one a line, for a failure message.
std::string listOf(const std::set<std::string>& faults);

}  // namespace vexhold::test
