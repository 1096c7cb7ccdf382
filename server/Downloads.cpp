/*
 * Tells games which files they can fetch and hands out the bytes. Both public methods start from
 * list(), which reads list.csv afresh. announce() compares each file's stamp() with the one in the
 * downloads table to decide on a new version, while read() uses the list to decide whether a path
 * may be opened.
 */
#include "server/Downloads.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "server/Database.h"
#include "server/Fields.h"
#include "server/Log.h"

namespace vexhold::server {
namespace {

// These two come in a copy for each resolution; any other type has one for all.
constexpr int kImage = 1;
constexpr int kFrameList = 2;

}  // namespace

std::string Downloads::announce(Database& db) const {
    std::string reply;
    for (const Entry& entry : list()) {
        // An unchanged stamp leaves the row as it is; a changed one takes version 3 to 4, say. The
        // row is then read by a query of its own, as an upsert that changes nothing would return
        // no row.
        db.run(
            "INSERT INTO downloads (name, stamp) VALUES (?1, ?2) "
            "ON CONFLICT (name) DO UPDATE SET stamp = ?2, version = version + 1 WHERE stamp <> ?2",
            {entry.name, stamp(entry)});
        const Row row = db.first("SELECT no, version FROM downloads WHERE name = ?", {entry.name}).value();
        reply += fmt::format(",{},{},{},{},0", row.text(0), entry.name, entry.type, row.text(1));
    }
    return reply;
}

std::optional<std::string> Downloads::read(std::string_view path) const {
    const auto lies = [&](const Entry& entry) { return std::ranges::count(entry.paths, path) > 0; };
    if (std::ranges::none_of(list(), lies)) return std::nullopt;
    std::ostringstream bytes;
    // Inserting no characters sets the stream's failbit, so a file that cannot be opened and an
    // empty one both give nullopt.
    if (!(bytes << std::ifstream(folder_ / path, std::ios::binary).rdbuf())) return std::nullopt;
    return std::move(bytes).str();
}

std::vector<Downloads::Entry> Downloads::list() const {
    std::vector<Entry> entries;
    std::ifstream file(folder_ / "list.csv");
    if (!file) logLine("no downloads: " + folder_.string() + " has no list.csv");
    for (std::string line; std::getline(file, line);) {
        if (line.empty()) continue;
        // Columns after the second are ignored, but a line without a whole-number type throws
        // Refusal.
        Fields fields(line, ',');
        const std::string name = fields.text();
        const int type = fields.integer();
        const bool twoCopies = type == kImage || type == kFrameList;
        entries.push_back(
            {name, type, twoCopies ? std::vector{"hd/" + name, "sd/" + name} : std::vector{name}});
    }
    return entries;
}

// Joins size and change time of each copy, as in "1024@77 980@78 ", so a change to either the hd
// or the sd copy alters the stamp.
std::string Downloads::stamp(const Entry& entry) const {
    std::string stamp;
    for (const auto& path : entry.paths) {
        // A listed file that is missing throws: announcing it would hold games on their download screen.
        const auto file = folder_ / path;
        stamp += fmt::format("{}@{} ", file_size(file), last_write_time(file).time_since_epoch().count());
    }
    return stamp;
}

}  // namespace vexhold::server
