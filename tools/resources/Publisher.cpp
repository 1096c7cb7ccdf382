/*
 * Works in two stages: the constructor plans the output files and publish() makes those that are
 * out of date. Planning stores, by path, a fingerprint of the source text and a function that can
 * write the file later, so no image is drawn until it is known to be needed. Announcements gather
 * in downloadList_ along the way, and that list becomes a planned file itself.
 */
#include "resources/Publisher.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <future>
#include <stdexcept>
#include <thread>

#include "resources/Catalogue.h"
#include "resources/Image.h"
#include "resources/SheetLayout.h"

namespace vexhold::art {
namespace {

namespace fs = std::filesystem;

struct Resolution {
    const char* folder;
    int scale;
};
constexpr std::array<Resolution, 2> kResolutions{{{"hd", 2}, {"sd", 1}}};

std::string pathOf(const std::string& file, const Resolution& resolution, bool downloaded) {
    return fmt::format("{}{}/{}", downloaded ? "download/" : "", resolution.folder, file);
}

size_t fingerprint(const std::string& source) {
    return std::hash<std::string>()(source);
}

// The flush forces buffered text out, so that a full disk shows up in this check and not unnoticed
// in the destructor.
void writeText(const fs::path& file, const std::string& text) {
    std::ofstream stream(file);
    if (!(stream << text).flush()) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

// A missing ledger gives an empty map, which makes every output count as changed. Entries are read
// up to white space, so a path must not contain any.
std::map<std::string, size_t> readLedger(const fs::path& ledger) {
    std::map<std::string, size_t> fingerprints;
    std::ifstream stream(ledger);
    for (std::string path; stream >> path;) stream >> fingerprints[path];
    return fingerprints;
}

// The workers draw job numbers from a shared counter, so each job runs once and a slow one does
// not hold up the rest. A job that throws ends its own worker, and get() passes the exception on.
// The futures then wait for the other workers before next goes out of scope.
void runInParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace

Publisher::Publisher(const Catalogue& catalogue) {
    std::map<std::string, std::vector<const Picture*>> sheets;
    for (const auto& [name, picture] : catalogue.pictures()) {
        if (catalogue.isSheet(picture.sheet)) {
            sheets[picture.sheet].push_back(&picture);
        } else {
            planLoose(picture);
        }
    }
    for (const auto& [name, pictures] : sheets) planSheet(name, pictures, catalogue.isDownloaded(name));
    // Must come last, since the plans above are what fill the list.
    planText("download/list.csv", downloadList_);
}

void Publisher::planSheet(const std::string& name, const std::vector<const Picture*>& pictures,
                          bool downloaded) {
    for (const Resolution& resolution : kResolutions) {
        const auto layout = SheetLayout::pack(pictures, resolution.scale);
        std::string source = layout.frameList(name + ".png");
        planText(pathOf(name + ".plist", resolution, downloaded), source);

        // The drawings join the frame list in the fingerprint, so that an edited picture redraws
        // the sheet even if no frame moves.
        for (const Picture* picture : pictures) source += picture->svg;
        // The layout is captured by value because the function runs long after this loop. Its
        // frames still point at the catalogue's pictures.
        const auto write = [layout, scale = resolution.scale](const fs::path& file) {
            Image sheet(layout.width, layout.height);
            for (const auto& frame : layout.frames) {
                sheet.paste(Image::render(*frame.picture, scale), frame.x, frame.y, SheetLayout::kBleed);
            }
            sheet.savePng(file);
        };
        outputs_[pathOf(name + ".png", resolution, downloaded)] = {fingerprint(source), write};
    }
    if (!downloaded) return;
    // The game fetches the last announced file first, and must never hold a frame list without its image.
    announce(name + ".plist", DownloadType::FrameList);
    announce(name + ".png", DownloadType::Image);
}

void Publisher::planLoose(const Picture& picture) {
    const std::string file = picture.name + ".png";
    if (picture.sheet == kUniversalFile) {
        // A universal picture skips the resolution folders and is drawn once, at one pixel a
        // point.
        planPicture("download/" + file, picture, 1);
        announce(file, DownloadType::Universal);
        return;
    }
    const bool downloaded = picture.sheet == kDownloadedFile;
    for (const Resolution& resolution : kResolutions) {
        planPicture(pathOf(file, resolution, downloaded), picture, resolution.scale);
    }
    if (downloaded) announce(file, DownloadType::Image);
}

void Publisher::planPicture(const std::string& path, const Picture& picture, int scale) {
    outputs_[path] = {fingerprint(picture.svg), [&picture, scale](const fs::path& file) {
                          Image::render(picture, scale).savePng(file);
                      }};
}

void Publisher::planText(const std::string& path, const std::string& text) {
    outputs_[path] = {fingerprint(text), [text](const fs::path& file) { writeText(file, text); }};
}

void Publisher::announce(const std::string& file, DownloadType type) {
    downloadList_ += fmt::format("{},{}\n", file, static_cast<int>(type));
}

size_t Publisher::publish(const fs::path& folder, const fs::path& ledger) const {
    auto previous = readLedger(ledger);
    std::vector<std::function<void()>> jobs;
    std::string settled;
    std::string changed;
    for (const auto& [path, output] : outputs_) {
        // Taking the entry out of the map leaves behind just the files that are no longer planned,
        // which are removed after the loop.
        const auto entry = previous.extract(path);
        const fs::path file = folder / path;
        // The file must exist as well, so deleting one by hand is enough to have it made again.
        const bool current = entry && entry.mapped() == output.fingerprint && fs::exists(file);
        (current ? settled : changed) += fmt::format("{} {}\n", path, output.fingerprint);
        if (current) continue;
        // Folders are made here, on one thread, before the jobs start.
        fs::create_directories(file.parent_path());
        jobs.emplace_back([file, &write = output.write] { write(file); });
    }
    // Runs before the ledger is rewritten: after an interruption the old ledger still lists these
    // files, and removing one that is already gone is no error.
    for (const auto& abandoned : previous) fs::remove(folder / abandoned.first);

    // Should this run be cut short, the ledger must not vouch for a half-written file.
    writeText(ledger, settled);
    runInParallel(jobs);
    // Reached only if all jobs succeed. Otherwise the ledger keeps just the settled files, and the
    // next run makes the changed ones again.
    writeText(ledger, settled + changed);
    return jobs.size();
}

}  // namespace vexhold::art
