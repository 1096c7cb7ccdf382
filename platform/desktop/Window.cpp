/*
 * Opens an SDL window, runs the game's frames in it and turns SDL's events into touches, keys and
 * text for the director. Each pass of the loop handles waiting events, steps the game, matches
 * text input to the focused box, draws, and sleeps until the next frame is due. In the background
 * it only waits for events. Mouse positions pass from window coordinates through renderer pixels
 * to the design's coordinates, and one touch at a time is tracked by its last position and a flag.
 */
#include "desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/Director.h"
#include "engine/render/Display.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/widgets/InputBox.h"

namespace vexhold::desktop {
namespace {

using engine::director;
using Time = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr double kLongestFrame = 0.1;
constexpr float kShareOfScreenHeight = 0.85f;

// Must directly follow the failed SDL call, because a later one could replace the error text.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Window* openWindow(engine::Size design) {
    // Lets the click that gives the window focus also reach the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Makes SDL send compositions too long for its ordinary editing event as SDL_TEXTEDITING_EXT.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display");
    // Without a display the library falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER is a deliberate choice, so an invisible one is then
    // accepted.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("there is no display to open a window on");
    }
    SDL_Rect screen{};
    SDL_GetDisplayUsableBounds(0, &screen);
    // With 1000 usable units of height and a design 480 high, the scale is 850 / 480, about 1.77.
    // It never drops below 1, which also covers a failed query that leaves the height at 0.
    const float scale = std::max(1.0f, screen.h * kShareOfScreenHeight / design.height);
    SDL_Window* window = SDL_CreateWindow(
        "Vexhold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::lround(design.width * scale),
        std::lround(design.height * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) fail("cannot open a window");
    SDL_SetWindowMinimumSize(window, design.width / 2, design.height / 2);
    return window;
}

void paste(engine::InputBox& box) {
    char* text = SDL_GetClipboardText();
    box.insert(text);
    SDL_free(text);
}

}  // namespace

Window::Window(engine::Size design)
    : window(openWindow(design), SDL_DestroyWindow),
      renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer) {
    // Without an accelerated renderer the window falls back to drawing in software.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) fail("cannot draw in the window");
    // SDL may begin with text input active. Stopping it lets followInputFocus start it, and place
    // the candidate list, when a box first gains focus.
    SDL_StopTextInput();
    director().display().attach(renderer.get());
}

Window::~Window() {
    // The order matters: the display lets go of the renderer before it is destroyed, the renderer
    // goes before its window, and both go before the video subsystem.
    director().display().attach(nullptr);
    renderer.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Outlets Window::outlets() {
    return {
        .openPage =
            [](const std::string& url) {
                if (SDL_OpenURL(url.c_str()) != 0) engine::log("cannot open a browser: {}", SDL_GetError());
            },
        .copyText = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
        .showMessage =
            [this](const std::string& title, const std::string& message) {
                SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                         window.get());
            },
    };
}

void Window::play() {
    Time::time_point lastFrame = Time::now();
    Time::time_point nextFrame = lastFrame;
    while (!closed && !director().hasQuit()) {
        SDL_Event event;
        if (inBackground) {
            // Blocks until something happens, so a hidden game takes no steps and uses almost no
            // processor time.
            if (SDL_WaitEvent(&event)) handle(event);
            continue;
        }
        while (SDL_PollEvent(&event)) handle(event);
        // One of the events just handled may have hidden the window, and then no frame should be
        // stepped or drawn.
        if (inBackground) continue;

        const Time::time_point now = Time::now();
        // The time since the last frame includes any spent in the background: after a minute
        // there, the game advances by 0.1 seconds.
        director().step(static_cast<float>(std::min(Seconds(now - lastFrame).count(), kLongestFrame)));
        lastFrame = now;
        followInputFocus();
        present();

        // Vertical sync alone would not do: it may be absent, or belong to a faster display.
        const auto interval = std::chrono::duration_cast<Time::duration>(Seconds(director().frameInterval()));
        // Normally the deadline moves on by exactly one interval, so small delays do not add up.
        // After a long stall it is pulled up to one interval before now, which prevents a burst of
        // hurried frames to catch up.
        nextFrame = std::max(nextFrame + interval, Time::now() - interval);
        std::this_thread::sleep_until(nextFrame);
    }
}

void Window::present() {
    int width = 0;
    int height = 0;
    // Read anew for each frame, so resizing the window takes effect in the next drawing.
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    director().display().setFrameSize(engine::Size(width, height));
    director().draw();
    SDL_RenderPresent(renderer.get());
    // Comes after presenting, so that this work does not delay the frame just drawn.
    director().display().prepareASheet();
}

