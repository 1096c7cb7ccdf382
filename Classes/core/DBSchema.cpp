/*
 * Builds the tables and columns of the player's database, and checks an existing file against the
 * same list. init_app runs kSchema from top to bottom through createTable, while checkPlayerFile
 * reads those statements as text and looks for the tables and columns they name, so a new entry
 * reaches both. setPlayerFileAside moves a file out of the way, which frees its name for a new
 * one. The order inside kSchema matters: a table's CREATE stands before its ALTERs, and a DROP
 * before the CREATE that makes its table again.
 */
#include <cstdio>
#include <set>
#include <string_view>

#include "core/DBFiles.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace vexhold {

namespace {

/// Saved games carry these texts, the misspelt INTEGRE included. The file needs no version number: adding a
/// column that is already there simply fails. New columns are therefore always added by a further ALTER.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS monster_list (no INTEGER PRIMARY KEY, monsterno INTEGER, date TEXT, "
    "floorno INTEGER, hp INTEGER, posx REAL, posy REAL, status INTEGER, activetime TEXT, personality "
    "INTEGER);",
    "ALTER TABLE monster_list add attribute INTEGER",
    "ALTER TABLE monster_list add rare INTEGER",
    "CREATE TABLE IF NOT EXISTS trap_list (no INTEGER PRIMARY KEY, trapno INTEGER, date TEXT, floorno "
    "INTEGER, posx REAL, posy REAL);",
    "CREATE TABLE IF NOT EXISTS enemy_list (no INTEGER PRIMARY KEY, enemyno INTEGER, date TEXT, floorno "
    "INTEGER, hp INTEGER, posx REAL, posy REAL, status INTEGER);",
    "ALTER TABLE enemy_list add type INTEGER",
    "CREATE TABLE IF NOT EXISTS king_list (no INTEGER PRIMARY KEY, kingno INTEGER, date TEXT);",
    "CREATE TABLE IF NOT EXISTS item_list (no INTEGER PRIMARY KEY, itemno INTEGER, num INTEGER);",
    "CREATE TABLE IF NOT EXISTS brainwashing_list (no INTEGER PRIMARY KEY, enemyno INTEGER, floorno "
    "INTEGER, hp INTEGER, posx REAL, posy REAL, status INTEGER, huntno INTEGER);",
    "CREATE TABLE IF NOT EXISTS quest_list (no INTEGER PRIMARY KEY, comment TEXT, type INTEGER, value "
    "INTEGER, isClear INTEGER);",
    "CREATE TABLE IF NOT EXISTS floor_list (no INTEGER PRIMARY KEY, floorno INTEGER, monsnum INTEGER, "
    "trapnum INTEGER);",
    "CREATE TABLE IF NOT EXISTS battle_recode (no INTEGER PRIMARY KEY, date TEXT, battle_uno INTEGER, "
    "battle_uname TEXT, point INTEGER, exp INTEGER, isDead INTEGER, isRevenge INTEGER, battle_enemynum "
    "INTEGER);",
    "ALTER TABLE battle_recode add worldno INTEGER",
    "ALTER TABLE battle_recode add messageno INTEGER",
    "CREATE TABLE IF NOT EXISTS aggression_recode (no INTEGER PRIMARY KEY, date TEXT, battle_uno INTEGER,"
    " battle_uname TEXT, getpoint INTEGER, getexp INTEGER, isDead INTEGER, battle_point INTEGER, "
    "battle_exp INTEGER, battle_enemynum INTEGER);",
    "ALTER TABLE aggression_recode add worldno INTEGER",
    "CREATE TABLE IF NOT EXISTS tmp_monster_list (no INTEGER PRIMARY KEY, monsterno INTEGER, date TEXT, "
    "floorno INTEGER, hp INTEGER, posx REAL, posy REAL, status INTEGER, activetime TEXT, huntno INTEGER, "
    "droprate INTEGER, huntexp INTEGER, huntpoint INTEGER);",
    "CREATE TABLE IF NOT EXISTS zukan_list (no INTEGER PRIMARY KEY, itemno INTEGER, itemtype INTEGER);",
    "CREATE TABLE IF NOT EXISTS action_history (no INTEGER PRIMARY KEY, date TEXT, type INTEGER, value "
    "INTEGER);",
    "DROP TABLE IF EXISTS tmp_castle_list;",
    "CREATE TABLE IF NOT EXISTS tmp_castle_list (no INTEGER PRIMARY KEY, userno INTEGER, floorno INTEGER,"
    " itemtype INTEGER, itemno INTEGER, hp INTEGER, posx REAL ,posy REAL, personality INTEGER , worldno "
    "INTEGER );",
    "DROP TABLE IF EXISTS tmp_user_list;",
    "CREATE TABLE IF NOT EXISTS tmp_user_list (no INTEGER PRIMARY KEY, userno INTEGER, uname TEXT, "
    "flagitious INTEGER, kingno INTEGER, maxfloor INTEGER, isRevenge INTEGER, worldno INTEGER);",
    "CREATE TABLE IF NOT EXISTS info_data (no INTEGER PRIMARY KEY, date TEXT, infono INTEGRE, info_id "
    "TEXT, info_val INTEGER, comment TEXT, title TEXT, isCheck INTEGER);",
    "CREATE TABLE IF NOT EXISTS dl_data (no INTEGER PRIMARY KEY, fileno INTEGRE, filename TEXT, filetype "
    "INTEGER, filever INTEGER, isDL INTEGER);",
    "CREATE TABLE IF NOT EXISTS tmp_world_battle_result (no INTEGER PRIMARY KEY, winworldno INTEGRE, "
    "loseworldno INTEGER, winnum INTEGER, status INTEGER);",
};

}  // namespace

