#include "shake/Tripwire.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

/// Below 0 while the wire is not armed.
std::atomic<long> taken = -1;
std::atomic<long> fatal = 0;

void takeStep() {
    if (taken >= 0 && ++taken == fatal) std::raise(SIGKILL);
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

void takeStepOn(int file) {
    struct stat status {};
    if (taken >= 0 && isFile(file, status)) takeStep();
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

template <class Function>
Function* inLibrary(Function&, const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// A program's own definitions come before the C library's, also for the libraries that it loads.
extern "C" {

[[gnu::visibility("default")]] ssize_t write(int file, const void* bytes, size_t count) {
    static const auto real = inLibrary(write, "write");
    takeStepOn(file);
    return counted(file, real(file, bytes, count));
}

[[gnu::visibility("default")]] ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t at) {
    static const auto real = inLibrary(pwrite64, "pwrite64");
    takeStepOn(file);
    return counted(file, real(file, bytes, count, at));
}

[[gnu::visibility("default")]] int rename(const char* from, const char* to) noexcept {
    static const auto real = inLibrary(rename, "rename");
    takeStep();
    return real(from, to);
}

[[gnu::visibility("default")]] int unlink(const char* path) noexcept {
    static const auto real = inLibrary(unlink, "unlink");
    takeStep();
    return real(path);
}
}

namespace vexhold::test::tripwire {

void arm(long fatalStep) {
    fatal = fatalStep;
    taken = 0;
}

long stepsTaken() {
    return taken;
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
