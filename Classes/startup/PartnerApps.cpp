/*
 * Finds partner apps that are newly present on the device, reports them and pays the reward
 * promised for one of them. The reply to listRequest is meant for reportNewInstalls, which
 * compares it with the packages in the seen-apps file, rewrites that file and says whether the
 * reward is due. payReward then reads the promise again from its own file, credits it and deletes
 * that file. The two steps share no state in memory, and payReward does not check that the reward
 * is due, so its caller must.
 */
#include "startup/PartnerApps.h"

#include <tinyxml2.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/Common.h"
#include "core/Deed.h"
#include "core/GrowthBeatManager.h"
#include "core/GuardedWrite.h"
#include "core/HostCallbacks.h"
#include "core/Pref.h"
#include "core/Settings.h"
#include "engine/system/Files.h"
#include "engine/system/PropertyList.h"

namespace vexhold::partners {

using namespace engine;

namespace {

constexpr std::string_view kSeenKey = "listArray";

// A file that cannot be read counts as an empty list.
PropertyList readList(const char* file) {
    return PropertyList::read(files::writablePath(file)).value_or(PropertyList());
}

// Gives an empty string when the field is absent or not a string: an appId sent as the number 12
// counts as missing, where a direct get would throw.
std::string member(const nlohmann::json& app, const char* name) {
    const auto found = app.find(name);
    return found != app.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// The seen-apps file's dictionary without its list, or a new one when the file has none.
tinyxml2::XMLElement& openDictionary(tinyxml2::XMLDocument& file, const std::string& text) {
    file.Parse(text.data(), text.size());
    auto* dictionary =
        tinyxml2::XMLHandle(file).FirstChildElement("plist").FirstChildElement("dict").ToElement();
    // An empty or broken file ends up here as well, and the second Parse discards whatever the
    // first one left. The returned element belongs to the document, so it is valid only as long as
    // that lives.
    if (file.Error() || !dictionary) {
        file.Parse(R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict/></plist>)");
        return *file.RootElement()->FirstChildElement();
    }
    for (auto* key = dictionary->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        if (!key->GetText() || key->GetText() != kSeenKey) continue;
        // The value is the element after its key, so it has to be found and deleted while the key
        // still exists.
        if (auto* value = key->NextSiblingElement()) dictionary->DeleteChild(value);
        dictionary->DeleteChild(key);
        // The loop cannot go on from a deleted key.
        break;
    }
    return *dictionary;
}

void storeSeenApps(const std::vector<std::string>& packages) {
    const std::string path = files::writablePath(kSeenAppsFile);
    tinyxml2::XMLDocument file;
    auto& dictionary = openDictionary(file, files::read(path).value_or(""));
    // The key must directly precede its array, as a property list pairs them by position. SetText
    // needs a terminated string, which data() gives here because the view covers a whole literal.
    dictionary.InsertNewChildElement("key")->SetText(kSeenKey.data());
    auto* array = dictionary.InsertNewChildElement("array");
    for (const std::string& package : packages)
        array->InsertNewChildElement("string")->SetText(package.c_str());
    tinyxml2::XMLPrinter printer;
    file.Print(&printer);
    files::write(path, printer.CStr());
}

}  // namespace

api::Request listRequest() {
    const Settings& settings = Settings::shared();
    return {.url = settings.listHost + "/getlist.php",
            .body = "&k=" + settings.placeholderKey,
            .tag = "getlist",
            .maxReplyBytes = api::kMaxReplyBytes};
}

bool reportNewInstalls(const std::string& list) {
    // With exceptions turned off, malformed text yields a discarded value, which fails the array
    // test below.
    const auto apps = nlohmann::json::parse(list, nullptr, false);
    // A single element is how the list host says that it has nothing to offer.
    if (!apps.is_array() || apps.size() == 1) return false;

    const PropertyList promise = readList(callbacks::kRewardInfoFile);
    const PropertyList seenBefore = readList(kSeenAppsFile);
    const auto& reported = seenBefore[kSeenKey].items();
    // Collected afresh from the current list, so a package that is no longer offered drops out of
    // the file.
    std::vector<std::string> seen;
    bool rewardDue = false;
    for (const auto& app : apps) {
        const std::string package = member(app, "packagename");
        if (package.empty()) continue;
        // A package reported earlier goes straight to seen. A new one that fails the device check
        // or has no appId is left out, and so gets another try next time.
        if (std::ranges::find(reported, package, &PropertyList::text) == reported.end()) {
            if (!GrowthBeatManager::checkApplist(package)) continue;
            const std::string appId = member(app, "appId");
            if (appId.empty()) continue;
            GrowthBeatManager::sendAppId(appId);
            // Accumulates, so a later app that does not match cannot cancel a reward already found
            // due.
            rewardDue |= appId == promise["appId"].text() && Common::isAhead(promise["limit"].text());
        }
        seen.push_back(package);
    }
    storeSeenApps(seen);
    return rewardDue;
}

std::optional<std::string> payReward() {
    const PropertyList promise = readList(callbacks::kRewardInfoFile);
    const std::string& kind = promise["reward"].text();
    const std::string& amount = promise["value"].text();
    // Also the way out when there is no promise file.
    if (kind != "p" && kind != "r") return std::nullopt;
    const bool gold = kind == "p";
    {
        const GuardedWrite guard(Guard::UserInfo);
        (gold ? pref::point : pref::rticket).add(Common::toInteger(amount));
    }
    // The promise is deleted only once the credit is saved: a failed save leaves it for another
    // attempt, and a successful one cannot be paid again.
    if (!Deed::lastLanded()) return std::nullopt;
    files::remove(files::writablePath(callbacks::kRewardInfoFile));
    return gold ? "感謝您下載該遊戲\n作為遊戲下載獎勵\n已贈送" + amount + "G"
                : "感謝您下載該遊戲\n作為遊戲下載獎勵\n已贈送招募券" + amount + "張";
}

}  // namespace vexhold::partners
