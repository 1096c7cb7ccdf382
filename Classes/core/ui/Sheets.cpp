/*
 * Turns bare sheet names into .plist paths and hands them to the engine's pictures, with
 * downloaded ones first put under the writable folder. A sheet has to be unloaded by the
 * counterpart of the function that loaded it, as the two kinds build different paths.
 */
#include "core/ui/Sheets.h"

#include <fmt/printf.h>

#include "engine/render/Pictures.h"
#include "engine/system/Files.h"

namespace vexhold::sheets {

using namespace engine;

namespace {

constexpr int kMonsterSheets = 8;
constexpr int kMonsterThumbnailSheets = 3;

std::string frameList(std::string_view name) {
    return std::string(name) + ".plist";
}

}  // namespace

void load(Names names) {
    for (auto name : names) pictures::loadSheet(frameList(name));
}

void unload(Names names) {
    for (auto name : names) pictures::unloadSheet(frameList(name));
}

void loadDownloaded(Names names) {
    for (auto name : names) pictures::loadSheet(files::writablePath(frameList(name)));
}

void unloadDownloaded(Names names) {
    for (auto name : names) pictures::unloadSheet(files::writablePath(frameList(name)));
}

void loadMonsters() {
    // The name only views the formatted string, a temporary that lives until the call has ended.
    for (int i = 1; i <= kMonsterSheets; ++i) loadDownloaded({fmt::sprintf("mons%i", i)});
}

void unloadMonsters() {
    for (int i = 1; i <= kMonsterSheets; ++i) unloadDownloaded({fmt::sprintf("mons%i", i)});
}

void loadMonsterThumbnails() {
    for (int i = 1; i <= kMonsterThumbnailSheets; ++i) loadDownloaded({fmt::sprintf("smons%i", i)});
}

void loadForRaids() {
    // The first soldier sheet is shipped, the second downloaded.
    load({"senemy1"});
    loadDownloaded({"senemy2"});
    loadMonsters();
    loadMonsterThumbnails();
}

}  // namespace vexhold::sheets
