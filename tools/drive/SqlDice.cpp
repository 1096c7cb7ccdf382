#include "drive/SqlDice.h"

#include <sqlite3.h>

#include <random>

namespace vexhold::drive {
namespace {

// SQLite's own generator also names journals, the server's among them, so seeding that one would make the
// game's picks depend on the timing of another thread.
std::mt19937_64& generator() {
    static std::mt19937_64 numbers;
    return numbers;
}

void nextNumber(sqlite3_context* call, int, sqlite3_value**) {
    sqlite3_result_int64(call, static_cast<sqlite3_int64>(generator()()));
}

int replaceRandom(sqlite3* connection, char**, const sqlite3_api_routines*) {
    return sqlite3_create_function(connection, "random", 0, SQLITE_UTF8, nullptr, nextNumber, nullptr,
                                   nullptr);
}

}  // namespace

void seedSqlRandom(std::uint64_t seed) {
    generator().seed(seed);
    // Registering the same function again does nothing.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(replaceRandom));
}

}  // namespace vexhold::drive
