#pragma once

#include <string>
#include <string_view>

namespace vexhold {

/// The web pages the game asks the host to open.
enum class WebPage {
    Store,      ///< the game's page in the store, where a new version is fetched
    Developer,  ///< the maker's page in the store
    Support,
    Rules,
    Credits,
    MigrationManual,
    TarvoStore,
    EventDetail,
    EventEnd,
};

/// Every address and built-in key, in one place. There is no configuration file: a host that wants other
/// values changes `Settings::shared()` before launch. Hosts are written "http://name:port", with no slash
/// at the end.
struct Settings {
    static constexpr const char* kDefaultServer = "http://127.0.0.1:8080";

    static Settings& shared();

    /// Points every host and page at one server.
    void useServer(std::string_view address);

    /// The address of a script in the game API's folder: `api("ntimer.php")`.
    std::string api(std::string_view script) const;
    std::string page(WebPage page) const;

    std::string apiHost = kDefaultServer;
    std::string listHost = kDefaultServer;   ///< serves the partner-app list
    std::string fileHost = kDefaultServer;   ///< keeps the files of a data migration
    std::string storeHost = kDefaultServer;  ///< shows the store and developer pages

    /// Stands in for the check key until the server has issued one.
    std::string placeholderKey = "48151623vex";

    // The integrity copies travel with a data migration, so every installation needs the same scramble
    // keys. Letters only: a scrambled record must not hold a zero byte.
    std::string userInfoKey = "qTzKmWvRbXeLhNcYsJdGuPfAoVkZiBwMrEyHtCnQxSgDlUjFap";
    std::string battleInfoKey = "HvNqLxCeRtYbKmZsWgDuJoPfAiXcTn";
    std::string paramKey = "mGyBwQdSkVrEoZtLhXaNuCjPfKiWxRcTeYbDnUsM";
};

}  // namespace vexhold
