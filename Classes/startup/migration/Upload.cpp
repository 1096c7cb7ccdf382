/*
 * Sends the database and the exported preferences through libcurl in one blocking request, and
 * judges the reply. upload returns the text as it came, so a caller must pass it to
 * isValidUploadResponse before using the names in it. A failed transfer gives an empty text, which
 * that check turns down as well.
 */
#include "startup/migration/Upload.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "core/Api.h"
#include "core/Common.h"
#include "core/Settings.h"
#include "engine/system/Log.h"

namespace vexhold::migration {

namespace {

// The 60 seconds cover the whole transfer, connecting included. The type matters: curl_easy_setopt
// is variadic and reads a long for these options.
constexpr long kTimeoutSeconds = 60;
constexpr long kConnectTimeoutSeconds = 15;
constexpr std::size_t kNameLength = 32;

// Locals are released in reverse order, so the headers and the form outlive the transfer and go
// before the handle.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

std::size_t execUploadCallback(char* data, std::size_t size, std::size_t count, void* context) {
    auto& reply = *static_cast<std::string*>(context);
    // Returning fewer bytes than were offered makes libcurl abort the transfer, and upload then
    // returns nothing. The size is tested before appending, so the last accepted piece may pass
    // the limit.
    if (reply.size() > api::kMaxReplyBytes) return 0;
    reply.append(data, size * count);
    return size * count;
}

bool addFile(curl_mime* form, const char* name, const std::string& path) {
    curl_mimepart* part = curl_mime_addpart(form);
    // Only the path is taken here; libcurl reads the file during the transfer, so it must stay in
    // place until then.
    return curl_mime_name(part, name) == CURLE_OK && curl_mime_filedata(part, path.c_str()) == CURLE_OK;
}

const char* faultOf(const std::string& reply) {
    if (reply == "-9999") return "伺服器維修中";
    if (reply == "-1") return "錯誤";
    const auto names = Common::split(reply, '&');
    if (names.size() != 2) return "應答異常";
    // A good reply is 65 characters long: 32, the "&" and 32 more.
    if (names[0].size() != kNameLength || names[1].size() != kNameLength) return "應答內容過長";
    return std::ranges::all_of(names, Common::isStringAlnum) ? nullptr : "應答文字異常";
}

}  // namespace

std::string upload(const std::string& databasePath, const std::string& exportPath) {
    const Owned<CURL> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl) return {};
    const Owned<curl_mime> form(curl_mime_init(curl), curl_mime_free);
    if (!addFile(form.get(), "sqlite_db", databasePath) ||
        !addFile(form.get(), "userdefault_xml", exportPath)) {
        return {};
    }
    // An empty Expect header sends the body without waiting to be asked for it.
    const Owned<curl_slist> headers(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    const std::string url = Settings::shared().fileHost + "/vexhold_migration_upload.php";

    std::string reply;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, form.get());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // Without this, the body of an HTTP error page would count as a reply.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, execUploadCallback);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    // A proxy from the environment could not reach a server on this machine.
    if (url.starts_with("http://127.0.0.1")) curl_easy_setopt(curl, CURLOPT_PROXY, "");

    const CURLcode result = curl_easy_perform(curl);
    // After a failure the text may hold part of a reply, so it is dropped.
    if (result == CURLE_OK) return reply;
    engine::log("the upload failed: {}", curl_easy_strerror(result));
    return {};
}

bool isValidUploadResponse(const std::string& reply, std::string& message) {
    const char* fault = faultOf(reply);
    if (fault) message = fault;
    return !fault;
}

}  // namespace vexhold::migration
