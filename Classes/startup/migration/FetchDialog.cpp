/*
 * Fetches a save from another device in a chain of posts, where each reply handler starts the next
 * step: ask for the file names, download the files, import them, report completion. The two file
 * names are kept in members, and whether each is empty decides later steps. A failure ends the
 * chain with a message. When an earlier import still owes the server its completion, the chain
 * goes straight to the last post.
 */
#include "startup/migration/FetchDialog.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/Common.h"
#include "core/Deed.h"
#include "core/InterfaceJNI.h"
#include "core/Pref.h"
#include "core/Settings.h"
#include "core/StatusSprite.h"
#include "engine/Notifications.h"
#include "engine/system/Files.h"
#include "engine/widgets/InputBox.h"
#include "startup/Player.h"
#include "startup/migration/Import.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr const char* kFetchFailed = "轉移資料獲取失敗";
constexpr const char* kSaveFailed = "轉移資料保存失敗";

struct Refusal {
    std::string_view reply;
    const char* text;
};
constexpr Refusal kRefusals[] = {{"-2", "ID或者密碼不正確"},
                                 {"-3", "該賬戶已經完成資料轉移"},
                                 {"-4", "已超出轉移資料的期限"},
                                 {"-5", "轉移資料的登錄還沒有完成"}};

// Gives null for an ID without fault. The length comes first and is counted in bytes: eight
// letters pass, nine do not.
const char* idFault(const std::string& id) {
    if (id.size() > 8) return "ID過長";
    return Common::isStringAlnum(id) ? nullptr : "ID中含有英數字以外的文字";
}

/// Splits one `key=value` of the name list.
bool isValidResponseBodyColumn(const std::string& field, std::vector<std::string>& parts) {
    parts = Common::split(field, '=');
    // "ud=abc1" splits into two parts and passes; "ud=a=b" gives three and fails. Since the value
    // must be alphanumeric, it can go into the next request's body as it stands.
    return parts.size() == 2 && std::ranges::all_of(parts, Common::isStringAlnum);
}

std::string downloadUrl() {
    return Settings::shared().fileHost + "/vexhold_migration_download.php";
}

}  // namespace

FetchDialog::FetchDialog(ui::Handler onCancel, ui::Handler onMoved)
    : MigrationDialog(
          "資料轉移", [this] { execFetch(); }, std::move(onCancel)),
      onMoved(std::move(onMoved)),
      idBox(addBox({0, 40}, 10)),
      passwordBox(addBox({0, -20}, 10)),
      messageLine(form.text("", ui::regular(14, kRed).anchored(anchor::top), {0, 110})) {
    form.text("舊手機的ID", ui::regular(16, kBlack), {0, 72});
    form.text("密碼", ui::regular(16, kBlack), {0, 8});
    passwordBox.setMasked(true);
}

void FetchDialog::showMessage(const std::string& text) {
    messageLine.setText(text);
}

void FetchDialog::execFetch() {
    Common::soundData(Sound::Select);
    const std::string id = idBox.text();
    if (const char* fault = idFault(id)) return fail(fault);
    if (const char* fault = passwordFault(passwordBox.text(), "密碼中含有英數字以外的文字"))
        return fail(fault);

    beginChain();
    // Has to come before the comparison with playerId(). After an import this device may already
    // hold the fetched user number, and the same ID typed again would be turned away with the
    // completion still unsent.
    if (migration::owesCompletion(id)) return sendComplete();
    if (id == playerId()) return fail("此ID正在該機中使用");
    post(Settings::shared().api("migration_fetch.php"),
         "id=" + id + "&password=" + InterfaceJNI::generatingSha256Str(passwordBox.text()),
         &FetchDialog::responseFetch);
}

void FetchDialog::responseFetch(const std::string& reply) {
    if (reply == kMaintenance) return fail(kMaintenanceText);
    const auto refusal = std::ranges::find(kRefusals, reply, &Refusal::reply);
    if (refusal != std::end(kRefusals)) return fail(refusal->text);
    if (!readNameList(reply)) return fail(kFetchFailed);
    execDownloadXML();
}

// The list is "ud=NAME&db=NAME", in either order, or one of the two alone.
bool FetchDialog::readNameList(const std::string& reply) {
    // Names from an earlier attempt must not linger, because later steps go by which of the two is
    // empty.
    xmlName.clear();
    databaseName.clear();
    for (const std::string& field : Common::split(reply, '&')) {
        std::vector<std::string> parts;
        if (!isValidResponseBodyColumn(field, parts)) return false;
        // The key only has to contain "ud" or "db". Each name is filled once: "ud=a1&db=b2" sets
        // both, while "ud=a1&ud=a2" reaches the last branch and the whole list is refused.
        if (xmlName.empty() && parts[0].find("ud") != std::string::npos) {
            xmlName = parts[1];
        } else if (databaseName.empty() && parts[0].find("db") != std::string::npos) {
            databaseName = parts[1];
        } else {
            return false;
        }
    }
    return !xmlName.empty() || !databaseName.empty();
}

void FetchDialog::execDownloadXML() {
    if (xmlName.empty()) return execDownloadDB();
    post(downloadUrl(), "filename=" + xmlName, &FetchDialog::responseDownloadXML);
}

void FetchDialog::responseDownloadXML(const std::string& reply) {
    if (keepDownload(reply, migration::kFetchedExportFile)) execDownloadDB();
}

void FetchDialog::execDownloadDB() {
    post(downloadUrl(), "filename=" + databaseName, &FetchDialog::responseDownloadDB);
}

void FetchDialog::responseDownloadDB(const std::string& reply) {
    if (keepDownload(reply, migration::kFetchedDatabaseFile)) execMigration();
}

// The reply's whole body becomes the file, so an empty or maintenance reply must be caught before
// the write. When this returns false the message has already been shown, and the caller has
// nothing left to do.
bool FetchDialog::keepDownload(const std::string& reply, const char* fileName) {
    if (reply.empty()) {
        fail(kFetchFailed);
    } else if (reply == kMaintenance) {
        fail(kMaintenanceText);
    } else if (!files::write(files::writablePath(fileName), reply)) {
        deed::tellOfFailedWrite();
        fail(kSaveFailed);
    } else {
        return true;
    }
    return false;
}

void FetchDialog::execMigration() {
    using enum migration::Content;
    const auto content = xmlName.empty() ? Database : databaseName.empty() ? Preferences : Both;
    // Completion is reported only after the import succeeded; a failure here leaves the server
    // untold.
    if (!migration::importSave(content, idBox.text())) return fail(kSaveFailed);
    notifications::post(kMyStatus);
    sendComplete();
}

void FetchDialog::sendComplete() {
    // The boxes are read again because execFetch() can come here directly, without a download or
    // import in this run.
    post(Settings::shared().api("migration_fetch_complete.php"),
         fmt::format("id={}&uuid={}&password={}&os={}", idBox.text(), pref::migration_uuid.get(),
                     InterfaceJNI::generatingSha256Str(passwordBox.text()), Common::getPlatformStr()),
         &FetchDialog::responseComplete);
}

void FetchDialog::responseComplete(const std::string& reply) {
    if (!isDone(reply, kFetchFailed)) return;
    // Noted only once the server has confirmed. Until then owesCompletion() can bring a later
    // attempt straight back to sendComplete(), without a second import.
    migration::noteCompletion();
    conclude(onMoved).text("資料轉移完成", ui::regular(22, kRustRed), {0, 30});
}

}  // namespace vexhold
