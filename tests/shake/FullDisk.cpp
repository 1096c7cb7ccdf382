#include "shake/FullDisk.h"

#include <fmt/core.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace vexhold::test {

namespace fs = std::filesystem;

namespace {

/// Room enough for the folder's files, until the file system is shrunk to them.
constexpr long kRoomToCopy = 64L << 20;

std::string refusal(const char* what) {
    return fmt::format("this machine does not let the tests {}: {}", what, std::strerror(errno));
}

/// Copies what one folder holds but the spared subfolder into another.
void copyContents(const fs::path& from, const fs::path& to, const std::string& spared) {
    for (const auto& entry : fs::directory_iterator(from)) {
        if (entry.path().filename() == spared) continue;
        fs::copy(entry.path(), to / entry.path().filename(),
                 fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
}

void mountOn(const char* source, const std::string& target, const char* type, unsigned long flags,
             const std::string& options) {
    if (mount(source, target.c_str(), type, flags, options.empty() ? nullptr : options.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot mount on {}: {}", target, std::strerror(errno)));
}

long bytesUsed(const std::string& folder) {
    struct statvfs status {};
    if (statvfs(folder.c_str(), &status) != 0) throw std::runtime_error("cannot measure " + folder);
    return static_cast<long>((status.f_blocks - status.f_bfree) * status.f_frsize);
}

}  // namespace

const std::string& whyMountsAreRefused() {
    static const std::string reason = [] {
        if (unshare(CLONE_NEWNS) != 0) return refusal("have mounts of their own");
        // Else a mount could still be seen, and outlive the process, where the namespace was copied from.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return refusal("keep mounts private");
        return std::string();
    }();
    return reason;
}

FullDisk::Mount::Mount(const char* source, const std::string& target, const char* type, unsigned long flags,
                       const std::string& options)
    : target(target) {
    mountOn(source, target, type, flags, options);
}

FullDisk::Mount::~Mount() {
    // Detached even while the game still holds a file of it, as a test that fails may leave it.
    umount2(target.c_str(), MNT_DETACH);
}

FullDisk::FullDisk(std::string folder, std::string spared, long room)
    : folder(std::move(folder)), spared(std::move(spared)), beneath(this->folder + ".beneath") {
    if (const std::string& why = whyMountsAreRefused(); !why.empty()) throw std::runtime_error(why);
    const fs::path sparedHere = fs::path(this->folder) / this->spared;
    fs::create_directories(sparedHere);
    fs::create_directory(beneath);
    folderBeneath.emplace(this->folder.c_str(), beneath, nullptr, MS_BIND);
    small.emplace("tmpfs", this->folder, "tmpfs", 0, fmt::format("size={}", kRoomToCopy));
    copyContents(beneath, this->folder, this->spared);
    fs::create_directory(sparedHere);
    sparedOnDisk.emplace((fs::path(beneath) / this->spared).c_str(), sparedHere, nullptr, MS_BIND);
    // The size is rounded up to whole pages, as each file's room is.
    mountOn("tmpfs", this->folder, "tmpfs", MS_REMOUNT,
            fmt::format("size={}", bytesUsed(this->folder) + room));
}

FullDisk::~FullDisk() {
    try {
        copyBack();
    } catch (const std::exception& error) {
        fmt::print(stderr, "the files of the full disk could not be put back: {}\n", error.what());
    }
    sparedOnDisk.reset();
    small.reset();
    folderBeneath.reset();
    std::error_code ignored;
    fs::remove(beneath, ignored);
}

void FullDisk::copyBack() const {
    for (const auto& entry : fs::directory_iterator(beneath)) {
        if (entry.path().filename() != spared) fs::remove_all(entry.path());
    }
    copyContents(folder, beneath, spared);
}

}  // namespace vexhold::test
