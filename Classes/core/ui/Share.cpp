#include "core/ui/Share.h"

#include "core/Common.h"
#include "core/ui/Screen.h"
#include "engine/Director.h"

namespace vexhold::ui {

using namespace engine;

namespace {

std::string captureScreen(const std::string& file) {
    std::string path = Common::saveScreenShot(file);
    Common::soundData(Sound::Select);
    return path;
}

}  // namespace

Menu& addShareRow(const Popup& popup, Point at, const std::function<void(ShareApp)>& onShare,
                  Ref<MenuItem> extra) {
    const auto icon = [&](std::string_view picture, ShareApp app) {
        return button(Face{picture}.shifted(), [onShare, app] { onShare(app); });
    };
    Buttons buttons{icon("sns_icon1.png", InterfaceJNI::kFacebook),
                    icon("sns_icon2.png", InterfaceJNI::kTwitter),
                    icon("sns_icon3.png", InterfaceJNI::kLine)};
    if (extra) buttons.push_back(std::move(extra));
    return popup.row(buttons, {.at = at, .priority = kPopupExtraPriority, .padding = 16});
}

void share(ShareApp app, const std::string& text, const std::string& picturePath) {
    const char* hashtag = app == InterfaceJNI::kTwitter ? "#vexhold\n" : "";
    InterfaceJNI::callSNSApp(kShareTitle + text + hashtag, app, picturePath);
}

void shareScreen(ShareApp app, const std::string& text, const std::string& file) {
    share(app, text, captureScreen(file));
}

Point noticeAbove(const Node& button) {
    // Half the height of frame A, and a point to spare.
    constexpr float kAboveTheTop = 101;
    return {windowCentre().x, button.worldBox().top() + kAboveTheTop};
}

void savePicture(Node& screen, int noticeTag, std::function<void()> onClose, std::optional<Point> at) {
    // The share row stays within reach under the notice, and an earlier notice is no part of the picture.
    screen.removeChildByTag(noticeTag);
    const std::string path = captureScreen("vexhold_screenshot.png");
    if (!onClose) {
        onClose = [&screen, noticeTag] {
            Common::soundData(Sound::Back);
            screen.removeChildByTag(noticeTag);
        };
    }
    // A popup's share row stands higher on a short screen.
    const Point place = at.value_or(fromCentre(0, byHeight(20, 52)));
    const auto notice = Popup::plain(Frame::A, screen, {.at = place, .z = 104, .tag = noticeTag});
    // Above a button of a short screen there is no room for all of the frame: it is drawn smaller, with its
    // lower edge where it was, clear of the button.
    const float half = notice.size().height / 2;
    if (place.y + half > windowSize().height) {
        notice.node().setScale(kShortScreenFrameScale);
        notice.node().setPosition({place.x, place.y - half * (1 - kShortScreenFrameScale)});
    }
    notice.text("圖像的保存完畢", bold(18, kRustRed), {0, 20});
    // Ahead of the share buttons.
    notice.button(kClose, notice.aboveBottom(40), std::move(onClose), kPopupExtraPriority);
    InterfaceJNI::saveScreenShot(path);
}

}  // namespace vexhold::ui
