// The player's collections and logs: encyclopedia, costumes, hammers, history, notices and downloads.

#include <fmt/core.h>

#include "core/Common.h"
#include "core/DBFiles.h"

namespace vexhold {

// The list shows fewer entries than the trim keeps, so older ones outlast their place on the list.
constexpr int kHistoryShown = 100;
constexpr int kHistoryKept = 150;
constexpr int kNoticesKept = 50;

// Ends inside its WHERE clause, with the type as first parameter, so that callers can append
// further AND conditions.
static const std::string kUnlocks = "SELECT no, itemno, itemtype FROM zukan_list WHERE itemtype = ? ";
static const std::string kNotices =
    "SELECT no, date, infono, info_id, info_val, comment, title, isCheck FROM info_data ";
static const std::string kDownloads = "SELECT no, fileno, filename, filetype, filever, isDL FROM dl_data ";

// Columns are matched to members by position, here and in the readers below, so a change to a
// SELECT's column order needs the same change in its reader.
static void read(const sql::Statement& row, ZukanEntry& entry) {
    row.into(entry.no, entry.itemno, entry.itemtype);
}

static void read(const sql::Statement& row, OwnedKing& king) {
    row.into(king.no, king.kingno);
}

static void read(const sql::Statement& row, OwnedHammer& hammer) {
    row.into(hammer.no, hammer.itemno, hammer.num);
}

static void read(const sql::Statement& row, HistoryEntry& entry) {
    row.into(entry.no, entry.date, entry.type, entry.value);
}

static void read(const sql::Statement& row, Notice& n) {
    row.into(n.no, n.date, n.infono, n.info_id, n.info_val, n.comment, n.title, n.isCheck);
}

static void read(const sql::Statement& row, Download& file) {
    row.into(file.no, file.fileno, file.filename, file.filetype, file.filever, file.isDL);
}

void DB::setZukanList(int itemno, ZukanType itemtype) {
    if (itemno == 0 || itemtype == ZukanType::None) return;
    // The check and the insert are one statement, so no second connection can add the same entry
    // between them. The numbered parameters let each value be bound once and used twice.
    playerFile().write(
        "INSERT INTO zukan_list (itemno, itemtype) SELECT ?1, ?2 "
        "WHERE NOT EXISTS (SELECT 1 FROM zukan_list WHERE itemno = ?1 AND itemtype = ?2)",
        itemno, itemtype);
}

std::vector<ZukanEntry> DB::getMyZukanList(ZukanType itemtype, bool normalOnly) {
    const char* side = "";
    // For monsters, numbers up to 68 and also 99 belong to the normal side. The other types, apart
    // from heroes, ignore `normalOnly`.
    if (normalOnly && itemtype == ZukanType::Monster) side = "AND (itemno <= 68 OR itemno = 99)";
    if (normalOnly && itemtype == ZukanType::Enemy) side = "AND itemno <= 30";
    return playerFile().all<ZukanEntry>(kUnlocks + side, itemtype);
}

// No side filter applies here, so entries that the normal list leaves out are found too.
std::vector<ZukanEntry> DB::getMyZukanCheck(ZukanType itemtype, int itemno) {
    return playerFile().all<ZukanEntry>(kUnlocks + "AND itemno = ?", itemtype, itemno);
}

void DB::regKingListData(int kingno) {
    // A costume that is already owned keeps its first date, because the insert then does nothing.
    playerFile().write(
        "INSERT INTO king_list (kingno, date) SELECT ?1, ?2 "
        "WHERE NOT EXISTS (SELECT 1 FROM king_list WHERE kingno = ?1)",
        kingno, Common::nowDateStr());
}

std::vector<OwnedKing> DB::getKingList() {
    return playerFile().all<OwnedKing>("SELECT no, kingno FROM king_list");
}

bool DB::getmyKingData(int kingno) {
    return playerFile().number("SELECT count(*) FROM king_list WHERE kingno = ?", kingno) > 0;
}

void DB::regHammerData(int itemno) {
    auto file = playerFile();
    // The insert runs only when the update changed no row. A kind used up to 0 still has its row
    // and goes back to 1 through the update; a new kind starts at 1 through the insert.
    if (!file.write("UPDATE item_list SET num = num + 1 WHERE itemno = ?", itemno)) {
        file.write("INSERT INTO item_list (itemno, num) VALUES (?, 1)", itemno);
    }
}

void DB::setHammerData(int itemno, int count) {
    playerFile().write("UPDATE item_list SET num = num - ? WHERE itemno = ? AND num != 0", count, itemno);
}

std::vector<OwnedHammer> DB::getMyHammerList(int itemno) {
    // The bound number picks the condition: 0 tests `num > 0` on each row, while 3 asks for
    // `itemno = 3` whatever its count.
    auto hammers = playerFile().all<OwnedHammer>(
        "SELECT no, itemno, num FROM item_list WHERE iif(?1 = 0, num > 0, itemno = ?1)", itemno);
    for (const OwnedHammer& hammer : hammers) {
        fmt::print("no={}, itemno={}, num={}\n", hammer.no, hammer.itemno, hammer.num);
    }
    return hammers;
}

void DB::regActionHistory(HistoryType type, int value, const std::string& date) {
    auto file = playerFile();
    // Renewing the date moves a repeated entry back to the top of the list, which is sorted by
    // date. Dates are passed as text, so callers need a form whose text order is the order of
    // time.
    if (!file.write("UPDATE action_history SET date = ? WHERE type = ? AND value = ?", date, type, value)) {
        file.write("INSERT INTO action_history (date, type, value) VALUES (?, ?, ?)", date, type, value);
    }
}

std::vector<HistoryEntry> DB::getActionHistory() {
    // `no DESC` settles equal dates in favour of the row with the higher number.
    return playerFile().all<HistoryEntry>(
        "SELECT no, date, type, value FROM action_history ORDER BY date DESC, no DESC LIMIT ?",
        kHistoryShown);
}

void DB::delActionHistory() {
    // Offset 149 picks the date of the 150th newest entry, and only strictly older rows go.
    // Entries sharing that date stay, so more than 150 can remain. With fewer than 150 rows the
    // subquery is NULL, the comparison is never true and nothing is deleted.
    playerFile().write(
        "DELETE FROM action_history "
        "WHERE date < (SELECT date FROM action_history ORDER BY date DESC LIMIT 1 OFFSET ?)",
        kHistoryKept - 1);
}

void DB::regInfoData(int infono, const std::string& info_id, int info_val, const std::string& comment,
                     const std::string& title) {
    // The first notice stored under a number wins: a later call with another text changes neither
    // text nor date. `isCheck` is not given, so the column's default applies.
    playerFile().write(
        "INSERT INTO info_data (infono, info_id, info_val, comment, title, date) SELECT ?1, ?2, ?3, ?4, ?5, "
        "?6 "
        "WHERE NOT EXISTS (SELECT 1 FROM info_data WHERE infono = ?1)",
        infono, info_id, info_val, comment, title, Common::nowDateStr());
}

void DB::delInfoData() {
    // Works like the history trim, with the 50th newest date as the limit. As the list also ends
    // at 50, no notice that it would show is lost.
    playerFile().write(
        "DELETE FROM info_data WHERE date < (SELECT date FROM info_data ORDER BY date DESC LIMIT 1 OFFSET ?)",
        kNoticesKept - 1);
}

std::vector<Notice> DB::getInfoDataList() {
    return playerFile().all<Notice>(kNotices + "ORDER BY date DESC, no DESC LIMIT ?", kNoticesKept);
}

std::optional<Notice> DB::getInfoData(int infono) {
    // 0 stands for the newest notice, so it cannot be used to look up a notice stored under that
    // number.
    if (infono == 0) return playerFile().last<Notice>(kNotices + "ORDER BY date DESC LIMIT 1");
    return playerFile().last<Notice>(kNotices + "WHERE infono = ?", infono);
}

void DB::setInfoCheck(int infono) {
    playerFile().write("UPDATE info_data SET isCheck = 1 WHERE infono = ?", infono);
}

void DB::regdlData(int fileno, const std::string& filename, FileType filetype, int filever) {
    auto file = playerFile();
    // Setting `isDL` to 0 also makes an already stored file pending again, even when its version
    // is unchanged. `fileno` is bound last here but first in the insert.
    if (!file.write("UPDATE dl_data SET filename = ?, filetype = ?, filever = ?, isDL = 0 WHERE fileno = ?",
                    filename, filetype, filever, fileno)) {
        file.write("INSERT INTO dl_data (fileno, filename, filetype, filever, isDL) VALUES (?, ?, ?, ?, 0)",
                   fileno, filename, filetype, filever);
    }
}

std::vector<Download> DB::getdlDataList(DownloadState which) {
    // For 0 or 1 the first half filters by state. Any other value makes the second half true for
    // each row and so lists all files.
    return playerFile().all<Download>(kDownloads + "WHERE isDL = ?1 OR ?1 NOT IN (0, 1) ORDER BY no DESC",
                                      which);
}

std::vector<Download> DB::getdlDataTypeList(FileType filetype) {
    return playerFile().all<Download>(kDownloads + "WHERE isDL = ? AND filetype = ? ORDER BY no DESC",
                                      DownloadState::Stored, filetype);
}

std::optional<Download> DB::getdlData(int fileno) {
    // Returns before a connection is opened.
    if (fileno == 0) return std::nullopt;
    return playerFile().last<Download>(kDownloads + "WHERE fileno = ?", fileno);
}

void DB::setisDLCheck(int fileno, DownloadState isDL) {
    // Changes nothing for a file without a row, so `regdlData` has to come first.
    playerFile().write("UPDATE dl_data SET isDL = ? WHERE fileno = ?", isDL, fileno);
}

void DB::deldlData(int fileno) {
    // Only the row is deleted; the downloaded file itself is not touched here.
    playerFile().write("DELETE FROM dl_data WHERE fileno = ?", fileno);
}

}  // namespace vexhold
