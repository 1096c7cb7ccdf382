#pragma once

#include <string>

/// Counts the steps by which this process changes files: every write to one, rename and deletion, SQLite's
/// among them. Only these decide what a killed process leaves behind, so a kill before the nth stands for
/// every moment since the one before, and it can be repeated. In the same way one step that fails, as on a
/// full or broken disk, stands for every failure of the disk at that moment that the game may meet.
namespace vexhold::test::tripwire {

/// Starts counting, and sends the process SIGKILL in place of step number `fatalStep`, counted from 1; at 0
/// it only counts.
void arm(long fatalStep);
/// Starts counting, and counts apart the game's own steps: those on files outside `spared`, the folder of the
/// server that runs in the process. The game's step number `failingStep` alone fails, a write with ENOSPC and
/// a rename or a deletion with EIO, and every other goes through; at 0 none fails.
void armToFail(long failingStep, const std::string& spared);
long stepsTaken();
long ownStepsTaken();
/// The call and the file of the step that failed, such as "pwrite64 on app_data.db"; empty while none has.
std::string failedStep();

/// The writes to the files of one file system, by how they went.
struct Writes {
    long done = 0;
    long failed = 0;
    /// Those done right after one that failed.
    long landedAfterFailing = 0;
};
/// Counts from now on the writes to files on the file system that holds `path`, armed or not; without a
/// path, none.
void countWritesOn(const char* path);
Writes writesCounted();

}  // namespace vexhold::test::tripwire