// Tells whether the file has what the statement asks for, not whether the statement ran. SQLite
// refuses to compile an ALTER whose column exists, so on a second start "ALTER TABLE monster_list
// add rare INTEGER" takes the unprepared branch, logs its line and still counts as success.
bool DB::createTable(const char* statement) {
    auto file = playerFile();
    if (!file.isOpen()) return false;
    auto prepared = file.prepare(statement);
    if (!prepared.prepared()) {
        engine::log("cannot make table");
        return file.foundColumnThere();
    }
    if (!prepared.run()) return false;
    engine::log("create table done!");
    return true;
}

bool DB::init_app() {
    bool complete = true;
    // &= does not short-circuit, so the statements after a failed one still run, and a single
    // failure makes the result false. Each call also empties tmp_castle_list and tmp_user_list,
    // which are dropped and made again; tmp_monster_list keeps its rows.
    for (const char* statement : kSchema) complete &= createTable(statement);
    return complete;
}

DB::PlayerFile DB::checkPlayerFile() {
    auto file = playerFile();
    auto tables = file.prepare("SELECT name FROM sqlite_master WHERE type = 'table'");
    std::set<std::string, std::less<>> found;
    while (tables.next()) found.insert(sql::rowOf<std::string>(tables));
    // SQLite opens a file without reading it, so a wrong header shows no earlier than the query
    // above. This test must precede the loop, where an empty set of names would pass for
    // Incomplete.
    if (file.foundNoDatabase()) return PlayerFile::NotADatabase;
    constexpr std::string_view kCreate = "CREATE TABLE IF NOT EXISTS ";
    constexpr std::string_view kAlter = "ALTER TABLE ";
    for (std::string_view statement : kSchema) {
        // Cuts the prefix and the word behind it off statement, so each call goes on where the
        // last one stopped. "ALTER TABLE monster_list add attribute INTEGER" gives "monster_list"
        // and leaves " add attribute INTEGER", from which the next call takes "attribute".
        const auto wordAfter = [&](std::string_view prefix) {
            statement.remove_prefix(prefix.size());
            const auto word = statement.substr(0, statement.find(' '));
            statement.remove_prefix(word.size());
            return std::string(word);
        };
        // The DROP statements match neither prefix and are passed over.
        if (statement.starts_with(kCreate)) {
            if (!found.contains(wordAfter(kCreate))) return PlayerFile::Incomplete;
        } else if (statement.starts_with(kAlter)) {
            // A file from before a column was added has the table without it, and every write that names
            // the column would fail.
            const std::string table = wordAfter(kAlter);
            const std::string column = wordAfter(" add ");
            if (file.all<std::string>("SELECT name FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE",
                                      table, column)
                    .empty()) {
                return PlayerFile::Incomplete;
            }
        }
    }
    return PlayerFile::Sound;
}

// False does not prove that the file is still in place: the database may have moved and its
// journal not.
bool DB::setPlayerFileAside() {
    namespace files = engine::files;
    const std::string path = files::writablePath(db_file_name);
    const auto aside = files::setAside(path);
    if (!aside) return false;
    engine::log("the player's database cannot be read; moved it to {}", *aside);
    // A journal left by a crash belongs to that file, and would be played back into the new one.
    const std::string journal = path + "-journal";
    // SQLite finds a journal by the database's name plus "-journal", so the renamed pair still
    // belongs together. Having no journal counts as success.
    return !files::exists(journal) || std::rename(journal.c_str(), (*aside + "-journal").c_str()) == 0;
}

}  // namespace vexhold
