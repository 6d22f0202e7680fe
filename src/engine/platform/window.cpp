/*
 * Opens the SDL window with its OpenGL ES 3 context and ties it to the game. PumpEvents turns
 * SDL's events into InputFeed calls and gives the runtime the window's size, Present shows the
 * drawn frame, and ServeDevice takes Device's haptic and link requests to SDL. Losing focus
 * suspends the runtime and gaining it resumes it. PumpEvents uses Runtime::Current(), so a runtime
 * has to exist before the first pump.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/input.h"

namespace duskline {
namespace {

constexpr float portraitAspect = 9.0f / 16;
/// The share of the desktop's height that the window starts with, leaving room for its title bar.
constexpr float desktopShare = 0.9f;

/// Left to itself the library falls back on a driver that shows nothing.
void OpenDisplay() {
    // The hint has to be set before the video subsystem starts, which is when the driver is
    // chosen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error("there is no display to open a window on");
}

// For a 1920x1080 desktop the height is min(972, 3413) = 972 and the width 546.75. On a narrow
// desktop the second bound wins, which keeps the window no wider than the desktop.
Vec2 FittedSize() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float height =
        std::min(static_cast<float>(desktop.h) * desktopShare, static_cast<float>(desktop.w) / portraitAspect);
    return {height * portraitAspect, height};
}

SDL_Window* OpenWindow(const std::string& title, Vec2 size) {
    // The attributes shape the window as it is created, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                            RoundToInt(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void FeedKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_SPACE: return InputFeed::PressKey(Key::Space);
        case SDLK_BACKSPACE: return InputFeed::PressKey(Key::Backspace);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return InputFeed::PressKey(Key::Enter);
        case SDLK_ESCAPE: return InputFeed::PressKey(Key::Escape);
        case SDLK_F1: return InputFeed::PressKey(Key::F1);
        default: return;
    }
}

void FollowTextEntry() {
    if (Input::IsTextEntryWanted() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    Input::IsTextEntryWanted() ? SDL_StartTextInput() : SDL_StopTextInput();
}

void OpenLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(Format("could not open {}: {}", url, SDL_GetError()));
}

}  // namespace

/// The machine's first device that can rumble, if it has one.
struct Window::Haptics {
    Haptics() {
        // Without haptics device stays null, and the other methods then do nothing.
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) device = SDL_HapticOpen(0);
        if (device) SDL_HapticRumbleInit(device);
    }
    ~Haptics() {
        if (device) SDL_HapticClose(device);
    }

    void Play(HapticImpact impact) const {
        constexpr struct {
            float strength;
            Uint32 milliseconds;
        } rumbles[] = {{0.3f, 20}, {0.6f, 40}, {1, 80}};
        // Indexed by HapticImpact's order: Medium is 1, so 0.6 strength for 40 ms. A new impact
        // needs a row here.
        const auto rumble = rumbles[static_cast<int>(impact)];
        if (device) SDL_HapticRumblePlay(device, rumble.strength, rumble.milliseconds);
    }

    SDL_Haptic* device = nullptr;
};

Window::Window(const std::string& title, std::optional<Vec2> size) {
    OpenDisplay();
    window = OpenWindow(title, size ? *size : FittedSize());
    // A failed window gives a null context too, so one check covers both.
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) throw std::runtime_error(Format("the display has no OpenGL ES 3 ({})", SDL_GetError()));
    // Present does not wait for the display; the frame loop keeps the pace by sleeping.
    SDL_GL_SetSwapInterval(0);
    haptics = std::make_unique<Haptics>();
}

Window::~Window() {
    // The haptic device must be closed while SDL still runs; left to the member's own destruction,
    // that would come after SDL_Quit.
    haptics.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return Vec2(std::max(width, 1), std::max(height, 1));
}

void Window::ServeDevice() {
    Device::OnHapticEvent().Subscribe(this, [this](HapticImpact impact) { haptics->Play(impact); });
    Device::OnOpenLinkEvent().Subscribe(this, &OpenLink);
}

bool Window::PumpEvents() {
    FollowTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Asked anew at each pump, so a resize needs no event of its own.
    Runtime::Current().SetScreenSize(PixelSize());
    return !closed;
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

// The first finger on a touch screen arrives as the mouse, and further fingers are ignored.
void Window::Handle(const SDL_Event& event) {
    const bool primary = event.button.button == SDL_BUTTON_LEFT;
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_WINDOWEVENT: Handle(event.window); break;
        case SDL_MOUSEMOTION: InputFeed::Move(ToPixels(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
            // A press needs focus but a release does not: with no touch down, the input ignores
            // it.
            if (primary && focused) InputFeed::Press(ToPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (primary) InputFeed::Release();
            break;
        case SDL_KEYDOWN: FeedKey(event.key.keysym.sym); break;
        case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
        default: break;
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED) SetFocused(false);
}

void Window::SetFocused(bool value) {
    // Losing focus and being minimized may both be reported; the second finds the value unchanged,
    // so Suspend runs once.
    if (std::exchange(focused, value) == value) return;
    if (focused) return Runtime::Current().Resume();
    // One more frame lets the game see the finger go, so that a held trigger is not still held on return.
    InputFeed::Cancel();
    Runtime::Current().Step(0);
    Runtime::Current().Suspend();
}

Vec2 Window::ToPixels(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // SDL counts points from the top left, the input counts pixels from the bottom left. In a
    // 400x800 window with 800x1600 pixels, (100, 200) becomes (100, 600), then (0.25, 0.75), then
    // (200, 1200). The minimum of 1 keeps a zero size from dividing.
    return Vec2(x, height - y) / Vec2(std::max(width, 1), std::max(height, 1)) * PixelSize();
}

}  // namespace duskline
