/*
 * Opens an SDL window, picks the graphics card or drawing in memory for it, and turns SDL's events
 * into Input calls and the onFocus and onQuit signals. PumpEvents empties the queue into Handle,
 * and pointer positions pass through ToScreen, which undoes the letterboxing of the picture.
 */
#include "engine/window/window.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/window/gpu_backend.h"
#include "engine/window/letterbox.h"
#include "engine/window/surface_backend.h"

#include <stdexcept>

namespace Engine {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr float kSmallestScale = 0.25f;

// Holds SDL's video subsystem for as long as it lives. The hints come first, because SDL reads
// some of them only while it starts. If the start fails, the constructor throws and the destructor
// does not run, so nothing is quit that was not begun.
struct VideoSystem {
    VideoSystem() {
        // The first finger arrives as the mouse, and the click that focuses the window counts as a tap.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // By default SDL asks an X11 compositor to step aside for its windows; "0" keeps it from
        // asking.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(fmt::format("Cannot reach a display: {}", SDL_GetError()));
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SdlPtr<SDL_Window> Open(const std::string& title, Vec2 screenSize) {
    float scale = 1;
    if (SDL_Rect desktop{}; SDL_GetDisplayUsableBounds(0, &desktop) == 0)
        scale = kShareOfDesktop * std::min(desktop.w / screenSize.x, desktop.h / screenSize.y);
    // A 1080 x 1920 screen on a usable desktop of 1920 x 1040 gets 0.92 * 1040 / 1920, about
    // 0.498, and so a window of 538 x 956. It never opens larger than the screen size, which is
    // also used when the desktop cannot be measured.
    const glm::ivec2 size(screenSize * std::clamp(scale, kSmallestScale, 1.0f));
    SdlPtr<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                               size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window)
        throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    const glm::ivec2 smallest(screenSize * kSmallestScale);
    SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
    return window;
}

// Holding Backspace goes on deleting, so its repeats pass. Repeats of the submit and cancel keys
// are dropped, so that one press acts once.
void FeedKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    if (code == SDLK_BACKSPACE)
        Input::FeedKey(Key::Backspace);
    else if (!event.repeat && (code == SDLK_RETURN || code == SDLK_KP_ENTER))
        Input::FeedKey(Key::Submit);
    else if (!event.repeat && (code == SDLK_ESCAPE || code == SDLK_AC_BACK))
        Input::FeedKey(Key::Cancel);
}

} // namespace

// Members are destroyed from last to first: the backends go before the window they draw to, and
// the window before the video subsystem.
struct Window::Parts {
    VideoSystem video;
    SdlPtr<SDL_Window> window;
    std::unique_ptr<GpuBackend> gpu;
    std::optional<SurfaceBackend> surface;
};

Window::Window(const std::string& title, Vec2 screenSize)
    : m_parts(std::make_unique<Parts>()), m_screenSize(screenSize) {
    m_parts->window = Open(title, screenSize);
    // Needs the window to be stored already. Either gpu or surface is filled from here on, and
    // Backend() relies on it.
    m_parts->gpu = GpuBackend::Create(*m_parts->window, screenSize);
    if (!m_parts->gpu) {
        Log::Info("Drawing without a graphics card: {}", SDL_GetError());
        m_parts->surface.emplace(*m_parts->window, screenSize);
    }
}

// Defined here because the unique_ptr can delete Parts only where the type is complete.
Window::~Window() = default;

RenderBackend& Window::Backend() {
    if (m_parts->gpu)
        return *m_parts->gpu;
    return *m_parts->surface;
}

bool Window::IsVisible() const {
    return !m_inBackground && !(SDL_GetWindowFlags(m_parts->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FeedPress(ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::FeedRelease(ToScreen(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        Input::FeedMove(ToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        // Keeps the fractions of a notch that touchpads and smooth wheels send.
        Input::FeedWheel(event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
        FeedKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Input::FeedText(event.text.text);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            SetFocus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        m_inBackground = event.type == SDL_APP_WILLENTERBACKGROUND;
        SetFocus(!m_inBackground);
        break;
    // The textures on the card are gone, so the copies kept of them must not be drawn again.
    case SDL_RENDER_DEVICE_RESET:
        if (m_parts->gpu)
            m_parts->gpu->ForgetTextures();
        break;
    case SDL_QUIT:
        onQuit();
        break;
    default:
        break;
    }
}

// Window events and app events both end here, and listeners hear only of a change.
void Window::SetFocus(bool hasFocus) {
    if (std::exchange(m_hasFocus, hasFocus) != hasFocus)
        onFocus(hasFocus);
}

Vec2 Window::ToScreen(int x, int y) const {
    int width = 0;
    int height = 0;
    // Mouse events come in window units, which on a high-density display are not pixels, so the
    // picture is laid out again in those units.
    SDL_GetWindowSize(m_parts->window.get(), &width, &height);
    const PixelRect picture = Letterbox(m_screenSize, width, height);
    // Flips y, which SDL counts downwards. With a 400 x 800 screen in a 500 x 800 window the
    // picture starts at x = 50, and a click at (250, 200) becomes (200, 600). A click on the bars
    // falls outside the screen's range.
    return Vec2(x - picture.x, picture.y + picture.height - y) / Vec2(picture.width, picture.height) * m_screenSize;
}

} // namespace Engine
