#pragma once

#include <optional>
#include <string>

namespace vexhold::test {

/// Why this process cannot mount file systems, or nothing when it can. The first call moves the process into
/// a mount namespace of its own, so that a mount of its own goes with it however it ends, even crashed, and
/// the processes that it forks share it. A thread that it has by then stays behind.
const std::string& whyMountsAreRefused();

/// For as long as this lives, the folder is a small file system of its own, holding what it held, with only
/// `room` bytes left: a write that needs more fails with ENOSPC, and one after a deletion may fit again. One
/// subfolder is spared: it is the folder that it was, on its disk. At the end what the folder holds is put
/// back on the disk. Only when mounts are allowed.
class FullDisk {
public:
    FullDisk(std::string folder, std::string spared, long room);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    /// A mount of a file system or folder on a folder, undone with the object.
    class Mount {
    public:
        Mount(const char* source, const std::string& target, const char* type, unsigned long flags,
              const std::string& options = "");
        ~Mount();
        Mount(const Mount&) = delete;
        Mount& operator=(const Mount&) = delete;

    private:
        const std::string target;
    };

    void copyBack() const;

    const std::string folder;
    const std::string spared;
    /// Where the folder on the disk can still be seen, under the small file system.
    const std::string beneath;
    std::optional<Mount> folderBeneath;
    std::optional<Mount> small;
    std::optional<Mount> sparedOnDisk;
};

}  // namespace vexhold::test
