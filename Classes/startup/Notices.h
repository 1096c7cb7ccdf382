#pragma once

#include "core/Api.h"
#include "core/Rows.h"
#include "core/ui/Widgets.h"

/// Messages from the server, some with a gift, a repair or a link. The synchronisation shows a new one, and
/// the settings screen lists them all.
namespace vexhold::notices {

/// The tag of the popup's backdrop.
inline constexpr int kPopupTag = 300;

/// A link's title is its address, which is never shown.
bool isLink(const Notice& notice);

struct PopupHandlers {
    ui::Handler ok;  ///< the one button of a notice that is no link
    ui::Handler openLink;
    ui::Handler declineLink;
};

/// Shows the notice on a backdrop. The handlers remove it.
void addPopup(engine::Node& screen, const Notice& notice, PopupHandlers handlers);

/// How far a "clean" notice goes.
enum class Cleaning {
    Castle,    ///< everything back into its box
    Thorough,  ///< also mends the tables, drops unknown kinds and forgets the device identity
};

/// Applies a stored notice's gift or repair and marks it taken. One that is taken already does nothing, nor
/// does a link or a plain message. False when the save could not keep it: then the server must not hear
/// that it was read, so that it sends the notice again.
bool take(int infono, Cleaning cleaning);

/// Has the host open a stored link's address.
void openLink(int infono);

/// Tells the server that the notice has been read, so that it is not sent again.
api::Request readReport(int infono);

}  // namespace vexhold::notices
