#include "shake/Tripwire.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

/// Below 0 while the wire is not armed.
std::atomic<long> taken = -1;
std::atomic<long> fatal = 0;

void takeStep() {
    if (taken >= 0 && ++taken == fatal) std::raise(SIGKILL);
}

void takeStepOn(int file) {
    struct stat status {};
    if (taken >= 0 && file > STDERR_FILENO && fstat(file, &status) == 0 && S_ISREG(status.st_mode))
        takeStep();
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
    return real(file, bytes, count);
}

[[gnu::visibility("default")]] ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t at) {
    static const auto real = inLibrary(pwrite64, "pwrite64");
    takeStepOn(file);
    return real(file, bytes, count, at);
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

}  // namespace vexhold::test::tripwire
