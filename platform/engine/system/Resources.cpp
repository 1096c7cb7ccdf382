/*
 * Looks names up in a fixed order of folders and remembers those reported missing, all in one
 * shared state.
 */
#include "engine/system/Resources.h"

#include <algorithm>

#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace engine::resources {
namespace {

struct State {
    std::filesystem::path root;
    std::string searchFolder;
    std::vector<std::string> missing;
};

State& state() {
    static State instance;
    return instance;
}

}  // namespace

void setRoot(std::filesystem::path folder) {
    state().root = std::move(folder);
}

const std::filesystem::path& root() {
    return state().root;
}

void setSearchFolder(std::string folder) {
    state().searchFolder = std::move(folder);
}

const std::string& searchFolder() {
    return state().searchFolder;
}

std::optional<std::filesystem::path> find(std::string_view name) {
    // With the root "res" and the search folder "hd", "a.png" is tried as "res/hd/a.png", then
    // "res/a.png", then among the downloads. Joining an absolute name discards the folder.
    for (const auto& folder :
         {root() / state().searchFolder, root(), std::filesystem::path(files::writableDirectory())}) {
        // With an error code, a path that cannot be examined counts as not found instead of
        // throwing.
        std::error_code ignored;
        if (auto path = folder / name; is_regular_file(path, ignored)) return path;
    }
    return std::nullopt;
}

void reportMissing(std::string_view name) {
    if (std::ranges::find(missing(), name) != missing().end()) return;
    state().missing.emplace_back(name);
    log("missing or damaged resource: {}", name);
}

const std::vector<std::string>& missing() {
    return state().missing;
}

// A name reported again after this is logged again.
void forgetMissing() {
    state().missing.clear();
}

}  // namespace engine::resources
