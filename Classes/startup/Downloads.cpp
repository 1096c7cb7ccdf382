/*
 * Keeps the list of downloadable files in the database, fetches them into the writable folder and
 * hands sheets to the picture cache. A row is either pending or stored: merging the server's list
 * adds and drops rows, the requeue functions turn stored rows back to pending, and a successful
 * store() marks them done. Names from the list are checked before they become paths, because the
 * same folder holds the program's own files.
 */
#include "startup/Downloads.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/Common.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/HostCallbacks.h"
#include "core/Pref.h"
#include "core/Random.h"
#include "engine/render/Pictures.h"
#include "engine/render/Texture.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "engine/system/PropertyList.h"
#include "engine/system/Resources.h"
#include "startup/PartnerApps.h"

namespace vexhold::downloads {

using namespace engine;

namespace {

constexpr std::size_t kLongestName = 100;
constexpr auto kFetchTimeout = std::chrono::minutes(2);

/// Beginnings rather than whole names, so that journals and temporary copies are covered too.
constexpr std::string_view kOwnFiles[] = {db_file_name, basedb_file_name,           preferences::kFileName,
                                          "migration",  callbacks::kRewardInfoFile, partners::kSeenAppsFile};

// Some devices' file systems ignore case.
bool beginsWith(std::string_view name, std::string_view beginning) {
    // The parameter is unsigned because std::tolower is undefined for negative character values.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // A name shorter than the beginning cannot match, since ranges of unequal length are not
    // equal.
    return std::ranges::equal(name.substr(0, beginning.size()), beginning, {}, lower, lower);
}

std::vector<Download> onlySafe(std::vector<Download> rows) {
    std::erase_if(rows, [](const Download& row) { return !isSafeName(row.filename); });
    return rows;
}

std::string pathOf(const Download& file) {
    return files::writablePath(file.filename);
}

/// Each height has its own pictures; other files are the same for both.
bool isSized(FileType type) {
    return type == FileType::Image || type == FileType::Sheet;
}

std::string resolutionFolder(FileType type) {
    return isSized(type) ? resources::searchFolder() + "/" : "";
}

std::vector<Download> announcedIn(const Reply& list) {
    constexpr std::size_t kFields = 5;
    std::vector<Download> announced;
    // Records start at index 1, so the next ones begin at 6 and 11. The fifth field is never read,
    // and the bound lets the last record lack it: a reply of 10 entries yields two records, one of
    // 9 yields one.
    for (std::size_t at = 1; at + kFields - 1 <= list.size(); at += kFields) {
        announced.push_back({.fileno = list.integer(at),
                             .filename = list.text(at + 1),
                             .filetype = static_cast<FileType>(list.integer(at + 2)),
                             .filever = list.integer(at + 3)});
    }
    return onlySafe(std::move(announced));
}

/// The protocol has no checksum, and a picture that cannot be read would be missing for good.
bool isReadable(const std::filesystem::path& file) {
    if (file.extension() == ".png") return Texture::isSoundPngFile(file);
    if (file.extension() != ".plist") return true;
    const auto list = PropertyList::read(file);
    // A sheet must name the image that shares its own stem: "a.plist" has to point to "a.png".
    return list && (*list)["texture"].text() == file.stem().string() + ".png";
}

}  // namespace

bool isSafeName(std::string_view name) {
    const auto isPlain = [](char c) {
        return Common::isStringAlnum({&c, 1}) || c == '.' || c == '_' || c == '-';
    };
    // What a host keeps beside the save (its lock, its folders) has no extension.
    const bool hasExtension = name.find('.') != std::string_view::npos;
    // The test for a dot comes first and also turns away an empty name, for which front() would be
    // undefined.
    return hasExtension && name.size() <= kLongestName && name.front() != '.' &&
           std::ranges::all_of(name, isPlain) &&
           std::ranges::none_of(kOwnFiles, [name](std::string_view own) { return beginsWith(name, own); });
}

void merge(const Reply& list) {
    const std::vector<Download> announced = announcedIn(list);
    const Deed deed;
    // Nobody gets past the download screen while a file is pending, and one that is not on offer never comes.
    for (const Download& waiting : pending()) {
        const auto isTheSame = [&](const Download& file) {
            // The version is left out on purpose of the comparison: a waiting file that is
            // announced in a newer version keeps its row, and the loop below registers the new
            // number. One announced under another name or type loses its old row first.
            return file.fileno == waiting.fileno && file.filename == waiting.filename &&
                   file.filetype == waiting.filetype;
        };
        if (std::ranges::none_of(announced, isTheSame)) DB::deldlData(waiting.fileno);
    }

    for (const Download& file : announced) {
        const auto stored = DB::getdlData(file.fileno);
        // Only a higher version replaces a row: with version 3 on record, an announced 3 is
        // skipped and a 4 is registered.
        if (stored && stored->filever >= file.filever) continue;
        if (stored) {
            fmt::printf("new download list fileno=%d filetype=%d\n", file.fileno, code(file.filetype));
        } else {
            fmt::printf("no download list  fileno=%d\n", file.fileno);
        }
        DB::regdlData(file.fileno, file.filename, file.filetype, file.filever);
    }
}

void requeueLostFiles() {
    const Deed deed;
    for (const Download& file : onlySafe(DB::getdlDataList(DownloadState::Stored))) {
        if (!files::exists(pathOf(file))) DB::setisDLCheck(file.fileno, DownloadState::Pending);
    }
}

void requeueOtherHeight() {
    const std::string& height = resources::searchFolder();
    const std::string fetchedFor = pref::download_folder.get();
    if (fetchedFor == height) return;
    const Deed deed;
    // With no height on record there is nothing to compare with, so the current one is only noted.
    // After a change, images and sheets are fetched again, while other files stay stored.
    if (!fetchedFor.empty()) {
        for (const Download& file : DB::getdlDataList(DownloadState::Stored)) {
            if (isSized(file.filetype)) DB::setisDLCheck(file.fileno, DownloadState::Pending);
        }
    }
    pref::download_folder.set(height);
}

void requeueAllBut(const std::vector<Download>& held) {
    const Deed deed;
    for (const Download& file : DB::getdlDataList(DownloadState::Stored)) {
        const auto isSame = [&](const Download& own) {
            // Files are matched by name and version, not by number. An empty list of held files
            // therefore requeues everything stored.
            return own.filename == file.filename && own.filever == file.filever;
        };
        if (std::ranges::none_of(held, isSame)) DB::setisDLCheck(file.fileno, DownloadState::Pending);
    }
}

std::vector<Download> pending() {
    return onlySafe(DB::getdlDataList(DownloadState::Pending));
}

api::Request beginFetch(const Download& file) {
    // The old copy goes before the request is made, so a failed fetch leaves no file behind and
    // the row stays pending.
    if (files::remove(pathOf(file))) fmt::printf("delfile %s\n", file.filename);
    return {.url = fmt::format("{}{}{}?{}", Common::downloadUrl(), resolutionFolder(file.filetype),
                               file.filename, draw::below(100) + 1),
            .tag = std::to_string(file.fileno),
            .timeout = kFetchTimeout};
}

void store(const Download& file, std::string_view bytes) {
    const std::string path = pathOf(file);
    const bool written = !bytes.empty() && files::write(path, bytes);
    fmt::printf(written ? "fopen OK\n" : "fopen NG\n");
    if (!written) return;
    if (!isReadable(path)) {
        // The row has not been marked stored yet, so removing the file is enough to have it
        // fetched again.
        files::remove(path);
        return;
    }
    {
        // The inner scope ends the deed before the picture cache is touched.
        const Deed deed;
        DB::setisDLCheck(file.fileno, DownloadState::Stored);
    }
    if (file.filetype == FileType::Sheet) {
        fmt::printf("delplist=%s\n", path);
        // Drops what was loaded from the earlier file at this path, which would otherwise stay in
        // use.
        pictures::unloadSheet(path);
    } else if (file.filetype == FileType::Image) {
        fmt::printf("delimg=%s\n", path);
        pictures::forgetTexture(path);
    }
}

void loadSheets() {
    for (const Download& list : onlySafe(DB::getdlDataTypeList(FileType::Sheet))) {
        // A sheet whose image is still to come is loaded by the synchronisation after the download.
        const auto image = std::filesystem::path(pathOf(list)).replace_extension(".png");
        if (files::exists(image)) pictures::loadSheet(pathOf(list));
    }
}

void deleteAll() {
    const Deed deed;
    for (const Download& file : DB::getdlDataList(DownloadState::Any)) {
        // A name that fails the check could be that of one of the program's own files, so its file
        // is left alone, but its row is deleted like the others.
        if (isSafeName(file.filename)) files::remove(pathOf(file));
        DB::deldlData(file.fileno);
    }
}

}  // namespace vexhold::downloads
