/*
 * Brings a fresh save to the state after a first launch by making the server requests directly and
 * writing the answers into the preferences and the database. Registration comes first, because the
 * request for the list of downloads identifies the player by the number and key that it stored.
 * The helper for requests plays on through the driver until the reply is there, and throws if the
 * server refuses.
 */
#include "support/NewPlayer.h"

#include <fmt/core.h>

#include <filesystem>
#include <optional>

#include "core/Common.h"
#include "core/DB.h"
#include "core/GuardedWrite.h"
#include "core/InterfaceJNI.h"
#include "core/Pref.h"
#include "core/Settings.h"
#include "engine/render/Pictures.h"
#include "engine/system/Files.h"
#include "engine/system/HttpClient.h"
#include "engine/system/Resources.h"
#include "startup/Upkeep.h"

namespace vexhold::test {
namespace {

namespace fs = std::filesystem;

// The first four are read below; the fifth is stepped over.
constexpr int kFieldsOfADownload = 5;

/// The fields of the server's reply, which must accept the request.
std::vector<std::string> ask(drive::Driver& driver, int mode, const std::string& parameters) {
    // Shared with the callback, which can then still store a late reply after the wait has thrown
    // and this function is gone.
    const auto reply = std::make_shared<std::optional<engine::http::Response>>();
    engine::http::post(
        {.url = Common::serverUrl(), .body = fmt::format("&m={}&p={}&cash=1", mode, parameters)}, reply,
        [reply](const engine::http::Response& response) { *reply = response; });
    driver.until("the server", [reply] { return reply->has_value(); });
    auto fields = Common::split((*reply)->body, ',');
    // The first field is the status, and a minus sign in it is a refusal: "0,12" passes, while
    // "-1,12" throws, as does a reply with a single field.
    if (!(*reply)->succeeded || fields.size() < 2 || fields[0].find('-') != std::string::npos) {
        throw drive::Failure(fmt::format("mode {} was answered with \"{}\"", mode, (*reply)->body));
    }
    return fields;
}

}  // namespace

void registerNewPlayer(drive::Driver& driver, const std::string& name) {
    upkeep::markLaunch();
    upkeep::upgradeSave(upkeep::kDataVersion);
    {
        const Deed deed;
        DB::setZukanList(1, ZukanType::King);
    }

    const std::string device = InterfaceJNI::getUUID();
    const auto account = ask(driver, 1, device + "," + Settings::shared().placeholderKey);
    {
        // Released before the next request, so that the guard is not held while the driver waits
        // for the server.
        const GuardedWrite guard({Guard::UserInfo, Guard::BattleInfo, Guard::Param});
        // Comes before the account's values, so that no default can overwrite them.
        upkeep::writeFirstRunValues();
        pref::uid.set(std::stoi(account.at(1)));
        pref::uidsend.set(pref::uid.get());
        pref::checkkey.set(account.at(2));
        pref::user_uuid.set(device);
        pref::uname.set(name);
        pref::subname.set(DB::getFlagitiousData(1).comment);
        pref::point.set(1000);
    }
    // Sends the data written above, so it has to follow that block. The key in this reply replaces
    // the one from the first.
    const std::string key = ask(driver, 2, Common::urlencode(Common::userDataString())).at(1);
    const Deed deed;
    pref::checkkey.set(key);
}

void installDownloads(drive::Driver& driver, const std::string& resolution) {
    const fs::path downloads = engine::resources::root() / "download";
    const auto list = ask(driver, 16, fmt::format("{},{}", pref::uid.get(), pref::checkkey.get()));
    const Deed deed;
    // Field 0 is the status, so the records start at 1. With 11 fields they start at 1 and 6, and
    // at 11 the loop stops, since 15 is more than 11. A last record that lacks only its unread
    // fifth field is still taken.
    for (std::size_t at = 1; at + kFieldsOfADownload - 1 <= list.size(); at += kFieldsOfADownload) {
        const int number = std::stoi(list[at]);
        const std::string& name = list[at + 1];
        const fs::path ofResolution = downloads / resolution / name;
        // A link is safe as well as quick: the game replaces files and never writes into them.
        fs::remove(engine::files::writablePath(name));
        // A file made for the resolution wins over the common one of the same name. An old entry
        // has to be removed beforehand, because creating a link fails where something already
        // stands.
        fs::create_symlink(fs::exists(ofResolution) ? ofResolution : downloads / name,
                           engine::files::writablePath(name));
        DB::regdlData(number, name, static_cast<FileType>(std::stoi(list[at + 2])), std::stoi(list[at + 3]));
        DB::setisDLCheck(number, DownloadState::Stored);
    }
}

void loadEverySheet(const std::string& resolution) {
    for (const auto& entry : fs::directory_iterator(engine::resources::root() / resolution)) {
        // Particle files are property lists too, but have no image beside them.
        const fs::path& file = entry.path();
        if (file.extension() == ".plist" && fs::exists(fs::path(file).replace_extension(".png"))) {
            engine::pictures::loadSheet(file.filename().string());
        }
    }
    for (const auto& entry : fs::directory_iterator(engine::files::writableDirectory())) {
        if (entry.path().extension() == ".plist") engine::pictures::loadSheet(entry.path().string());
    }
}

}  // namespace vexhold::test
