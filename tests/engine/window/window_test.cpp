#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/window/window.h"
#include "support/world_test.h"

#include <SDL.h>

using namespace Engine;

namespace {

// A window of 400 x 320 on SDL's dummy display, so the picture is the 180 x 320 in its middle.
class WindowTest : public WorldTest {
protected:
    WindowTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        window.emplace("test", Screen::Size());
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (event.type == SDL_WINDOWEVENT)
                native = SDL_GetWindowFromID(event.window.windowID);
        SDL_SetWindowSize(native, 400, 320);
    }

    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        window->PumpEvents();
        Step();
    }

    std::optional<Window> window;
    SDL_Window* native = nullptr;
};

TEST_F(WindowTest, PictureAndPointerShareTheLetterbox) {
    Node::Create("cover").SetLocalScale(100).Add<SpriteRenderer>(Sprite::White());
    Renderer().Draw(Node::Root(), window->Backend());
    const auto* row = static_cast<const Uint32*>(SDL_GetWindowSurface(native)->pixels);
    const auto isLit = [row](int x) { return (row[x] & 0xFF00) != 0; };
    EXPECT_TRUE(!isLit(109) && isLit(110) && isLit(289) && !isLit(290));

    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    EXPECT_FALSE(Input::GetPointer().IsDown());
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 155, .y = 80}});
    EXPECT_TRUE(Input::GetPointer().Began());
    EXPECT_THAT(Input::GetPointer().position, IsNear(180, 960));
}

TEST_F(WindowTest, ReportsEachChangeOfFocusOnceAndQuit) {
    const Object listener;
    std::string heard;
    window->onFocus.Connect(&listener, [&](bool hasFocus) { heard += hasFocus ? "gained " : "lost "; });
    window->onQuit.Connect(&listener, [&] { heard += "quit"; });
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Send({.type = SDL_APP_WILLENTERBACKGROUND});
    EXPECT_FALSE(window->IsVisible());
    Send({.type = SDL_APP_DIDENTERFOREGROUND});
    Send({.type = SDL_QUIT});
    EXPECT_EQ(heard, "lost gained quit");
}

} // namespace
