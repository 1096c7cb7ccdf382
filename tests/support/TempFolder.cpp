/*
 * Creates a uniquely named folder under the system's temporary directory and removes it in the
 * destructor.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/system/Files.h"

namespace vexhold::test {

TempFolder::TempFolder() : folder(std::filesystem::temp_directory_path() / "vexhold-XXXXXX") {
    // Replaces the X's in place, so the string then holds the real path.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot create " + folder);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Failures are swallowed, because a destructor must not throw.
    std::filesystem::remove_all(folder, ignored);
}

std::string TempFolder::file(std::string_view name) const {
    return folder + '/' + std::string(name);
}

TempSave::TempSave() {
    engine::files::setWritableDirectory(path());
}

}  // namespace vexhold::test
