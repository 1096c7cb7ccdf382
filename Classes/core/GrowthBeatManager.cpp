/*
 * Passes each call on to a method of the host's activity, found by its name and JNI signature.
 */
#include "core/GrowthBeatManager.h"

#include "core/HostActivity.h"

namespace vexhold {

using activity::method;
using engine::host::callBool;
using engine::host::callVoid;

bool GrowthBeatManager::checkApplist(const std::string& packageName) {
    // The signature must match the argument and the result: here a String goes in and a boolean
    // (Z) comes back.
    return callBool(method("checkApplist", "(Ljava/lang/String;)Z"), {packageName});
}

void GrowthBeatManager::sendUserId(int uid) {
    callVoid(method("GBMsendUserId", "(I)V"), {uid});
}

void GrowthBeatManager::sendLoginCnt(int count) {
    callVoid(method("GBMsendLoginCnt", "(I)V"), {count});
}

void GrowthBeatManager::sendAppId(const std::string& appId) {
    callVoid(method("GBMsendAppId", "(Ljava/lang/String;)V"), {appId});
}

void GrowthBeatManager::sendEventId(const std::string& eventId) {
    callVoid(method("GBMsendEventId", "(Ljava/lang/String;)V"), {eventId});
}

void GrowthBeatManager::setPushNotification(bool on) {
    // The host method takes an int, so the flag travels as 1 or 0.
    callVoid(method("GBMsendPush", "(I)V"), {on ? 1 : 0});
}

}  // namespace vexhold
