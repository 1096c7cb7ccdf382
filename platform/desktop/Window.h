#pragma once

#include <memory>

#include "desktop/DesktopHost.h"
#include "engine/Geometry.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;
union SDL_Event;

namespace vexhold::desktop {

/// The game's window and its frame loop. The mouse is the finger, Esc is the back key, and minimising sends
/// the game to the background.
class Window {
public:
    /// Opens a window of the design's shape, as large as suits the screen. Throws std::runtime_error.
    explicit Window(engine::Size design);
    ~Window();

    /// The browser, the clipboard and message dialogs.
    Outlets outlets();

    /// Plays the launched game until it quits or the window is closed.
    void play();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void setInBackground(bool background);
    void moveFinger(engine::Point to);
    void releaseFinger();
    void followInputFocus();
    void present();
    /// On a dense display the window's own coordinates are coarser than its pixels.
    float pixelDensity() const;
    engine::Point toDesign(int x, int y) const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
    engine::Point finger;
    bool fingerDown = false;
    bool inBackground = false;
    bool composing = false;
    bool closed = false;
};

}  // namespace vexhold::desktop
