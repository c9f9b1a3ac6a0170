#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"

#include <memory>
#include <string>

union SDL_Event;

namespace Engine {

class RenderBackend;

// The game's window: it fits the desktop, scales the picture when it is resized, and feeds Input.
class Window {
public:
    // `screenSize` is the game's own, in which pointer positions are given. Throws if no window can be opened.
    Window(const std::string& title, Vec2 screenSize);
    ~Window();

    // Takes all that has happened since the last call. Call it before each frame.
    void PumpEvents();

    // Submitting a frame to it shows the frame, and with a graphics card waits for the display.
    RenderBackend& Backend();
    // False while minimised or in the background, when there is no need to draw.
    bool IsVisible() const;

    Signal<bool> onFocus;
    Signal<> onQuit;

private:
    struct Parts;

    void Handle(const SDL_Event& event);
    void SetFocus(bool hasFocus);
    Vec2 ToScreen(int x, int y) const;

    std::unique_ptr<Parts> m_parts;
    Vec2 m_screenSize;
    bool m_hasFocus = true;
    bool m_inBackground = false;
};

} // namespace Engine
