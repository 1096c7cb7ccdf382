#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/ui/Popup.h"

namespace engine {
class InputBox;
}

namespace vexhold {

/// What the two dialogs of a data migration share: a form, a line for complaints, and a chain of requests
/// during which nothing can be pressed. Replies go to the dialog, so none outlives the boxes it would read.
///
/// The migration scripts take plain `key=value` bodies and answer with a bare code or a file. Their bodies
/// hold the password's digest and are never logged.
class MigrationDialog : public engine::Layer {
protected:
    static constexpr std::string_view kDone = "1";
    static constexpr std::string_view kMaintenance = "-9999";
    static constexpr const char* kMaintenanceText = "現在伺服器維修中";

    /// Builds the frame with its title and two buttons.
    MigrationDialog(std::string title, ui::Handler onOk, ui::Handler onCancel);

    engine::InputBox& addBox(engine::Point at, float fontSize);
    /// What is wrong with the password, or null. `foreignText` is the complaint about its characters.
    static const char* passwordFault(const std::string& password, const char* foreignText);

    /// Clears the last complaint and shows the loading popup.
    void beginChain();
    /// `onReply` gets the whole body, which is empty when the exchange failed.
    template <class Dialog>
    void post(std::string url, std::string body, void (Dialog::*onReply)(const std::string&)) {
        post(std::move(url), std::move(body), std::bind_front(onReply, static_cast<Dialog*>(this)));
    }
    /// Whether the reply says that the step is done; if not, the chain fails.
    bool isDone(const std::string& reply, const char* failureText);
    /// Ends the chain, if one runs, and gives the form back to the player with that complaint.
    void fail(const char* text);
    /// Ends the chain with a popup over the form, to which the caller adds its words.
    ui::Popup conclude(ui::Handler onOk);

    /// Shows a complaint; the empty text takes it away.
    virtual void showMessage(const std::string& text) = 0;

    const ui::Popup form;

private:
    void post(std::string url, std::string body, std::function<void(const std::string&)> onReply);
};

}  // namespace vexhold
