#include "app/game.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/window/window.h"

#include <SDL_main.h>
#include <SDL_messagebox.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kTitle = "Flumo Rescue";
// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float kLongestFrame = 0.1f;

void Run() {
    const Engine::World::Options options{.seed = std::random_device{}()};
    Engine::Window window(kTitle, options.screenSize);
    const Engine::AudioDevice audio;
    Game game(Platform::ServiceOptions::ForDevice(), options);

    const Engine::Object listener;
    window.onFocus.Connect(&listener, [&](bool hasFocus) { game.SetWindowFocus(hasFocus); });
    window.onQuit.Connect(&listener, [] { Engine::World::Current().Quit(); });

    Engine::Renderer renderer;
    const auto draw = [&] {
        if (window.IsVisible())
            renderer.Draw(Engine::Node::Root(), window.Backend());
    };

    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!game.WantsQuit()) {
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(previous, now);
        window.PumpEvents();
        game.Frame(std::min(elapsed.count(), kLongestFrame), draw);
        if (const std::optional<std::string> warning = game.TakeSaveWarning())
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, kTitle, warning->c_str(), nullptr);

        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / Engine::Time::TargetFrameRate(), now);
        std::this_thread::sleep_until(due);
    }
}

} // namespace

int main(int, char**) {
    try {
        Run();
        return 0;
    } catch (const std::exception& error) {
        Engine::Log::Error("{}", error.what());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, error.what(), nullptr);
        return 1;
    }
}