void Window::handle(const SDL_Event& event) {
    engine::InputBox* box = director().focusedInput();
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_RENDER_DEVICE_RESET: director().display().reloadTextures(); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // Ends a touch whose release never arrived, so that two never overlap.
            releaseFinger();
            finger = toDesign(event.button.x, event.button.y);
            // The black bars are not part of the game, though things wait there out of sight.
            fingerDown = engine::Rect{{}, engine::windowSize()}.contains(finger);
            if (fingerDown) director().touchBegan(finger);
            break;
        case SDL_MOUSEMOTION:
            if (fingerDown) moveFinger(toDesign(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) releaseFinger();
            break;
        case SDL_TEXTINPUT:
            composing = false;
            // The finished text replaces the composition, which would otherwise remain beside it.
            if (box) box->setComposition("");
            if (box) box->insert(event.text.text);
            break;
        case SDL_TEXTEDITING:
            composing = event.edit.text[0] != '\0';
            if (box) box->setComposition(event.edit.text);
            break;
        case SDL_TEXTEDITING_EXT:
            composing = true;
            if (box) box->setComposition(event.editExt.text);
            // SDL allocates the text of this extended event and leaves it to the receiver to free.
            SDL_free(event.editExt.text);
            break;
        default: break;
    }
}

void Window::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: setInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
        // The button may be released over another window, so the touch ends here.
        case SDL_WINDOWEVENT_FOCUS_LOST: releaseFinger(); break;
        default: break;
    }
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    engine::InputBox* box = director().focusedInput();
    if (!box) {
        // Ignoring repeats makes a held Esc go back only one step.
        if (key == SDLK_ESCAPE && !event.repeat) director().backKey();
        return;
    }
    // While an input method is composing, the keys are its own.
    if (composing) return;
    const bool control = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    const bool shift = (event.keysym.mod & KMOD_SHIFT) != 0;
    if (key == SDLK_BACKSPACE) box->deleteBackward();
    if ((key == SDLK_v && control) || (key == SDLK_INSERT && shift)) paste(*box);
    // While a box has focus, Esc ends the editing and does not act as the back key.
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) box->endEditing();
}

void Window::setInBackground(bool background) {
    // Minimising can bring both a minimised and a hidden event; the game hears of the change once.
    if (background == inBackground) return;
    inBackground = background;
    if (background) {
        // The touch ends before the game is told of the background, and preferences are flushed
        // after it has reacted, so changes it makes then are included.
        releaseFinger();
        director().enterBackground();
        engine::preferences::flush();
    } else {
        director().enterForeground();
    }
}

// A mouse can leap further than a finger does, and a dragged unit only follows a touch that stays on it.
void Window::moveFinger(engine::Point to) {
    constexpr float kLongestStep = 20;
    const engine::Point from = std::exchange(finger, to);
    // A leap of 50 becomes ceil(50 / 20) = 3 moves of about 16.7 each, the last landing exactly on
    // the target. A move of no length gives 0 steps and sends nothing.
    const float steps = std::ceil((to - from).length() / kLongestStep);
    for (float step = 1; step <= steps; ++step) director().touchMoved(from + (to - from) * (step / steps));
}

void Window::releaseFinger() {
    // The flag is cleared before the call, so repeated releases end a touch only once.
    if (std::exchange(fingerDown, false)) director().touchEnded(finger);
}

void Window::followInputFocus() {
    const engine::InputBox* box = director().focusedInput();
    if (!box) {
        if (SDL_IsTextInputActive()) SDL_StopTextInput();
        // A composition cannot outlast its box; if this stayed true, the next box would ignore its
        // editing keys.
        composing = false;
        return;
    }
    if (SDL_IsTextInputActive()) return;
    SDL_StartTextInput();
    // Tells the input method where to put its list of candidates.
    const engine::Rect area = box->worldBox();
    // SDL expects window coordinates here, while the display yields renderer pixels: at a density
    // of 2, pixel 300 becomes 150.
    const float perPixel = 1 / pixelDensity();
    const engine::Point from = director().display().toPixels({area.left(), area.top()}) * perPixel;
    const engine::Point span = director().display().toPixels({area.right(), area.bottom()}) * perPixel - from;
    SDL_Rect rect{static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(span.x),
                  static_cast<int>(span.y)};
    SDL_SetTextInputRect(&rect);
}

float Window::pixelDensity() const {
    int width = 0;
    int pixels = 0;
    SDL_GetWindowSize(window.get(), &width, nullptr);
    SDL_GetRendererOutputSize(renderer.get(), &pixels, nullptr);
    // A window 800 wide drawn with 1600 pixels has a density of 2. If either size is 0, the answer
    // is 1, which avoids dividing by zero here and in followInputFocus.
    return width > 0 && pixels > 0 ? static_cast<float>(pixels) / width : 1;
}

engine::Point Window::toDesign(int x, int y) const {
    // SDL reports the mouse in window coordinates, so they are scaled to pixels before the display
    // converts them: at a density of 2, (100, 50) is passed on as (200, 100).
    return director().display().toDesign(engine::Point(x, y) * pixelDensity());
}

}  // namespace vexhold::desktop
