#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The folder that the game may write to, and whole-file operations that never throw.
namespace engine::files {

/// The folder of saves and downloads, with a slash at its end.
const std::string& writableDirectory();

/// The path of the file `name` in that folder.
std::string writablePath(std::string_view name);

/// Chooses the folder, creating it if need be. The preference store starts afresh from that folder, as it
/// would in a new process: values that were never flushed are gone.
void setWritableDirectory(std::string_view directory);

bool exists(const std::string& path);

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> read(const std::string& path);

/// Replaces the file in one step, so that a crash leaves the old bytes or the new ones. A failure is
/// logged and leaves the old file alone.
bool write(const std::string& path, std::string_view bytes);

/// Copies as safely as `write` writes.
bool copy(const std::string& from, const std::string& to);

/// Moves a file that cannot be understood to a free name beside it, and returns that name; nothing when the
/// file could not be moved. Such a file may still be somebody's save, so it is never deleted.
std::optional<std::string> setAside(const std::string& path);

/// True when the file was there and is gone.
bool remove(const std::string& path);

}  // namespace engine::files
