// What the real game costs, played by the driver. Run from the project's folder. The "Window" ones need a display.
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/window/window.h"
#include "playtest/driver.h"

#include <SDL_hints.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <numeric>

using namespace Engine;
using Playtest::Driver;

namespace {

struct BenchScene {
    const char* name;
    const char* setUp;
    // The part that is measured.
    const char* play;
};

constexpr BenchScene kScenes[]{
    {"forty_rows", "ads empty\nlevel-file bench/forty_rows.board\nclick play\nuntil aiming", "bot"},
    {"map", "ads empty\nset SAVE_HIGHEST_LEVEL 2\nmap",
     "drag 360 400 360 1000\nwait 2\ndrag 360 400 360 1000\nwait 2\ndrag 360 1000 360 400\nwait 2"},
};

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double percent) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(percent / 100 * static_cast<double>(values.size() - 1)));
}

double ResidentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void GameLogic(benchmark::State& state, const BenchScene& scene) {
    Driver driver;
    driver.RunScript(scene.setUp);
    std::vector<double> frames;
    driver.SetFrameTimer([&](double cost) { frames.push_back(cost); });
    const double start = Time::RealNow();
    for (auto _ : state) {
        const double cost = Milliseconds([&] { driver.RunScript(scene.play); });
        state.counters["times_real_time"] = (Time::RealNow() - start) * 1000 / cost;
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_ms"] = Percentile(frames, 50);
    state.counters["p99_ms"] = Percentile(frames, 99);
    state.counters["worst_ms"] = Percentile(frames, 100);
}

void TwoHundredSceneChanges(benchmark::State& state) {
    Driver driver;
    const auto changeScenes = [&](int count) {
        for (int i = 0; i < count; i += 2)
            driver.RunScript("level 2\nuntil button play\nmap");
    };
    driver.Run("ads empty");
    changeScenes(20);
    state.counters["before_mb"] = ResidentMegabytes();
    for (auto _ : state)
        changeScenes(200);
    state.counters["after_mb"] = ResidentMegabytes();
}

// Passes frames on to the window and can show the last one again, which is all that a bare SDL loop would do.
class RepeatingBackend : public RenderBackend {
public:
    explicit RepeatingBackend(RenderBackend& window) : m_window(window) {}

    Vec2 FrameSize() const override { return m_window.FrameSize(); }
    void Submit(const DrawList& list, Color background) override {
        m_last = &list;
        m_window.Submit(list, background);
    }
    void Repeat() { m_window.Submit(*m_last, Color::Black()); }
    std::size_t DrawCalls() const { return m_last->Batches().size(); }

private:
    RenderBackend& m_window;
    const DrawList* m_last = nullptr;
};

void WindowFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<Window> window;
        std::optional<Driver> driver;
        Renderer renderer;
        state.counters["first_frame_ms"] = Milliseconds([&] {
            window.emplace("bench", Playtest::Options{}.screenSize);
            driver.emplace();
            // The splash is loaded at the end of the first step, and shown in the second.
            driver->Step();
            driver->SetDraw([&] { renderer.Draw(Node::Root(), window->Backend()); });
            driver->Step();
        });
    }
}

void WindowFrame(benchmark::State& state, const BenchScene& scene) {
    // Drawing each frame of a whole level without a graphics card would take minutes.
    constexpr int kDrawEvery = 10;
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    Window window("bench", Playtest::Options{}.screenSize);
    RepeatingBackend backend(window.Backend());
    Renderer renderer;
    Driver driver;
    driver.RunScript(scene.setUp);
    // A bare loop has its textures in hand before it starts, so the first frame, which reads and uploads all of
    // them, is not counted.
    renderer.Draw(Node::Root(), backend);

    const auto isDrawn = [] { return Time::Frame() % kDrawEvery == 0; };
    std::vector<double> full, bare;
    std::size_t mostDrawCalls = 0;
    driver.SetDraw([&] {
        if (isDrawn())
            renderer.Draw(Node::Root(), backend);
    });
    driver.SetFrameTimer([&](double cost) {
        if (!isDrawn())
            return;
        full.push_back(cost);
        bare.push_back(Milliseconds([&] { backend.Repeat(); }));
        mostDrawCalls = std::max(mostDrawCalls, backend.DrawCalls());
    });
    for (auto _ : state)
        driver.RunScript(scene.play);

    const auto mean = [](const auto& costs) { return std::reduce(costs.begin(), costs.end()) / costs.size(); };
    state.counters["full_ms"] = mean(full);
    state.counters["bare_ms"] = mean(bare);
    state.counters["ratio"] = mean(full) / mean(bare);
    state.counters["most_draw_calls"] = static_cast<double>(mostDrawCalls);
}

void Once(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] const bool kRegistered = [] {
    Once(benchmark::RegisterBenchmark("TwoHundredSceneChanges", TwoHundredSceneChanges));
    Once(benchmark::RegisterBenchmark("WindowFirstFrame", WindowFirstFrame));
    for (const BenchScene& scene : kScenes) {
        Once(benchmark::RegisterBenchmark(fmt::format("GameLogic/{}", scene.name).c_str(), GameLogic, scene));
        Once(benchmark::RegisterBenchmark(fmt::format("WindowFrame/{}", scene.name).c_str(), WindowFrame, scene));
    }
    return true;
}();

} // namespace
