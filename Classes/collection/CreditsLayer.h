#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ui/HiddenKing.h"
#include "engine/scene/Layer.h"

namespace vexhold {

/// What the two endings share: on a black screen a title picture, five slides and rising lines of text.
/// When they are over a hidden king comes up, and a tap on him ends the show.
class CreditsLayer : public engine::Layer {
protected:
    struct Staging {
        const char* music;
        const char* title;
        std::array<const char*, 5> slides;
        engine::Color lineColor;
        ui::HiddenKing::Role king;
    };

    /// An empty line leaves a gap.
    CreditsLayer(const Staging& staging, const std::vector<std::string>& lines);

    void onEnterFinished() override;
    engine::Node& titlePicture() const { return *title; }

private:
    /// Heard every 6 and every 17 seconds.
    virtual void soundEffectA() = 0;
    virtual void soundEffectB() = 0;
    virtual void changeScene() = 0;

    void akujiimgchange();
    void kingView();
    void kingTweetView();

    Staging staging;
    engine::Node* title = nullptr;
};

}  // namespace vexhold
