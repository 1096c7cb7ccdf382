#pragma once

namespace engine {

/// The game as the engine sees it. The host hands one to `Director::run`.
class Application {
public:
    virtual ~Application() = default;

    /// Chooses the design size and the resources, and asks for the first scene.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

}  // namespace engine
