/*
 * Keeps the path of the folder the game may write to, and handles whole files through return
 * values that report failure. A replacement goes through a synced temporary file, a rename and a
 * sync of the folder, in that order, and copying is a read followed by such a replacement.
 * Choosing a folder also drops the preferences held in memory.
 */
#include "engine/system/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/system/Log.h"
#include "engine/system/Preferences.h"

namespace engine::files {
namespace {

std::string& chosenDirectory() {
    static std::string directory = "./";
    return directory;
}

bool writeAndSync(const std::string& path, std::string_view bytes) {
    // Saves hold the player's check key, so they are private to the user.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return false;
    // One call may take only part of the bytes: if 4 of 10 are written, the view shrinks to the
    // last 6 and the loop goes on. An interrupted call is repeated; another error leaves bytes
    // over, which counts as failure below.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) bytes.remove_prefix(written);
    }
    // Synced before the caller renames the file, or a power cut could leave the new name without
    // its contents.
    const bool stored = bytes.empty() && ::fsync(file) == 0;
    return ::close(file) == 0 && stored;
}

/// Makes a rename in the folder of `path` outlast a power cut: until the folder is synced, the file may come
/// back under its old contents.
void syncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "a.txt" has an empty parent path, which means the current directory.
    const int directory = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0 || ::fsync(directory) != 0)
        log("cannot sync the folder of {}: {}", path, std::strerror(errno));
    if (directory >= 0) ::close(directory);
}

}  // namespace

const std::string& writableDirectory() {
    return chosenDirectory();
}

std::string writablePath(std::string_view name) {
    return writableDirectory() + std::string(name);
}

void setWritableDirectory(std::string_view directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) log("cannot create the folder {}: {}", directory, error.message());
    // Joining with an empty name adds the slash only where it is lacking: "/data" becomes
    // "/data/", and "/data/" stays.
    chosenDirectory() = (std::filesystem::path(directory) / "").string();
    preferences::reload();
}

bool exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> read(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> chunk;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file)) {
        bytes.append(chunk.data(), count);
    }
    // A count of zero means the end or an error, so this keeps half a file from passing as a whole
    // one.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

bool write(const std::string& path, std::string_view bytes) {
    // Beside the target, hence on the same file system, where a rename replaces the old file in
    // one step.
    const std::string temporary = path + ".tmp";
    if (writeAndSync(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) {
        syncFolderOf(path);
        return true;
    }
    log("cannot write {}: {}", path, std::strerror(errno));
    remove(temporary);
    return false;
}

bool copy(const std::string& from, const std::string& to) {
    const auto bytes = read(from);
    if (!bytes) log("cannot read {}", from);
    return bytes && write(to, *bytes);
}

std::optional<std::string> setAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // A rename would replace an existing file, so the first free name is sought: "a.damaged",
    // "a.damaged2", "a.damaged3".
    for (int copy = 2; exists(aside); ++copy) aside = fmt::format("{}.damaged{}", path, copy);
    if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
    log("cannot move {} aside: {}", path, std::strerror(errno));
    return std::nullopt;
}

bool remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

}  // namespace engine::files
