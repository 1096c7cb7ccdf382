#pragma once

#include <optional>
#include <string>

#include "core/Api.h"

/// The maker's other apps. Each is reported to analytics when it is first found installed, and the host may
/// have promised a reward for installing one of them.
namespace vexhold::partners {

/// A property list in the writable folder whose "listArray" names the packages already reported.
inline constexpr const char* kSeenAppsFile = "applist.svd";

api::Request listRequest();

/// Goes through the list host's JSON reply, and says whether the promised reward is now due. A reply that is
/// no array, or has exactly one element, changes nothing.
bool reportNewInstalls(const std::string& list);

/// Pays the promised reward and gives the words of thanks; nothing when there is none that can be paid, or
/// when the save could not keep it.
std::optional<std::string> payReward();

}  // namespace vexhold::partners
