#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Finds pictures, sheets, particle files and sounds by name.
namespace engine::resources {

/// The folder of shipped resources. The host sets it before launch.
void setRoot(std::filesystem::path folder);
const std::filesystem::path& root();

/// The subfolder of the root with the pictures of the chosen resolution.
void setSearchFolder(std::string folder);
const std::string& searchFolder();

/// An absolute name is taken as it is. Any other is looked for in the search folder, in the root, and
/// last among the downloads in the writable directory.
std::optional<std::filesystem::path> find(std::string_view name);

/// Notes that a resource is absent or damaged. Each name is logged once.
void reportMissing(std::string_view name);
const std::vector<std::string>& missing();
void forgetMissing();

}  // namespace engine::resources
