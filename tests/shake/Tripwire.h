#pragma once

/// Counts the steps by which this process changes files: every write to one, rename and deletion, SQLite's
/// among them. Only these decide what a killed process leaves behind, so a kill before the nth stands for
/// every moment since the one before, and it can be repeated.
namespace vexhold::test::tripwire {

/// Starts counting, and sends the process SIGKILL in place of step number `fatalStep`, counted from 1; at 0
/// it only counts.
void arm(long fatalStep);
long stepsTaken();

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
