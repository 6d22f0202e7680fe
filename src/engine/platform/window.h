#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/owner.h"
#include "engine/math/math.h"
#include "engine/platform/device.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace duskline {

/// The game's window and its OpenGL ES 3 context. It hands what the player does to the current runtime.
class Window final : public Owner {
public:
    /// Portrait and fitted to the display, unless given a size. Throws, with a message for the player, when there is
    /// no display or no OpenGL ES 3.
    Window(const std::string& title, std::optional<Vec2> size);
    ~Window() override;

    /// In pixels, of which a high-density display has more than the window has points.
    Vec2 PixelSize() const;
    /// Carries out the runtime's haptics and links from now on.
    void ServeDevice();
    /// False once the player has asked to quit.
    bool PumpEvents();
    bool HasFocus() const { return focused; }
    void Present();

private:
    struct Haptics;

    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void SetFocused(bool value);
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    std::unique_ptr<Haptics> haptics;
    bool focused = true;
    bool closed = false;
};

}  // namespace duskline
