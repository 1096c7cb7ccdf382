#pragma once

#include <functional>
#include <optional>

#include "core/Api.h"
#include "core/Reply.h"
#include "engine/scene/Layer.h"

namespace vexhold {

/// Chooses the error popup's title and message. A value without a name reads like `Communication`.
enum class ErrorKind {
    Communication = 0,
    Clock = 1,
    Registration = 2,  ///< reads like `Communication`
    NewVersion = 3,    ///< its button opens the store page instead of retrying
    TimeZone = 15,
    NoOpponent = 16,
    Authentication = 97,
    Busy = 98,
    Maintenance = 99,
};

/// What the error popup shows when one request goes wrong. Screens without error numbers leave it empty.
struct ErrorNumbers {
    std::optional<int> failed;   ///< no reply arrived
    std::optional<int> refused;  ///< the reply was not accepted
    ErrorKind kind = ErrorKind::Communication;
};

/// The second base of every screen that talks to a server. It sends the requests, shows the loading popup
/// and the error popup, and calls `retry` when the player closes the latter.
///
///     class Loader : public engine::Layer, private ServerClient {
///         Loader() : ServerClient(static_cast<Layer&>(*this)) { myHttpReqStart(); }
///         void get_castleData() { send(api::asPlayer(8, userno), &Loader::get_castleDataCB, {504, 505}); }
///         void get_castleDataCB(const Reply& reply);  // only for an accepted reply
///         void retry(ErrorKind) override { nav::toRouter(Route::Attack); }
///     };
///
/// The reply to a screen that has left the stage is dropped.
class ServerClient {
public:
    static constexpr int kLoadingTag = 998;
    static constexpr int kErrorTag = 900;

    using OnReply = std::function<void(const Reply&)>;

    struct Layout {
        int loadingZ = 0;
        /// How far below the centre the button of a numbered error popup sits.
        float errorButtonDrop = 60;
        int errorZ = 50;
    };

    explicit ServerClient(engine::Layer& screen) : owner(screen) {}
    ServerClient(engine::Layer& screen, Layout layout) : owner(screen), layout(layout) {}
    virtual ~ServerClient() = default;

    /// Shows the loading popup, unless it is there already.
    void myHttpReqStart();
    void myHttpReqEnd();

    /// Passes an accepted reply on, and shows the error popup for any other outcome.
    void send(api::Request request, OnReply onAccepted, const ErrorNumbers& errors = {});
    template <class Screen>
    void send(api::Request request, void (Screen::*onAccepted)(const Reply&),
              const ErrorNumbers& errors = {}) {
        send(std::move(request), bound(onAccepted), errors);
    }

    /// Passes every outcome on, for a step that has its own idea of failure.
    void exchange(api::Request request, OnReply onReply);
    template <class Screen>
    void exchange(api::Request request, void (Screen::*onReply)(const Reply&)) {
        exchange(std::move(request), bound(onReply));
    }

    /// Whether the reply was accepted; if not, the error popup is shown.
    bool admit(const Reply& reply, const ErrorNumbers& errors = {});
    /// Shows the error popup for an accepted reply that lacks what the step needs.
    void refuse(const ErrorNumbers& errors = {}) { ErrPop(errors.kind, errors.refused); }

    /// Replaces the loading popup by the error popup, and turns the screen's own touches off until it closes.
    void ErrPop(ErrorKind kind = ErrorKind::Communication, std::optional<int> number = {});

protected:
    /// The player has closed the error popup of that kind.
    virtual void retry(ErrorKind kind) = 0;

private:
    template <class Screen>
    OnReply bound(void (Screen::*member)(const Reply&)) {
        return
            [screen = static_cast<Screen*>(&owner), member](const Reply& reply) { (screen->*member)(reply); };
    }

    void closeErrBtn(ErrorKind kind, bool tookTouches);
    void closeErrBtnStore();

    engine::Layer& owner;
    Layout layout;
};

}  // namespace vexhold
