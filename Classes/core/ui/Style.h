#pragma once

#include "engine/render/TextLayout.h"

namespace vexhold {

// The colours that several screens share. One used in a single place is written there: `{30, 30, 30}`.
inline constexpr engine::Color kWhite{255, 255, 255};
inline constexpr engine::Color kBlack{0, 0, 0};
inline constexpr engine::Color kInk{60, 60, 60};         ///< ordinary text on a frame
inline constexpr engine::Color kListGrey{90, 90, 90};    ///< captions of list bars, descriptions
inline constexpr engine::Color kDimGrey{100, 100, 100};  ///< side notes, and the tint of what is disabled
inline constexpr engine::Color kLightGrey{200, 200, 200};
inline constexpr engine::Color kAlertRed{200, 0, 40};
inline constexpr engine::Color kRustRed{200, 40, 0};
inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kBlue{0, 0, 255};
inline constexpr engine::Color kInfoBlue{0, 40, 200};
inline constexpr engine::Color kNoteBlue{40, 0, 200};
inline constexpr engine::Color kSpeechViolet{100, 0, 255};
inline constexpr engine::Color kCharmPink{255, 150, 180};

namespace ui {

/// How a text looks and how it sits on its position: `ui::bold(14, kInk).boxed({100, 18}, Align::Right)`.
struct TextStyle {
    engine::Font font;
    engine::Color color;
    engine::TextBox box;
    engine::Point anchor = engine::anchor::centre;

    constexpr TextStyle boxed(engine::Size size, engine::Align align = engine::Align::Centre,
                              engine::VAlign vAlign = engine::VAlign::Centre) const {
        return {font, color, {size, align, vAlign}, anchor};
    }
    constexpr TextStyle anchored(engine::Point point) const { return {font, color, box, point}; }
    /// Centred lines that start at the position and run downwards, however many they are.
    constexpr TextStyle hanging(engine::Size size = {300, 200}) const {
        return boxed(size, engine::Align::Centre, engine::VAlign::Top).anchored(engine::anchor::top);
    }
};

constexpr TextStyle regular(float size, engine::Color color = kWhite) {
    return {{size, false}, color};
}

constexpr TextStyle bold(float size, engine::Color color = kWhite) {
    return {{size, true}, color};
}

}  // namespace ui
}  // namespace vexhold
