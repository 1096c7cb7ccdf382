#pragma once

#include "core/Thumbnail.h"

namespace vexhold {

/// An owned monster in the castle's selection area. While it rests after death it shows a countdown.
class ThumMons : public Thumbnail {
public:
    static constexpr int kMeterTag = 10;
    static constexpr int kCountdownTag = 12;
    static constexpr int kRestingTag = 13;

    /// Sets no member, not even `monsterno`. Null when the picture is not loaded.
    static engine::Ref<ThumMons> create(int kind);

    /// Shows the time left until `revivalTime`; once that has passed nothing changes. An empty text means
    /// the monster is ready: the countdown goes and `hp` is full.
    void revivalLabel(const std::string& revivalTime);
    void setAttributeBadge() { addBadge(attribute); }
    void monsAttributeView(bool show) { showChild(kBadgeTag, show); }
    /// Shows or hides a meter that the screen has added.
    void monsHpView(bool show) { showChild(kMeterTag, show); }
    void monsSetGray() { setColor(kGray); }

    int listNo = 0;
    int monsterno = 0;
    int hp = 0;
    int maxHp = 0;  ///< the kind's, without the personality's effect
    Attribute attribute{};
    std::string activetime;  ///< the revival time; empty when ready

private:
    void clearCountdown(engine::Color shade);
    void addCaption(const std::string& text, engine::Color color, float y, int tag);
};

}  // namespace vexhold
