#pragma once

#include <string>
#include <string_view>

namespace vexhold::test {

/// A new empty folder that is deleted, with all it holds, when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Without a slash at its end.
    const std::string& path() const { return folder; }
    std::string file(std::string_view name) const;

private:
    std::string folder;
};

/// A temporary folder that is the engine's writable directory: a fresh installation.
class TempSave : public TempFolder {
public:
    TempSave();
};

}  // namespace vexhold::test
