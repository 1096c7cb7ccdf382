#pragma once

#include <set>
#include <string>
#include <vector>

namespace vexhold::test {

/// What is wrong with the layout of the scene on stage, one sentence a fault, read from the node tree:
/// - a button, card or bar that is covered at its centre by something drawn above it that is neither a part
///   of it, nor a popup in front of it, nor the face of a hit area drawn by what holds it; whose touch
///   another layer takes; that shows nothing, unless it is a hit area; or that lies on a text, another such
///   thing, a popup that it is not part of or the band of a ticker;
/// - a button outside popups that runs out of the window, unless a scroll view holds it there or it is
///   parked out of sight with the page or the strip that it is on;
/// - a label that runs out of the frame, bar or button holding it, even while it moves or blinks, or out of
///   the window where it comes to rest;
/// - a popup whose frame runs out of the window, or a button of it that does or that stands off its frame;
///   a card's close button hangs under it at the top of the menu bar;
/// - a popup whose frame or buttons run onto the status bar or the menu bar while those take touches.
/// Each sentence names the pictures or texts and their boxes, as x, y, width and height in points.
std::vector<std::string> layoutFaults();

/// What is wrong with where the monsters, heroes and traps on stage stand, one sentence a fault: a piece that
/// something drawn above its floor covers, such as a bar or a strip, or that stands over a king's face. Ask
/// it before anything has moved, while every piece stands where the screen put it.
std::vector<std::string> placementFaults();

/// The faults one a line, for a failure message.
std::string listOf(const std::set<std::string>& faults);

}  // namespace vexhold::test
