/*
 * Prepares the master database for tests: the constructor creates and fills tables in the
 * temporary save folder, and tests add rows or further tables with the same two helpers. Most
 * numbers in a row differ, so a field read from the wrong column shows up.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/DBFiles.h"
#include "support/TempFolder.h"

namespace vexhold::test {

/// A fresh installation whose master database has the four tables of kinds, with a kind 2 in each.
class MasterFixture : public testing::Test {
protected:
    MasterFixture() {
        table("monster",
              "name, rname, rare, comment, hp, attack, guard, speed, type, special, flagitious, attribute, "
              "isview",
              "(2, 'slime', 'Goo', 4, NULL, 50, 11, 12, 5, 1, 13, 14, 3, 7)");
        table("enemy",
              "name, comment, hp, attack, guard, speed, type, movetype, attacktype, flagitious, exp, point, "
              "isview",
              "(2, 'knight', 'brave', 60, 21, 22, 5, 2, 3, 23, 24, 25, 26, 7)");
        table("trap", "name, comment, hold, point, type, special, flagitious, isview",
              "(2, 'pit', 'deep', 31, 32, 33, 34, 35, 1)");
        table("king", "name, comment, flagitious, skillvalue, point, isview",
              "(2, 'cape', 'red', 41, 42, 43, 3)");
    }

    // The `no` column is added here, so `columns` leaves it out while each row must start with its
    // value. Columns have no type, so SQLite keeps values as given.
    static void table(const std::string& name, const std::string& columns, const std::string& rows) {
        masterFile().write(("CREATE TABLE " + name + " (no INTEGER PRIMARY KEY, " + columns + ")").c_str());
        insert(name, rows);
    }

    // `into` may carry a column list, as in `monster (no)`. A failed ASSERT returns from this
    // helper alone, so the caller goes on.
    static void insert(const std::string& into, const std::string& rows) {
        ASSERT_TRUE(masterFile().write(("INSERT INTO " + into + " VALUES " + rows).c_str())) << into;
    }

    TempSave save;
};

}  // namespace vexhold::test
