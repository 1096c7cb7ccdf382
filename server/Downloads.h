#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexhold::server {

class Database;

/// The files that games fetch from us, named by `list.csv` in their folder. The folder is looked at on each
/// request, so a file can be replaced while we serve.
class Downloads {
public:
    explicit Downloads(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Five reply fields a file, each after a comma. A file keeps its number for good, and its version rises
    /// when its size or its time of change differs from the last announcement's.
    std::string announce(Database& db) const;

    /// The bytes of "NAME", "hd/NAME" or "sd/NAME". Only what the list names can be read.
    std::optional<std::string> read(std::string_view path) const;

private:
    struct Entry {
        std::string name;
        int type;
        /// Where its copies lie below the folder.
        std::vector<std::string> paths;
    };

    std::vector<Entry> list() const;
    std::string stamp(const Entry& entry) const;

    std::filesystem::path folder_;
};

}  // namespace vexhold::server
