/*
 * Runs the chain that registers a save for migration, one request at a time. The send button asks
 * for permission, and each response method either starts the next step or ends the chain:
 * permission leads to the password, the password to the upload, and the upload to the registration
 * of the two file names. The upload is the one step that blocks instead of answering through a
 * callback. The password stays in its box and is read again for each request that needs it.
 */
#include "startup/migration/SubmitDialog.h"

#include <fmt/core.h>

#include "core/Common.h"
#include "core/DB.h"
#include "core/InterfaceJNI.h"
#include "core/Pref.h"
#include "core/Settings.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/widgets/InputBox.h"
#include "startup/Player.h"
#include "startup/migration/Export.h"
#include "startup/migration/Upload.h"

namespace vexhold {

using namespace engine;

namespace {

constexpr const char* kSubmitFailed = "資料轉移登錄失敗";

/// The player, and the proof that this is the player's device.
std::string identityFields() {
    return "id=" + playerId() + "&checkid=" + InterfaceJNI::generatingSha256Str(pref::user_uuid.get());
}

/// A player must wait after a migration ("mig=DAY") and after a registration ("reg=DAY").
std::string refusalReason(const std::string& reply) {
    // "mig=12" splits into two fields and gives day 12 of 30; "reg=3" gives day 3 of 7. A reply
    // without a day, such as the maintenance code, gets the general text.
    const auto fields = Common::split(reply, '=');
    const bool moved = reply.find("mig") != std::string::npos;
    const bool registered = reply.find("reg") != std::string::npos;
    if (fields.size() != 2 || !(moved || registered)) return "轉移資料確認失敗";
    return (moved ? "據上次資料轉移的\n時間未到達30天\n(現在第"
                  : "據上次資料轉移的\n時間未到達7天\n(現在第") +
           fields[1] + "天)";
}

}  // namespace

SubmitDialog::SubmitDialog(const ui::Handler& onClose)
    : MigrationDialog(
          "資料轉移的登錄", [this] { checkRegistrationState(); }, onClose),
      onClose(onClose),
      passwordBox(addBox({0, -10}, 16)),
      note(form.text("將以現在的遊戲數據進行登錄", ui::regular(14, kRustRed), {0, 20})),
      messageLine(form.text("", ui::regular(14, kRed), {0, 21})) {
    form.text("請設定資料轉移時\n所需要的密碼\n(8〜16文字的半角英数字)", ui::regular(16, kInk), {0, 68});
    passwordBox.setMasked(true);
}

// There is room for only one of the two above the box.
void SubmitDialog::showMessage(const std::string& text) {
    messageLine.setText(text);
    note.setVisible(text.empty());
}

// The field brings its own "&", so callers append it directly. Both requests must carry the same
// digest, which holds because the shield keeps the box from being edited during the chain.
std::string SubmitDialog::passwordField() const {
    return "&password=" + InterfaceJNI::generatingSha256Str(passwordBox.text());
}

void SubmitDialog::checkRegistrationState() {
    Common::soundData(Sound::Select);
    beginChain();
    post(Settings::shared().api("migration_check_state_reg.php"), identityFields(),
         &SubmitDialog::responseCheckRegistrationState);
}

void SubmitDialog::responseCheckRegistrationState(const std::string& reply) {
    // Anything but the done code, a failed exchange included, ends in the popup, whose button runs
    // onClose. The player does not return to the form from here.
    if (reply == kDone) return execSubmit();
    const auto popup = conclude(onClose);
    popup.text("沒有進行資料轉移的登錄", ui::regular(16, {102, 41, 0}), {0, 70});
    popup.text(refusalReason(reply), ui::regular(14, kBlack), {0, 10});
}

void SubmitDialog::execSubmit() {
    // The password is judged only after the server has allowed a migration, so a refusal comes
    // first. A complaint gives the form back, and the next press starts again from the permission
    // check.
    if (const char* fault = passwordFault(passwordBox.text(), "密碼中含有\n英數字以外的文字"))
        return fail(fault);
    post(Settings::shared().api("migration_submit.php"), identityFields() + passwordField(),
         &SubmitDialog::responseSubmit);
}

void SubmitDialog::responseSubmit(const std::string& reply) {
    if (isDone(reply, kSubmitFailed)) execUpload();
}

void SubmitDialog::execUpload() {
    const std::string exportPath = migration::convUserDefaultToXML();
    if (exportPath.empty()) return fail(kSubmitFailed);

    const std::string reply = migration::upload(files::writablePath(db_file_name), exportPath);
    if (std::string fault; !migration::isValidUploadResponse(reply, fault)) {
        log("error : {}", fault);
        return fail(kSubmitFailed);
    }
    // The check above accepts only a reply of exactly two names, so both indexes exist. The
    // database comes first, as in the upload.
    const auto names = Common::split(reply, '&');
    sendFilename(names[0], names[1]);
}

void SubmitDialog::sendFilename(const std::string& databaseName, const std::string& exportName) {
    // The names have passed as alphanumeric, so they need no escaping in the body.
    post(Settings::shared().api("migration_regist_file.php"),
         fmt::format("id={}{}&filename_db={}&filename_xml={}", playerId(), passwordField(), databaseName,
                     exportName),
         &SubmitDialog::responseSendFilename);
}

void SubmitDialog::responseSendFilename(const std::string& reply) {
    if (!isDone(reply, kSubmitFailed)) return;
    const auto popup = conclude(onClose);
    popup.text("資料轉移登錄完成", ui::regular(18, kRustRed), {0, 70});
    popup.text("資料轉移的\n有效期限為30天\n請在30天之內\n完成資料轉移", ui::regular(14, kBlack), {0, 10});
}

}  // namespace vexhold
