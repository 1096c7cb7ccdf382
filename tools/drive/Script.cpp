/*
 * Reads a script line by line and plays it through a `Driver`. `Words` cuts a line into arguments,
 * `parse` turns them into a function that is ready to run, and `runScript` calls it only once the
 * whole line has proved well formed. What a command reports goes to the `Answer` callback, and a
 * `Failure` from either stage is thrown again with its line.
 */
#include "drive/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <optional>

#include "drive/Driver.h"
#include "drive/Monkey.h"
#include "drive/Stage.h"
#include "engine/system/Preferences.h"

namespace vexhold::drive {
namespace {

// The carriage return is here because `getline` leaves it on lines that end in CR LF.
constexpr std::string_view kBlanks = " \t\r";
/// About thirty years of seconds: anything larger is a slip, and would overflow the clock.
constexpr double kLargestNumber = 1e9;

/// The words of one command, taken from left to right.
class Words {
public:
    // On a line of blanks alone the search gives `npos`, and adding 1 wraps it to 0, which leaves
    // an empty view. With both ends trimmed, `empty` means exactly that no argument is left. The
    // view does not own its text, so the line must outlive this object.
    explicit Words(std::string_view line) : left(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {
        skipBlanks();
    }

    bool empty() const { return left.empty(); }
    std::string word() { return take(std::min(left.find_first_of(kBlanks), left.size())); }
    // Keeps the blanks between words, so `type a  b` types both of them, but those at the end of
    // the line are already gone.
    std::string rest() { return take(left.size()); }

    double number() {
        const std::string text = word();
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word must be used up, so `12px` is refused. `from_chars` also accepts `nan`,
        // and the comparison is written in the negative because every comparison with NaN is
        // false.
        if (error != std::errc() || end != text.data() + text.size() ||
            !(std::abs(value) <= kLargestNumber)) {
            throw Failure(text + " is not a usable number");
        }
        return value;
    }

    /// A number that cannot be negative. With a fallback it may be left out.
    double amount(std::optional<double> fallback = {}) {
        // The fallback serves only when the line has ended; a word that is there but malformed
        // still throws.
        const double value = fallback && empty() ? *fallback : number();
        if (value < 0) throw Failure("the amount cannot be negative");
        return value;
    }

    // Braces guarantee that x is read before y, which the arguments of an ordinary call would not.
    engine::Point point() { return {number(), number()}; }

private:
    // Returns a copy, so that what a command keeps does not depend on the line.
    std::string take(std::size_t length) {
        if (empty()) throw Failure("an argument is missing");
        std::string taken(left.substr(0, length));
        left.remove_prefix(length);
        skipBlanks();
        return taken;
    }

    void skipBlanks() { left.remove_prefix(std::min(left.find_first_not_of(kBlanks), left.size())); }

    std::string_view left;
};

std::string onOneLine(std::string text) {
    // The search resumes at the backslash just written, and the replacement holds no real line
    // break, so the loop ends.
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) text.replace(at, 1, "\\n");
    return text;
}

/// Reads a command's arguments and returns its deed, so that a malformed command does nothing at all.
std::function<void()> parse(Words& words, Driver& driver, const Answer& answer) {
    // Holds `answer` by reference and is itself copied into the commands, so `answer` must live
    // until they have run. It does, as `runScript` calls each one before it returns.
    const auto list = [&answer](const std::vector<std::string>& lines) {
        for (const std::string& line : lines) answer(onOneLine(line));
    };
    const std::string name = words.word();
    // The captures with initializers are evaluated here, while parsing, so a bad argument throws
    // before the driver is touched. `driver` and `answer` are captured by reference and outlive
    // this call; locals of this function have to be captured by value.
    if (name == "wait") return [&, seconds = words.amount()] { driver.wait(seconds); };
    // Takes a plain number, so unlike the other durations it may be negative.
    if (name == "skip") return [&, seconds = words.number()] { driver.skip(seconds); };
    if (name == "tap") return [&, at = words.point()] { driver.tap(at); };
    if (name == "press") return [&, picture = words.word()] { driver.press(picture); };
    if (name == "type") return [&, text = words.rest()] { driver.type(text); };
    if (name == "back") return [&] { driver.back(); };
    if (name == "pause") return [&] { driver.pause(); };
    if (name == "resume") return [&] { driver.resume(); };
    if (name == "screen") return [&] { answer(driver.screen()); };
    if (name == "texts") return [list] { list(stage::texts()); };
    if (name == "pictures") return [list] { list(stage::pictures()); };
    if (name == "layout") {
        return [list] {
            std::vector<std::string> lines;
            for (const stage::Shown& shown : stage::layout()) lines.push_back(stage::describe(shown));
            list(lines);
        };
    }
    // A file name may contain blanks, so it takes the rest of the line.
    if (name == "shot") return [&, file = words.rest()] { driver.shot(file); };
    if (name == "pref") {
        // The store has no types of its own to ask, and 0 is what most unwritten keys read as.
        return [list, key = words.word()] {
            list({engine::preferences::contains(key) ? engine::preferences::getString(key) : "0"});
        };
    }
    if (name == "until") {
        // Taken in a statement of its own, because the order in which a lambda initializes several
        // captures is unspecified. The same holds for `hold`, `drag` and `monkey` below.
        const std::string screen = words.word();
        return [&, screen, limit = words.amount(120)] { driver.until(screen, limit); };
    }
    if (name == "hold") {
        const engine::Point at = words.point();
        return [&, at, seconds = words.amount()] { driver.hold(at, seconds); };
    }
    if (name == "drag") {
        const engine::Point from = words.point();
        const engine::Point to = words.point();
        return [&, from, to, seconds = words.amount(0.5)] { driver.drag(from, to, seconds); };
    }
    if (name == "monkey") {
        // The casts drop any fraction. They cannot overflow, since an amount lies between 0 and
        // 1e9.
        const auto seed = static_cast<unsigned>(words.amount());
        return [&, seed, steps = static_cast<int>(words.amount())] { playMonkey(driver, seed, steps); };
    }
    throw Failure("there is no such command");
}

}  // namespace

void runScript(Driver& driver, std::istream& script, const Answer& answer) {
    std::string line;
    // Skipped lines are counted too, so the number matches the one an editor shows.
    for (int number = 1; std::getline(script, line); ++number) {
        Words words(line);
        // The test for emptiness must come first, or the search could return `npos` as an index. A
        // # further along a line is ordinary text.
        if (words.empty() || line[line.find_first_not_of(kBlanks)] == '#') continue;
        try {
            const auto deed = parse(words, driver, answer);
            // Stands between parsing and running, so `back now` fails without going back.
            if (!words.empty()) throw Failure("there are too many arguments");
            deed();
        } catch (const Failure& failure) {
            throw Failure(fmt::format("line {} ({}): {}", number, line, failure.what()));
        }
    }
}

std::time_t parseLocalTime(const std::string& text) {
    // The -1 leaves it to `mktime` to find out whether daylight saving time applies on that date.
    std::tm fields{.tm_isdst = -1};
    const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &fields);
    // `strptime` stops where its format ends, so anything left over must be refused here.
    if (!end || *end != '\0') throw Failure(text + " is not a time like 2026-03-10 12:00:00");
    return std::mktime(&fields);
}

}  // namespace vexhold::drive
