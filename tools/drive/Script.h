#pragma once

#include <ctime>
#include <functional>
#include <iosfwd>
#include <string>

namespace vexhold::drive {

class Driver;

using Answer = std::function<void(const std::string& line)>;

/// Carries out one command a line (see README.md); blank lines and lines that begin with # are skipped.
/// The first command that fails throws a `Failure` that names its line.
void runScript(Driver& driver, std::istream& script, const Answer& answer);

/// Reads a local time written "YYYY-MM-DD HH:MM:SS", or throws a `Failure`.
std::time_t parseLocalTime(const std::string& text);

}  // namespace vexhold::drive
