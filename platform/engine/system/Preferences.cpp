#include "engine/system/Preferences.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>

#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace engine::preferences {
namespace {

// The file is a header line, one "key<tab>value" line an entry, and a footer that shows it is whole.
constexpr std::string_view kHeader = "preferences 1";
constexpr std::string_view kFooter = "end";

using Values = Entries;

struct Store {
    Values values;
    /// What the file holds, as it was last read or written.
    Values stored;
    bool changed = false;
    /// An unreadable file that could not be moved away is still somebody's save.
    bool mayOverwrite = true;
};

std::string escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\n': escaped += "\\n"; break;
            case '\t': escaped += "\\t"; break;
            case '\r': escaped += "\\r"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string unescape(std::string_view escaped) {
    std::string text;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        char c = escaped[i];
        if (c == '\\' && i + 1 < escaped.size()) {
            c = escaped[++i];
            if (c == 'n') c = '\n';
            if (c == 't') c = '\t';
            if (c == 'r') c = '\r';
        }
        text += c;
    }
    return text;
}

// A store of ours ends its lines in LF. One copied through another system may end them in CR LF, and one
// edited since may mix the two: a CR before an LF is always part of the line end, and the writer escapes
// every CR of a value so that none can end one. Where the header ends in a CR alone, every line does.
enum class LineEnds { Lf, Cr };

struct Line {
    std::string_view text;
    /// Where the next line starts.
    std::size_t next;
};

/// The line at the start of the text, or none when the text stops before its end.
std::optional<Line> firstLine(std::string_view text, LineEnds ends) {
    std::size_t end = text.find_first_of(ends == LineEnds::Cr ? "\r\n" : "\n");
    if (end == std::string_view::npos) return std::nullopt;
    const std::size_t next = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
    if (end > 0 && text[end] == '\n' && text[end - 1] == '\r') --end;
    return Line{text.substr(0, end), next};
}

/// Whether the rest of the file is the footer, which an editor may have followed with white space and with
/// blank or white lines.
bool isFooter(std::string_view text) {
    if (!text.starts_with(kFooter)) return false;
    text.remove_prefix(kFooter.size());
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    return text.substr(0, end).find_first_not_of(" \t") == std::string_view::npos &&
           text.substr(end).find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::optional<Values> parse(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    // An editor may have put blank lines before the header and white space after it.
    text.remove_prefix(std::min(text.find_first_not_of("\r\n"), text.size()));
    if (!text.starts_with(kHeader)) return std::nullopt;
    text.remove_prefix(kHeader.size());
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const LineEnds ends = text.starts_with('\r') && !text.starts_with("\r\n") ? LineEnds::Cr : LineEnds::Lf;
    const auto header = firstLine(text, ends);
    if (!header || !header->text.empty()) return std::nullopt;
    text.remove_prefix(header->next);
    Values values;
    while (!isFooter(text)) {
        const auto line = firstLine(text, ends);
        if (!line) return std::nullopt;
        text.remove_prefix(line->next);
        // We never write a blank line, so one is an editor's. A line of spaces is not blank: see below.
        if (line->text.empty()) continue;
        // An entry is a key, a tab and a value. An editor that trims the ends of lines takes the tab of an
        // empty value with it, so a line without a tab is a key whose value is empty; but not when it holds a
        // space, which looks more like a tab that an editor turned into spaces, with the value no longer told
        // from the key. That, and a line without a key, is a store that cannot be understood, and it is set
        // aside whole rather than read in part.
        const std::size_t tab = line->text.find('\t');
        const std::string_view key = line->text.substr(0, tab);
        if (key.empty() || (tab == std::string_view::npos && key.find(' ') != std::string_view::npos)) {
            return std::nullopt;
        }
        values[unescape(key)] = tab == std::string_view::npos ? "" : unescape(line->text.substr(tab + 1));
    }
    return values;
}

void (*&settingAside())() {
    static void (*callback)() = nullptr;
    return callback;
}

Store load() {
    const std::string path = files::writablePath(kFileName);
    if (!files::exists(path)) return {};
    if (auto values = parse(files::read(path).value_or(""))) {
        return {.values = *values, .stored = std::move(*values)};
    }
    if (settingAside()) settingAside()();
    const auto aside = files::setAside(path);
    if (aside) log("the preferences cannot be read; moved them to {}", *aside);
    return {.mayOverwrite = aside.has_value()};
}

std::optional<Store>& loaded() {
    static std::optional<Store> store;
    return store;
}

Store& store() {
    if (!loaded()) loaded() = load();
    return *loaded();
}

}  // namespace

int getInt(std::string_view key) {
    const double value = getDouble(key);
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

bool getBool(std::string_view key) {
    return getInt(key) != 0;
}

double getDouble(std::string_view key) {
    return std::strtod(getString(key).c_str(), nullptr);
}

std::string getString(std::string_view key) {
    const auto found = store().values.find(key);
    return found == store().values.end() ? std::string() : found->second;
}

void setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void setBool(std::string_view key, bool value) {
    setInt(key, value ? 1 : 0);
}

void setDouble(std::string_view key, double value) {
    setString(key, fmt::format("{}", value));
}

void setString(std::string_view key, std::string_view value) {
    const auto [entry, added] = store().values.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = value;
    store().changed = true;
}

bool contains(std::string_view key) {
    return store().values.contains(key);
}

bool flush() {
    Store& current = store();
    if (!current.changed) return true;
    if (!current.mayOverwrite) {
        log("the preferences are not saved: an unreadable store is in the way");
        return false;
    }
    std::string text = std::string(kHeader) + '\n';
    for (const auto& [key, value] : current.values) text += escape(key) + '\t' + escape(value) + '\n';
    text += std::string(kFooter) + '\n';
    current.changed = !files::write(files::writablePath(kFileName), text);
    if (!current.changed) current.stored = current.values;
    return !current.changed;
}

Entries entries() {
    return store().values;
}

Entries unsaved() {
    const Store& current = store();
    Entries differing;
    std::ranges::set_difference(current.values, current.stored, std::inserter(differing, differing.end()));
    return differing;
}

void beforeSettingAside(void (*callback)()) {
    settingAside() = callback;
}

void restore(Entries entries) {
    store().values = std::move(entries);
    store().changed = true;
}

void reload() {
    loaded().reset();
}

}  // namespace engine::preferences
