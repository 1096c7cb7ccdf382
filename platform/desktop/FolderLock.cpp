/*
 * Creates the folder and holds an exclusive lock on a file inside it for as long as the object
 * lives.
 */
#include "desktop/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace vexhold::desktop {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(folder, reportedByOpen);
    file = ::open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0)
        throw std::runtime_error(fmt::format("cannot write to {}: {}", folder, std::strerror(errno)));
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting. The destructor does not
    // run after a throwing constructor, so the file is closed here.
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        ::close(file);
        throw std::runtime_error(fmt::format("another game is already running on {}", folder));
    }
}

FolderLock::~FolderLock() {
    ::close(file);
}

}  // namespace vexhold::desktop
