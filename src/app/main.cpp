#include "app/frame_clock.h"
#include "app/game.h"
#include "app/message_box.h"
#include "app/system_message_box.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/window/window.h"

#include <SDL.h>
#include <SDL_main.h>

#include <algorithm>
#include <random>

namespace {

constexpr const char* kTitle = "Flumo Rescue";

// The system's message box is set in a font of its own, which keeps within these many pixels a character and a
// line, and is as large as its text and its button need. It is kept to three quarters of the screen.
constexpr int kMessageCharacterPixels = 12;
constexpr int kMessageLinePixels = 24;
constexpr int kMessageButtonPixels = 120;
constexpr int kFewestMessageColumns = 20;
constexpr int kMostMessageColumns = 72;
constexpr int kFewestMessageLines = 6;
constexpr SDL_Rect kUnknownScreen{0, 0, 720, 1280};

void ShowMessage(Uint32 kind, const std::string& text) {
    // The window, and the video system with it, may be gone already.
    const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_Rect screen = kUnknownScreen;
    if (!hasVideo || SDL_GetDisplayUsableBounds(0, &screen) != 0)
        screen = kUnknownScreen;
    const int columns =
        std::clamp(screen.w * 3 / 4 / kMessageCharacterPixels, kFewestMessageColumns, kMostMessageColumns);
    const int lines = std::max((screen.h * 3 / 4 - kMessageButtonPixels) / kMessageLinePixels, kFewestMessageLines);
    ShowSystemMessageBox(kind, kTitle, WrapForMessageBox(text, columns, lines).c_str());
    if (hasVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Run() {
    const Engine::World::Options options{.seed = std::random_device{}()};
    Engine::Window window(kTitle, options.screenSize);
    const Engine::AudioDevice audio;
    Game game(Platform::ServiceOptions::ForDevice(), options);

    const Engine::Object listener;
    window.onFocus.Connect(&listener, [&](bool hasFocus) { game.SetWindowFocus(hasFocus); });
    window.onQuit.Connect(&listener, [] { Engine::World::Current().Quit(); });

    Engine::Renderer renderer;
    FrameClock clock;
    bool isNewScene = true;
    Engine::Scenes::OnLoaded().Connect(&listener, [&](const std::string&) { isNewScene = true; });
    const auto draw = [&] {
        if (!window.IsVisible())
            return;
        if (!std::exchange(isNewScene, false)) {
            renderer.Draw(Engine::Node::Root(), window.Backend());
            return;
        }
        // A new scene is built under a cover, and its first frame reads and uploads the pages that it shows. The game
        // is not given that time, so that nothing leaps when the cover opens.
        const auto start = FrameClock::Clock::now();
        renderer.BeginScene(Engine::Node::Root(), window.Backend());
        clock.LeaveOut(start);
    };

    while (!game.WantsQuit()) {
        window.PumpEvents();
        game.Frame(clock.Next(), draw);
        // A box would hold up a quit that was asked for in this frame.
        if (const std::optional<std::string> warning = game.WantsQuit() ? std::nullopt : game.TakeSaveWarning())
            ShowMessage(SDL_MESSAGEBOX_WARNING, *warning);
        clock.Pace();
    }
}

} // namespace

int main(int, char**) {
    try {
        Run();
        return 0;
    } catch (const std::exception& error) {
        Engine::Log::Error("{}", error.what());
        ShowMessage(SDL_MESSAGEBOX_ERROR, error.what());
        return 1;
    }
}
