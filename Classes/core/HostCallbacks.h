#pragma once

#include <string>

/// What the host tells the game, later or of its own accord. A Java host comes through the native methods
/// of the same names; either way the calls belong on the main thread.
namespace vexhold::callbacks {

/// A property list in the writable directory, with the texts "appId", "reward", "value" and "limit".
inline constexpr char kRewardInfoFile[] = "rewardInfovexhold.svd";

/// Adds the gold of the pack with this key and tells the status bars.
void creditPurchase(const std::string& key);

/// The pack with this key has been paid for. Without a purchase delegate it is credited here.
void onSuccess(const std::string& productId);
void onCancel();
/// The store's screens have closed.
void chkShowMap();

/// A rewarded video was watched to its end.
void setReward();
/// A rewarded video was abandoned.
void setRewardNG();
/// The store's review page has been shown.
void setReview();
void setAdcolonyAvailable(bool available);

/// Grants gold (kind "p") or lottery tickets (kind "r").
void setPoint(const std::string& kind, const std::string& amount);
/// Notes a partner app's reward, which a later start-up pays once that app is installed.
void makeRewardInfoFile(const std::string& appId, const std::string& reward, const std::string& value,
                        const std::string& limit);

}  // namespace vexhold::callbacks
