/*
 * Sets up one empty scene for each test and steps the director by hand, a sixtieth of a second at
 * a time.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace engine::test {

/// An empty screen on stage, a finger and a log of what happened.
class Stage : public testing::Test {
protected:
    void SetUp() override {
        director().replaceScene(make<Scene>(screen));
        // The requested scene takes the stage only at the next frame.
        frame();
    }
    void TearDown() override { director().shutDown(); }

    static void frame() { director().step(1.0f / 60); }
    static void play(double seconds) {
        // Time is rounded to whole frames, so 0.25 seconds are 15 steps.
        for (long i = std::lround(seconds * 60); i > 0; --i) frame();
    }
    static void tap(Point at) {
        director().touchBegan(at);
        director().touchEnded(at);
    }
    std::function<void()> note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    Ref<Layer> screen = make<Layer>();
    std::vector<std::string> events;
};

}  // namespace engine::test
