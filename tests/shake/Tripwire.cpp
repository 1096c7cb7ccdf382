#include "shake/Tripwire.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {

/// Below 0 while the wire is not armed.
std::atomic<long> taken = -1;
std::atomic<long> fatal = 0;
/// Below 0 while the wire counts no steps of the game's own.
std::atomic<long> ownTaken = -1;
std::atomic<long> failing = 0;
/// The spared folder as it was given, and with its links followed, as the files' paths are told.
std::string spared;
std::string sparedResolved;
/// Written by the one call that fails, on whichever thread.
std::array<char, 512> failedCall{};
std::atomic<bool> hasFailed = false;

bool isWithin(std::string_view path, std::string_view folder) {
    return !folder.empty() && path.starts_with(folder) && path.size() > folder.size() &&
           path[folder.size()] == '/';
}

/// The file system whose writes are counted, while `counting`.
std::atomic<bool> counting = false;
std::atomic<dev_t> countedOn = 0;
std::atomic<long> done = 0;
std::atomic<long> failed = 0;
std::atomic<long> landedAfterFailing = 0;
std::atomic<bool> lastFailed = false;

bool isFile(int file, struct stat& status) {
    return file > STDERR_FILENO && fstat(file, &status) == 0 && S_ISREG(status.st_mode);
}

/// Counts a write to the counted file system by how it went, and gives its result, errno and all.
ssize_t counted(int file, ssize_t result) {
    struct stat status {};
    const int error = errno;
    if (counting && isFile(file, status) && status.st_dev == countedOn) {
        ++(result < 0 ? failed : done);
        if (result >= 0 && lastFailed) ++landedAfterFailing;
        lastFailed = result < 0;
    }
    errno = error;
    return result;
}

/// Takes a step on the file at `path`, and says whether it is to fail.
bool takeStep(const char* call, const char* path) {
    if (taken < 0) return false;
    if (++taken == fatal) std::raise(SIGKILL);
    if (ownTaken < 0 || isWithin(path, spared) || isWithin(path, sparedResolved)) return false;
    if (++ownTaken != failing) return false;
    std::snprintf(failedCall.data(), failedCall.size(), "%s on %s", call, path);
    hasFailed = true;
    return true;
}

/// The same for a write to an open file, of which only regular ones count.
bool takeStepOn(const char* call, int file) {
    struct stat status {};
    if (taken < 0 || !isFile(file, status)) return false;
    std::array<char, 512> path{};
    if (ownTaken >= 0) {
        std::array<char, 32> link{};
        std::snprintf(link.data(), link.size(), "/proc/self/fd/%d", file);
        if (readlink(link.data(), path.data(), path.size() - 1) < 0) path = {};
    }
    return takeStep(call, path.data());
}

template <class Function>
Function* inLibrary(Function&, const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// What a failed call gives back.
int failWith(int error) {
    errno = error;
    return -1;
}

}  // namespace

// A program's own definitions come before the C library's, also for the libraries that it loads.
extern "C" {

[[gnu::visibility("default")]] ssize_t write(int file, const void* bytes, size_t count) {
    static const auto real = inLibrary(write, "write");
    if (takeStepOn("write", file)) return failWith(ENOSPC);
    return counted(file, real(file, bytes, count));
}

[[gnu::visibility("default")]] ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t at) {
    static const auto real = inLibrary(pwrite64, "pwrite64");
    if (takeStepOn("pwrite64", file)) return failWith(ENOSPC);
    return counted(file, real(file, bytes, count, at));
}

[[gnu::visibility("default")]] int rename(const char* from, const char* to) noexcept {
    static const auto real = inLibrary(rename, "rename");
    if (takeStep("rename onto", to)) return failWith(EIO);
    return real(from, to);
}

[[gnu::visibility("default")]] int unlink(const char* path) noexcept {
    static const auto real = inLibrary(unlink, "unlink");
    if (takeStep("unlink", path)) return failWith(EIO);
    return real(path);
}
}

namespace vexhold::test::tripwire {

void arm(long fatalStep) {
    ownTaken = -1;
    fatal = fatalStep;
    taken = 0;
}

void armToFail(long failingStep, const std::string& folder) {
    std::error_code error;
    spared = folder;
    sparedResolved = std::filesystem::weakly_canonical(folder, error).string();
    hasFailed = false;
    failing = failingStep;
    ownTaken = 0;
    fatal = 0;
    taken = 0;
}

long stepsTaken() {
    return taken;
}

long ownStepsTaken() {
    return ownTaken;
}

std::string failedStep() {
    return hasFailed ? std::string(failedCall.data()) : std::string();
}

void countWritesOn(const char* path) {
    struct stat status {};
    counting = false;
    done = 0;
    failed = 0;
    landedAfterFailing = 0;
    lastFailed = false;
    if (path == nullptr || stat(path, &status) != 0) return;
    countedOn = status.st_dev;
    counting = true;
}

Writes writesCounted() {
    return {.done = done, .failed = failed, .landedAfterFailing = landedAfterFailing};
}

}  // namespace vexhold::test::tripwire
