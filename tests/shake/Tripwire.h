#pragma once

/// Counts the steps by which this process changes files: every write to one, rename and deletion, SQLite's
/// among them. Only these decide what a killed process leaves behind, so a kill before the nth stands for
/// every moment since the one before, and it can be repeated.
namespace vexhold::test::tripwire {

/// Starts counting, and sends the process SIGKILL in place of step number `fatalStep`, counted from 1; at 0
/// it only counts.
void arm(long fatalStep);
long stepsTaken();

}  // namespace vexhold::test::tripwire
