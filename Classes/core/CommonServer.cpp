/*
 * Takes the two server addresses from the settings and joins the player's saved values into one
 * comma-separated line, whose two variants differ only in the key they carry.
 */
#include <fmt/core.h>

#include "core/Common.h"
#include "core/Pref.h"
#include "core/Settings.h"

namespace vexhold {

namespace {

// The eleven values are told apart only by position, the key being second, so their order is part
// of the format.
std::string userData(const std::string& checkKey) {
    return fmt::format("{},{},{},{},{},{},{},{},{},{},{}", pref::uid.get(), checkKey, pref::uname.get(),
                       pref::flagitious.get(), pref::point.get(), pref::exp.get(), pref::kingno.get(),
                       pref::maxfloor.get(), pref::monsbox.get(), pref::trapbox.get(), pref::rticket.get());
}

}  // namespace

std::string Common::serverUrl() {
    return Settings::shared().api("postnew.php");
}

std::string Common::downloadUrl() {
    return Settings::shared().api("dlnew/");
}

std::string Common::userDataString() {
    return userData(pref::checkkey.get());
}

std::string Common::userDataStringFirst() {
    return userData(Settings::shared().placeholderKey);
}

}  // namespace vexhold
