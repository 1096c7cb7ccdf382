/*
 * Answers the calls and message boxes that the engine directs at its host, with desktop means in
 * place of a phone's. Queries such as hashing, the device identifier and screenshots return their
 * result at once, while purchases, reviews and rewards are posted to the director and reach the
 * game later through its callbacks. Browser, clipboard and dialogs go through the outlets, each
 * used only if it is set. Constructing the host replaces the engine's previous backend, which the
 * destructor puts back.
 */
#include "desktop/DesktopHost.h"

#include <filesystem>

#include "core/GoldPacks.h"
#include "core/HostActivity.h"
#include "core/HostCallbacks.h"
#include "engine/Director.h"
#include "engine/system/Clock.h"
#include "engine/system/Digest.h"
#include "engine/system/Files.h"
#include "engine/system/Log.h"

namespace vexhold::desktop {
namespace {

using engine::host::Value;
namespace files = engine::files;

// The game chooses its layout by the leading number of the version.
constexpr char kTallOsVersion[] = "10";
constexpr char kShortOsVersion[] = "2.3.7";

/// A data folder stands for a device.
std::string deviceIdentifier() {
    const std::string path = files::writablePath("device-id");
    std::string identifier = files::read(path).value_or("");
    // A missing file and an empty one both count as a new device. The identifier is written at
    // once, so later calls and runs on the same folder return the same one.
    if (identifier.empty()) {
        identifier = engine::digest::randomUuid();
        files::write(path, identifier);
    }
    return identifier;
}

bool saveToGallery(const std::string& picture) {
    const std::string gallery = files::writablePath("gallery");
    // An error here is not examined: without the folder the copy below fails and the result is
    // false.
    std::error_code reportedByCopy;
    std::filesystem::create_directories(gallery, reportedByCopy);
    const std::string stem = fmt::format("{}/vexhold-{}", gallery, engine::clock::now());
    std::string path = stem + ".png";
    // Pictures saved at the same clock value must not overwrite each other: after vexhold-50.png
    // come vexhold-50-2.png and vexhold-50-3.png.
    for (int copy = 2; files::exists(path); ++copy) path = fmt::format("{}-{}.png", stem, copy);
    if (!files::copy(picture, path)) return false;
    engine::log("host: saved {}", path);
    return true;
}

void purchase(const std::string& productId) {
    // Posted so that the callbacks run after the host call has returned. The lambda holds its own
    // copy of the identifier, as the caller's string may be gone by then.
    engine::director().post([productId] {
        for (const GoldPack& pack : kGoldPacks) {
            if (pack.productId != productId) continue;
            callbacks::onSuccess(std::string(pack.key));
            callbacks::chkShowMap();
            return;
        }
        // Reached only when no gold pack has this identifier, so the game still gets an answer.
        callbacks::onCancel();
    });
}

void logCall(std::string_view name, std::span<const Value> arguments) {
    std::string line = fmt::format("host: {}", name);
    for (const Value& argument : arguments) {
        if (const auto* number = std::get_if<int>(&argument)) line += fmt::format(" {}", *number);
        if (const auto* text = std::get_if<std::string>(&argument)) line += fmt::format(" {}", *text);
    }
    engine::logLine(line);
}

}  // namespace

// The host registers itself last, once the members that its answers depend on are set.
DesktopHost::DesktopHost(bool shortScreen, Outlets outlets)
    : shortScreen(shortScreen), outlets(std::move(outlets)), previous(engine::host::setBackend(this)) {}

DesktopHost::~DesktopHost() {
    engine::host::setBackend(previous);
}

Value DesktopHost::call(const engine::host::Method& method, std::span<const Value> arguments) {
    if (method.className != activity::kClassName) return {};
    const std::string_view name = method.name;
    // Only a leading string argument is used; without one, text is empty.
    const std::string* first = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments[0]);
    const std::string text = first ? *first : "";

    // These are not logged: their texts are save records, passwords and the device's identity.
    if (name == "encodingBase64") return engine::digest::toBase64(text);
    if (name == "decodingBase64") return engine::digest::fromBase64(text);
    if (name == "generatingSha256Str") return engine::digest::sha256(text);
    if (name == "getUUID") return deviceIdentifier();
    if (name == "getOSVersion") return std::string(shortScreen ? kShortOsVersion : kTallOsVersion);
    if (name == "saveScreenShot") return saveToGallery(text);

    logCall(name, arguments);
    if (name == "requestPurchasing") purchase(text);
    if (name == "callSNSApp" && outlets.copyText) outlets.copyText(text);
    // Without this answer the castle would go on asking for a review for ever.
    if (name == "requestReview") engine::director().post(callbacks::setReview);
    // The result is returned before the reward arrives, which comes with the posted callback.
    if (name == "requestAdColony" || name == "requestUnityAds" || name == "requestChartboostReward") {
        engine::director().post(callbacks::setReward);
        return true;
    }
    return {};
}

void DesktopHost::messageBox(const std::string& title, const std::string& message) {
    engine::log("host: {} {}", title, message);
    // The title serves as a command: for a page to open, the message is its address. Score and
    // leaderboard requests end with the log line.
    if (title == activity::kOpenPage) {
        // Links come from the server; any other scheme could start a program or open a local file.
        const bool isWebPage = message.starts_with("http://") || message.starts_with("https://");
        if (isWebPage && outlets.openPage) outlets.openPage(message);
    } else if (title != activity::kSubmitScore && title != activity::kShowLeaderboard) {
        if (outlets.showMessage) outlets.showMessage(title, message);
    }
}

}  // namespace vexhold::desktop
