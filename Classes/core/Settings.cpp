/*
 * Builds the web addresses the game uses from the hosts kept in one process-wide object. Addresses
 * are put together at each call, so a changed host shows in the next one asked for.
 */
#include "core/Settings.h"

namespace vexhold {

Settings& Settings::shared() {
    static Settings settings;
    return settings;
}

void Settings::useServer(std::string_view address) {
    while (address.ends_with('/')) address.remove_suffix(1);
    apiHost = listHost = fileHost = storeHost = address;
}

std::string Settings::api(std::string_view script) const {
    return apiHost + "/vexhold_api/" + std::string(script);
}

std::string Settings::page(WebPage page) const {
    switch (page) {
        case WebPage::Store: return storeHost + "/pages/store";
        case WebPage::Developer: return storeHost + "/pages/developer";
        case WebPage::Support: return api("support.php");
        case WebPage::Rules: return api("rule.php");
        case WebPage::Credits: return api("credit.php");
        case WebPage::MigrationManual: return api("migration_manual.html");
        case WebPage::TarvoStore: return api("tarvostore.php");
        case WebPage::EventDetail: return api("event1/eventdetail.php");
        case WebPage::EventEnd: return api("event1/eventend.php");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

}  // namespace vexhold
