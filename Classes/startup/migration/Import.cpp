#include "startup/migration/Import.h"

#include <strings.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/Common.h"
#include "core/DB.h"
#include "core/Deed.h"
#include "core/GuardedWrite.h"
#include "core/InterfaceJNI.h"
#include "core/PlayerId.h"
#include "core/Pref.h"
#include "core/Sql.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "startup/Downloads.h"
#include "startup/Player.h"

namespace vexhold::migration {

using namespace engine;

namespace {

constexpr int kNoImport = 0;
/// What a player owns. The other tables hold records and scratch data.
constexpr const char* kPlayerTables[] = {"monster_list", "trap_list",  "enemy_list", "king_list",
                                         "item_list",    "floor_list", "zukan_list", "brainwashing_list"};

/// The root of the downloaded export, or null when there is none.
const tinyxml2::XMLElement* loadExport(tinyxml2::XMLDocument& document) {
    const bool loaded =
        document.LoadFile(files::writablePath(kFetchedExportFile).c_str()) == tinyxml2::XML_SUCCESS;
    return loaded ? document.FirstChildElement("root") : nullptr;
}

std::optional<int> exported(const tinyxml2::XMLElement& root, pref::Int key) {
    for (auto* element = root.FirstChildElement("int"); element;
         element = element->NextSiblingElement("int")) {
        const char* value = element->Attribute("value");
        if (value && element->Attribute("name", key.name)) return Common::toInteger(value);
    }
    return std::nullopt;
}

/// A garbled export would replace this device's player by one whom the server does not know, or whose
/// castle it turns down at every login.
bool isGarbled(const tinyxml2::XMLElement& root, const std::string& id) {
    constexpr int kMostFloors = 5;
    const auto uid = exported(root, pref::uid);
    const int floors = exported(root, pref::maxfloor).value_or(1);
    return (uid && std::strtoll(id.c_str(), nullptr, 16) != kPlayerIdBase - 1LL * *uid) ||
           exported(root, pref::flagitious).value_or(1) < 1 || exported(root, pref::kingno).value_or(0) < 0 ||
           floors < 1 || floors > kMostFloors;
}

bool isPlayerDatabase(const char* fileName) {
    sql::Connection file(fileName);
    const auto hasTable = [&](const std::string& table) {
        return file.number("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?", table) ==
               1;
    };
    return file.all<std::string>("PRAGMA integrity_check") == std::vector<std::string>{"ok"} &&
           std::ranges::all_of(kPlayerTables, hasTable);
}

/// After an import that was cut off, the database in place may already be the other device's.
bool overwriteDBFile(bool afterACutOff) {
    // A journal left by a crash would be played back into the new file. Reading the old one settles it.
    std::vector<Download> ownPictures = DB::getdlDataList(DownloadState::Stored);
    if (afterACutOff) ownPictures.clear();
    // The other device's deeds may have left preferences in its file, and the next start here would lay them
    // over this device's. The download is ours to change.
    if (sql::Connection fetched(kFetchedDatabaseFile); !deed::forgetStored(fetched)) return false;
    if (!files::copy(files::writablePath(kFetchedDatabaseFile), files::writablePath(db_file_name)))
        return false;
    // The table of downloads has travelled, but the pictures it speaks of have not.
    downloads::requeueAllBut(ownPictures);
    return true;
}

void importElement(const tinyxml2::XMLElement& element) {
    const std::string_view type = element.Name();
    const bool isNumber = type == "int" || type == "float" || type == "boolean";
    const char* key = element.Attribute("name");
    const char* value = isNumber ? element.Attribute("value") : element.GetText();
    // An empty text is written as an element without any, and the player had none.
    if (!isNumber && !value) value = "";
    // The store cannot hold a value without a key: it would be set aside at the next start.
    if (!key || !*key || !value) return;

    if (type == "int") {
        preferences::setInt(key, Common::toInteger(value));
    } else if (type == "float") {
        preferences::setDouble(key, Common::toDouble(value));
    } else if (type == "boolean") {
        preferences::setBool(key, Common::toInteger(value) != 0);
    } else {
        preferences::setString(key, value);
    }
}

void convXMLToUserDefalult(const tinyxml2::XMLElement& root) {
    for (auto* element = root.FirstChildElement(); element; element = element->NextSiblingElement()) {
        importElement(*element);
    }
}

}  // namespace

bool importSave(Content content, const std::string& id) {
    const bool withPreferences = content != Content::Database;
    const bool withDatabase = content != Content::Preferences;
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* root = withPreferences ? loadExport(document) : nullptr;
    if ((withPreferences && !root) || (withDatabase && !isPlayerDatabase(kFetchedDatabaseFile))) return false;
    if (root && isGarbled(*root, id)) return false;

    const int earlierImport = pref::migration_import.get();
    const std::string earlierId = pref::migration_id.get();
    {
        const Deed note;
        pref::migration_import.set(code(content));
        pref::migration_id.set(id);
    }
    if (!Deed::lastLanded()) return false;
    if (withDatabase && !overwriteDBFile(earlierImport != kNoImport)) {
        deed::tellOfFailedWrite();
        const Deed note;
        pref::migration_import.set(earlierImport);
        pref::migration_id.set(earlierId);
        return false;
    }

    {
        const Deed imported;
        if (root) convXMLToUserDefalult(*root);
        pref::migration_import.set(kNoImport);
        pref::migration_uuid.set(InterfaceJNI::getUUID());
        // An uncarried key has kept this device's value; the imported copies know the player's.
        const GuardedWrite guard({Guard::UserInfo, Guard::BattleInfo, Guard::Param});
    }
    return Deed::lastLanded();
}

void finishInterruptedImport() {
    const int content = pref::migration_import.get();
    if (content != kNoImport) importSave(static_cast<Content>(content), pref::migration_id.get());
}

bool owesCompletion(const std::string& id) {
    // An ID is a hexadecimal number, and the server reads it in either case.
    return !id.empty() && pref::migration_import.get() == kNoImport &&
           strcasecmp(id.c_str(), pref::migration_id.get().c_str()) == 0;
}

void noteCompletion() {
    const Deed deed;
    pref::user_uuid.set(pref::migration_uuid.get());
    pref::migration_id.set("");
    pref::migration_uuid.set("");
}

bool finishUnansweredCompletion(const std::string& registered) {
    if (registered.empty() || !owesCompletion(playerId()) || registered != pref::migration_uuid.get()) {
        return false;
    }
    noteCompletion();
    return true;
}

}  // namespace vexhold::migration
