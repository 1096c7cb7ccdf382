#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// Typed values under keys, kept in one file of the writable directory. Changes live in memory until
/// `flush` stores them all at once. A key that was never written reads as 0, false or the empty text; a
/// key read as another type than it was written with is converted. Main thread only.
namespace engine::preferences {

inline constexpr std::string_view kFileName = "preferences.txt";

int getInt(std::string_view key);
bool getBool(std::string_view key);
double getDouble(std::string_view key);
std::string getString(std::string_view key);

void setInt(std::string_view key, int value);
void setBool(std::string_view key, bool value);
void setDouble(std::string_view key, double value);
void setString(std::string_view key, std::string_view value);

bool contains(std::string_view key);

/// Stores every change. A failure is logged, keeps the stored file and leaves the changes for next time.
bool flush();

/// Every key with its value as text, flushed or not.
using Entries = std::map<std::string, std::string, std::less<>>;
Entries entries();
/// Puts the store back to entries taken earlier, as changes to be flushed.
void restore(Entries entries);
/// The entries that the file does not hold as they are, because they changed since it was last written or
/// because writing it failed.
Entries unsaved();
/// Calls `callback` whenever a file that cannot be understood is about to be set aside, while it is still
/// in place.
void beforeSettingAside(void (*callback)());

/// Drops what is in memory, so that the next use reads the file. A file that cannot be understood is then
/// set aside under another name, and the store starts empty.
void reload();

}  // namespace engine::preferences
