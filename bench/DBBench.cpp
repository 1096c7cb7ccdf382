// What `DB` adds to SQLite. Each case times a call and the same open, statement and close written by hand,
// turn and turn about so that both meet the same disk and load, and compares their medians.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sqlite3.h>

#include "Measure.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "support/TempFolder.h"

namespace vexhold::bench {
namespace {

constexpr int kMonsters = 50;

struct Save : test::TempSave {
    Save() {
        DB::init_app();
        for (int kind = 1; kind <= kMonsters; ++kind) {
            DB::regMonsStatus(kind, 100, Personality::Dark, Attribute::Melee, 3);
        }
    }

    template <class Use>
    void bare(const char* text, Use use) const {
        sqlite3* connection = nullptr;
        sqlite3_stmt* statement = nullptr;
        sqlite3_open(database.c_str(), &connection);
        sqlite3_prepare_v2(connection, text, -1, &statement, nullptr);
        use(statement);
        sqlite3_finalize(statement);
        sqlite3_close(connection);
    }

    const std::string database = file(db_file_name);
};

void readMonsters(sqlite3_stmt* rows) {
    while (sqlite3_step(rows) == SQLITE_ROW) {
        for (int column : {0, 1, 2, 3, 6, 8}) benchmark::DoNotOptimize(sqlite3_column_int(rows, column));
        for (int column : {4, 5}) benchmark::DoNotOptimize(sqlite3_column_double(rows, column));
        benchmark::DoNotOptimize(sqlite3_column_text(rows, 7));
    }
}

template <class Call, class Bare>
void compare(benchmark::State& state, const char* name, Call call, Bare bare) {
    std::vector<Time> callTimes, bareTimes;
    for (auto _ : state) {
        callTimes.push_back(timeOf(call));
        bareTimes.push_back(timeOf(bare));
    }
    // By CPU time: the wait for the disk is the same for both, and would only flatter or blur the ratio.
    const Time ours = median(callTimes);
    const Time theirs = median(bareTimes);
    Figure{name, ours.cpu / theirs.cpu, "x",
           fmt::format("{:.3f} / {:.3f} ms; {:.2f} ms on the wall", ours.cpu, theirs.cpu, ours.wall)}
        .atMost(1.2);
}

void readOneMonster(benchmark::State& state) {
    keepSavesOnDisk();
    const Save save;
    compare(
        state, "DB / bare SQLite: one row", [] { benchmark::DoNotOptimize(DB::getMonsList(7)); },
        [&] {
            save.bare(
                "SELECT no, monsterno, floorno, hp, posx, posy, status, activetime, personality "
                "FROM monster_list WHERE no = ?",
                [](sqlite3_stmt* row) {
                    sqlite3_bind_int(row, 1, 7);
                    readMonsters(row);
                });
        });
}

void readAllMonsters(benchmark::State& state) {
    keepSavesOnDisk();
    const Save save;
    compare(
        state, "DB / bare SQLite: 50 rows", [] { benchmark::DoNotOptimize(DB::getMonsListALLData()); },
        [&] {
            save.bare(
                "SELECT no, monsterno, floorno, hp, posx, posy, status, activetime, personality "
                "FROM monster_list",
                readMonsters);
        });
}

void updateAMonster(benchmark::State& state) {
    keepSavesOnDisk();
    const Save save;
    int hp = 0;  // always a new value: SQLite does not write a page that stays the same
    compare(
        state, "DB / bare SQLite: an update",
        [&] { DB::setMonsStatus(7, 1, MonsStatus::Normal, ++hp, 100, 200, ""); },
        [&] {
            save.bare(
                "UPDATE monster_list SET floorno = ?2, status = iif(?3 = 0, status, ?3), "
                "hp = iif(?4 = 0 AND ?7 = '', hp, max(?4, 0)), posx = iif(?5 = 0 AND ?2 != 0, posx, ?5), "
                "posy = iif(?6 = 0 AND ?2 != 0, posy, ?6), activetime = ?7, date = ?8 WHERE no = ?1",
                [&](sqlite3_stmt* update) {
                    int position = 0;
                    for (int value : {7, 1, 1, ++hp}) sqlite3_bind_int(update, ++position, value);
                    for (double value : {100, 200}) sqlite3_bind_double(update, ++position, value);
                    for (const char* text : {"", "2024-01-01 00:00:00"}) {
                        sqlite3_bind_text(update, ++position, text, -1, SQLITE_STATIC);
                    }
                    sqlite3_step(update);
                });
        });
}

/// The deed of one row that the castle makes in play, against the same row written as it was before there
/// were deeds, on its own connection and in a transaction of its own. By the wall too, since the deed syncs
/// more.
void aDeedOfOneRow(benchmark::State& state) {
    keepSavesOnDisk();
    const Save save;
    int hp = 0;
    compare(
        state, "a deed of one row / the row alone",
        [&] {
            const Deed deed;
            DB::setMonsStatus(7, 1, MonsStatus::Normal, ++hp, 100, 200, "");
        },
        [&] { DB::setMonsStatus(7, 1, MonsStatus::Normal, ++hp, 100, 200, ""); });
}

BENCHMARK(readOneMonster)->Iterations(2000);
BENCHMARK(readAllMonsters)->Iterations(2000);
BENCHMARK(updateAMonster)->Iterations(500);
BENCHMARK(aDeedOfOneRow)->Iterations(500);

}  // namespace
}  // namespace vexhold::bench
