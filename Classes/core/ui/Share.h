#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/InterfaceJNI.h"
#include "core/ui/Popup.h"

/// Sharing to social apps and saving a picture of the screen.
namespace vexhold::ui {

using ShareApp = InterfaceJNI::ShareApp;

/// Every shared text begins with the title, followed by the catch line or by a line break.
inline constexpr const char* kShareTitle = "【Vexhold】";
inline constexpr const char* kShareCatchLine = "深淵之主的逆襲！？塔樓爭奪戰\n";

inline constexpr Face kSaveIcon = Face{"sns_icon4.png"}.shifted();
inline constexpr Face kVideoIcon = Face{"sns_icon5.png"}.shifted();

/// The three apps' buttons, 60 apart, and after them an `extra` one such as `button(kSaveIcon, ...)`.
engine::Menu& addShareRow(const Popup& popup, engine::Point at, const std::function<void(ShareApp)>& onShare,
                          engine::Ref<engine::MenuItem> extra = nullptr);

/// Hands the host the title, `text`, the hashtag where the app uses one, and a picture file.
void share(ShareApp app, const std::string& text, const std::string& picturePath);
/// Plays the select sound and shares a picture of the screen as it is now.
void shareScreen(ShareApp app, const std::string& text,
                 const std::string& file = "flagitious_screenshot.png");

/// Plays the select sound, puts a picture of the screen into the gallery and says so in a notice with that
/// tag. The notice's button plays the back sound and removes it, unless the screen has its own `onClose`.
/// The notice stands a little above the window's centre, or at `at`, clear of the buttons that stay within
/// reach while it shows.
void savePicture(engine::Node& screen, int noticeTag, std::function<void()> onClose = {},
                 std::optional<engine::Point> at = {});
/// A place for that notice just above a button that it would otherwise hide.
engine::Point noticeAbove(const engine::Node& button);

}  // namespace vexhold::ui
