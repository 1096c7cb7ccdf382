#pragma once

#include <string>

namespace vexhold::desktop {

/// Keeps a second game out of a data folder, where the two would overwrite each other's saves. The system
/// releases the lock however the process ends, so it never goes stale.
class FolderLock {
public:
    /// Creates the folder if need be. Throws std::runtime_error when it is in use or cannot be written.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int file;
};

}  // namespace vexhold::desktop
