#pragma once

#include <string>

namespace vexhold {

/// The game's calls to the host's analytics and push-notification service.
class GrowthBeatManager {
public:
    GrowthBeatManager() = delete;

    /// True when the app with this package name is installed.
    static bool checkApplist(const std::string& packageName);
    static void sendUserId(int uid);
    static void sendLoginCnt(int count);
    static void sendAppId(const std::string& appId);
    static void sendEventId(const std::string& eventId);
    static void setPushNotification(bool on);
};

}  // namespace vexhold
