#pragma once

#include <string>

namespace vexhold::test {

/// Root's right to ignore permissions. Each thread has its own, and anybody else has none to give up.
void setMayIgnorePermissions(bool may);

/// For as long as this lives, this thread can neither add, remove nor rename anything in the folder. The
/// files in it can still be written.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    const std::string folder;
};

}  // namespace vexhold::test
