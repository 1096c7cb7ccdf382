#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/Style.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"

/// Labels, buttons and the small animations that every screen uses.
namespace vexhold::ui {

engine::Ref<engine::Label> label(std::string text, const TextStyle& style);
/// Adds a label at an offset from the centre of `parent`'s box: the caption of a bar or a badge.
engine::Label& addCaption(engine::Node& parent, std::string text, const TextStyle& style,
                          engine::Point offset = {});

/// What happens to a button's pressed picture.
enum class Pressed {
    Plain,
    Shifted,  ///< moved by (2, -2)
    Grown,    ///< a tenth larger, about its centre
};

/// The two pictures of a button. It only views their names, so make one from a formatted name in the call
/// that uses it.
struct Face {
    std::string_view normal;
    std::string_view pressed;
    Pressed look;

    constexpr Face(std::string_view normal, std::string_view pressed, Pressed look = Pressed::Plain)
        : normal(normal), pressed(pressed), look(look) {}
    /// One picture for both states.
    constexpr Face(std::string_view both) : Face(both, both) {}

    constexpr Face shifted() const { return {normal, pressed, Pressed::Shifted}; }
    constexpr Face grown() const { return {normal, pressed, Pressed::Grown}; }
};

inline constexpr Face kYes{"button01_1.png", "button01_2.png"};
inline constexpr Face kNo{"button02_1.png", "button02_2.png"};
inline constexpr Face kOk{"button03_1.png", "button03_2.png"};
inline constexpr Face kSend{"button06_1.png", "button06_2.png"};
inline constexpr Face kSet{"button07_1.png", "button07_2.png"};
inline constexpr Face kBack{"button08_1.png", "button08_2.png"};
inline constexpr Face kClose{"button09_1.png", "button09_2.png"};
inline constexpr Face kSkip{"button12_1.png", "button12_2.png"};
inline constexpr Face kCross{"button_close1.png", "button_close2.png"};
inline constexpr Face kPlus{"plus_button_1.png", "plus_button_2.png", Pressed::Shifted};
inline constexpr Face kMinus{"minus_button_1.png", "minus_button_2.png", Pressed::Shifted};

/// Takes the pressed item or nothing. The helpers play no sound for it.
using Handler = engine::MenuItem::Handler;
using Buttons = std::vector<engine::Ref<engine::MenuItem>>;

engine::Ref<engine::MenuItem> button(const Face& face, Handler handler, int tag = engine::kNoTag);
void setFace(engine::MenuItem& item, const Face& face);
/// Tints both pictures grey.
void dim(engine::MenuItem& item);
/// Puts a picture on both looks of a list bar, 20 from its left end.
void markBar(engine::MenuItem& item, std::string_view picture);
/// Dims a list bar and hangs a padlock on it. It still takes taps, so that it can explain itself.
void lockBar(engine::MenuItem& item);

/// Where a menu goes. The tag is the menu's, not its buttons'.
struct MenuPlacement {
    engine::Point at;
    int z = 0;
    int tag = engine::kNoTag;
    /// Unless given: an ordinary menu's on a screen, `kPopupMenuPriority` through a `Popup`.
    std::optional<int> priority;
    float padding = 20;
};

/// A menu of buttons side by side, or one above the other, centred on the position.
engine::Menu& addRow(engine::Node& parent, const Buttons& buttons, const MenuPlacement& placement);
engine::Menu& addColumn(engine::Node& parent, const Buttons& buttons, const MenuPlacement& placement);
/// One button in a menu of its own.
engine::MenuItem& addButton(engine::Node& parent, const Face& face, Handler handler,
                            const MenuPlacement& placement);

/// Hides the node; after `delay` it appears at twice its size, shrinks to 0.7 and settles at 1.
void popIn(engine::Node& node, float delay);
/// Blinks once a second: for ever, or for that many seconds, after which the node removes itself.
void blink(engine::Node& node, std::optional<int> seconds = {});

enum class Pointing { Up, Down };
/// A tutorial's arrow, blinking as `blink` does.
engine::Ref<engine::Sprite> arrow(Pointing direction, std::optional<int> seconds = {});

/// Two pictures in turn for ever, half a second each.
engine::Ref<engine::Sprite> flipBook(const std::string& first, const std::string& second);

/// Puts a speech bubble `gap` above the speaker's box.
engine::Sprite& addSpeechBubble(engine::Node& speaker, std::string words, float gap = 10);

/// The master data writes a line break as "/".
std::string withLineBreaks(std::string text);

}  // namespace vexhold::ui
