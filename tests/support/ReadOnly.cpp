/*
 * Makes a folder refuse changes to its entries by taking away the owner's write permission and
 * this thread's right to override it, without which root would not be stopped. The destructor
 * gives both back, so it has to run on the same thread.
 */
#include "support/ReadOnly.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

namespace vexhold::test {

namespace fs = std::filesystem;

void setMayIgnorePermissions(bool may) {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, rights);
    constexpr unsigned kRight = 1U << CAP_DAC_OVERRIDE;
    // Only the effective set changes. The permitted set keeps the right, which is what lets a
    // later call raise it again; where it was never permitted, nothing is added.
    rights[0].effective = (rights[0].effective & ~kRight) | (may ? rights[0].permitted & kRight : 0);
    syscall(SYS_capset, &header, rights);
}

ReadOnlyFolder::ReadOnlyFolder(std::string folder) : folder(std::move(folder)) {
    fs::permissions(this->folder, fs::perms::owner_write, fs::perm_options::remove);
    setMayIgnorePermissions(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    setMayIgnorePermissions(true);
    fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace vexhold::test
