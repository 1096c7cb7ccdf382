#include "server/Routes.h"

#include <httplib.h>

#include "server/Downloads.h"
#include "server/GameApi.h"
#include "server/Log.h"
#include "server/Maintenance.h"
#include "server/Migration.h"
#include "server/Pages.h"
#include "server/Secrets.h"

namespace vexhold::server {
namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;

constexpr std::size_t kMaxPathBytes = 256;
constexpr std::size_t kMaxBodyBytes = 16 << 10;
constexpr std::size_t kMaxUploadBytes = 16 << 20;
constexpr std::size_t kMaxDrainedBytes = 2 * kMaxUploadBytes;

enum Status { kBadRequest = 400, kNotFound = 404, kTooLarge = 413, kServerFault = 500 };

constexpr const char* kText = "text/plain; charset=utf-8";
constexpr const char* kBytes = "application/octet-stream";
constexpr const char* kRefusedReply = "-1";

constexpr std::string_view kDownloadFolder = "/vexhold_api/dlnew/";
constexpr std::string_view kUploadScript = "/vexhold_migration_upload.php";
constexpr std::string_view kDownloadScript = "/vexhold_migration_download.php";

struct Script {
    std::string_view path;
    std::string (Migration::*run)(std::string_view body);
};

constexpr Script kMigrationScripts[] = {
    {"/vexhold_api/migration_check_state_reg.php", &Migration::checkState},
    {"/vexhold_api/migration_submit.php", &Migration::submit},
    {"/vexhold_api/migration_regist_file.php", &Migration::registerFiles},
    {"/vexhold_api/migration_fetch.php", &Migration::fetch},
    {"/vexhold_api/migration_fetch_complete.php", &Migration::complete},
};

void send(Response& response, const std::optional<std::string>& content, const char* type) {
    if (content) {
        response.set_content(*content, type);
    } else {
        response.status = kNotFound;
    }
}

/// Counts a body as it arrives: its declared length says nothing of a chunked or compressed one. What lies
/// beyond the limit is read and dropped, so that the sender gets to hear our answer.
class Allowance {
public:
    explicit Allowance(std::size_t limit) : limit_(limit) {}

    bool take(std::string& into, const char* data, std::size_t size) {
        received_ += size;
        if (!exceeded()) into.append(data, size);
        return received_ <= kMaxDrainedBytes;
    }

    /// Whether the whole body has been taken; if not, the response says why.
    bool accept(bool readToEnd, Response& response) const {
        // When reading fails, the library has set a status of its own.
        if (exceeded()) response.status = kTooLarge;
        return readToEnd && !exceeded();
    }

private:
    bool exceeded() const { return received_ > limit_; }

    std::size_t limit_;
    std::size_t received_ = 0;
};

void receiveUpload(Migration& migration, const Request& request, const ContentReader& reader,
                   Response& response) {
    // The library's multipart parser buffers what it cannot place, unseen by an allowance. So only a
    // declared length, which the library itself limits, will do here.
    require(!request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding"));

    std::string database, preferences, unknown;
    std::string* part = &unknown;
    Allowance allowance(kMaxUploadBytes);
    const bool readToEnd = reader(
        [&](const httplib::MultipartFormData& header) {
            part = header.name == "sqlite_db"         ? &database
                   : header.name == "userdefault_xml" ? &preferences
                                                      : &unknown;
            return part != &unknown && part->empty();
        },
        [&](const char* data, std::size_t size) { return allowance.take(*part, data, size); });
    if (!allowance.accept(readToEnd, response)) return;
    response.set_content(
        migration.closedForMaintenance() ? kMaintenanceReply : migration.upload(database, preferences),
        kText);
}

void answerPost(const Services& services, std::string_view path, std::string_view body, Response& response) {
    if (path == "/vexhold_api/postnew.php") return send(response, services.api.answer(body), kText);
    if (path == "/vexhold_api/ntimer.php") return send(response, services.api.clockCheck(body), kText);
    if (path == "/getlist.php") {
        require(sameSecret(formValue(body, "k"), services.placeholderKey));
        return send(response, "[]", "application/json");
    }
    if (path.starts_with(kDownloadFolder)) {
        return send(response, services.downloads.read(path.substr(kDownloadFolder.size())), kBytes);
    }

    const auto script = std::ranges::find(kMigrationScripts, path, &Script::path);
    if (script == std::end(kMigrationScripts) && path != kDownloadScript) {
        response.status = kNotFound;
    } else if (services.migration.closedForMaintenance()) {
        send(response, kMaintenanceReply, kText);
    } else if (path == kDownloadScript) {
        send(response, services.migration.download(body), kBytes);
    } else {
        send(response, (services.migration.*script->run)(body), kText);
    }
}

// We read bodies ourselves because the library's form parser would damage names that hold "+" or "=".
void receivePost(const Services& services, const Request& request, const ContentReader& reader,
                 Response& response) try {
    if (request.is_multipart_form_data() != (request.path == kUploadScript)) {
        response.status = kBadRequest;
    } else if (request.path == kUploadScript) {
        receiveUpload(services.migration, request, reader, response);
    } else {
        std::string body;
        Allowance allowance(kMaxBodyBytes);
        const bool readToEnd =
            reader([&](const char* data, std::size_t size) { return allowance.take(body, data, size); });
        if (allowance.accept(readToEnd, response)) answerPost(services, request.path, body, response);
    }
} catch (const Refusal&) {
    // A game would take any text that came with a success for the file it asked for.
    if (request.path == kDownloadScript) response.status = kBadRequest;
    response.set_content(kRefusedReply, kText);
} catch (const std::exception& fault) {
    logLine(fault.what());
    response.status = kServerFault;
}

}  // namespace

void addRoutes(httplib::Server& http, Services services) {
    http.set_payload_max_length(kMaxDrainedBytes);
    // Left to itself, the library would hold the whole body of a request that no route takes.
    http.set_pre_routing_handler([](const Request& request, Response& response) {
        const bool plain =
            request.path.size() <= kMaxPathBytes && request.path.find_first_of("\r\n") == std::string::npos;
        if (plain && request.method == "POST") return httplib::Server::HandlerResponse::Unhandled;
        send(response, request.method == "GET" ? webPage(request.path) : std::nullopt,
             "text/html; charset=utf-8");
        return httplib::Server::HandlerResponse::Handled;
    });
    http.Post(".*", [services](const Request& request, Response& response, const ContentReader& reader) {
        receivePost(services, request, reader, response);
    });
}

}  // namespace vexhold::server
