/*
 * Converts between clock times and date-time strings: format() writes the pattern that parse()
 * reads back. Offsets and ages go through the C library's calendar functions, in local time or GMT
 * according to the method.
 */
#include <fmt/printf.h>

#include <cstdio>
#include <ctime>
#include <optional>

#include "core/Common.h"
#include "engine/system/Clock.h"

namespace vexhold {

namespace {

constexpr int kBaseYear = 1900;
constexpr int kDecideDaylightSaving = -1;

std::string format(const std::tm& time) {
    return fmt::sprintf("%04d-%02d-%02d %02d:%02d:%02d", time.tm_year + kBaseYear, time.tm_mon + 1,
                        time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec);
}

// Needs all six numbers, or gives nullopt. As std::tm counts, the year 2024 becomes 124 and March
// becomes 2.
std::optional<std::tm> parse(const std::string& text) {
    std::tm time{};
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &time.tm_year, &time.tm_mon, &time.tm_mday,
                    &time.tm_hour, &time.tm_min, &time.tm_sec) != 6) {
        return std::nullopt;
    }
    time.tm_year -= kBaseYear;
    time.tm_mon -= 1;
    time.tm_isdst = kDecideDaylightSaving;
    return time;
}

// Cuts the sum to a whole number: 10 plus 0.5 stays 10, and the half is not passed on to a smaller
// field.
void shift(int& field, float offset) {
    field = static_cast<int>(static_cast<float>(field) + offset);
}

}  // namespace

std::string Common::nowDateStr(float days, float hours, float minutes, float seconds) {
    const std::time_t now = engine::clock::now();
    std::tm time{};
    localtime_r(&now, &time);
    shift(time.tm_mday, days);
    shift(time.tm_hour, hours);
    shift(time.tm_min, minutes);
    shift(time.tm_sec, seconds);
    // The offsets may have crossed a daylight-saving change, so mktime() must decide afresh.
    time.tm_isdst = kDecideDaylightSaving;
    // At 23:50 plus 20 minutes, minute 70 becomes 00:10 on the next day.
    std::mktime(&time);  // carries what overflows into the next field
    return format(time);
}

std::string Common::nowGmtDateStr() {
    const std::time_t now = engine::clock::now();
    std::tm time{};
    gmtime_r(&now, &time);
    return format(time);
}

double Common::pastTimeCheck(const std::string& text) {
    auto time = parse(text);
    return time ? std::difftime(engine::clock::now(), std::mktime(&*time)) : 0;
}

double Common::pastGmtTimeCheck(const std::string& text) {
    // Not through the local calendar: around a daylight-saving change it would make a true clock an hour off.
    auto time = parse(text);
    return std::difftime(engine::clock::now(), time ? timegm(&*time) : 0);
}

}  // namespace vexhold
