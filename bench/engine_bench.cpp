// What the engine alone costs for a crowded frame, without a graphics card's share.
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton.h"
#include "platform/services.h"
#include "ui/kit/kit.h"

#include <benchmark/benchmark.h>

#include <array>

using namespace Engine;

namespace {

constexpr int kBalls = 300;
constexpr int kSkeletons = 20;

// Fills rows from left to right, with x centred on zero and y growing from zero. The integer
// division centres an odd column count exactly: with 15 columns, x runs from -7 to 7, and index 17
// gives column -5 of row 1, so a spacing of {1, 1.2} yields (-5, 1.2).
Vec2 GridPlace(int index, int columns, Vec2 spacing) {
    return Vec2(index % columns - columns / 2, index / columns) * spacing;
}

// Returns the node that holds the balls.
Node& BuildCrowdedScene() {
    const BuildScope scope;
    Node::Create("Camera").Add<Camera>();

    constexpr std::array kColours{"blue", "green", "orange", "red", "violet"};
    Node& board = Node::Create("Board");
    // 300 balls in 15 columns make 20 rows, which the shift of 12 spreads from y = -12 to y =
    // 10.8.
    for (int i = 0; i < kBalls; ++i)
        board.AddChild("Ball")
            .SetLocalPosition(GridPlace(i, 15, {1, 1.2f}) - Vec2{0, 12})
            .Add<SpriteRenderer>(std::string("board/ball_") + kColours[i % kColours.size()]);
    for (int i = 0; i < kSkeletons; ++i)
        Node::Create("Mascot").SetLocalPosition(GridPlace(i, 5, {3, 3})).Add<Skeleton>("mascot", 1);

    const auto frame =
        Kit::Popup(Kit::SceneCanvas(Node::Create("Canvas")).AddChild("Popup"), {.title = "Level 12", .flumo = true});
    Kit::Stars(frame.body, {0, 172});
    Kit::Number(frame.body, "12,500", {0, 40}, 68);
    Kit::Bar(frame.body, {0, -76}, {270, 36});
    Kit::RoundButton(frame.body, "replay", "ui/icon_replay", {-170, -216});
    Kit::PillButton(frame.body, "next", "Next", {68, -216});
    return board;
}

// Services and world are set up before the nodes, and all of the building stays ahead of the loop,
// so only the frames are timed.
void BallsSkeletonsAndPopup(benchmark::State& state) {
    const Platform::Services services;
    World world;
    Node& board = BuildCrowdedScene();
    Renderer renderer;
    NullBackend backend;
    float scroll = 0;
    for (auto _ : state) {
        // Scrolling keeps every ball's transform from being cached.
        board.At(0, std::sin(scroll += 0.01f));
        // Drawing happens inside the step, so one iteration times both. The fixed sixtieth of a
        // second keeps the simulated time per frame independent of the machine's speed.
        world.Step(1.0f / 60, [&] { renderer.Draw(Node::Root(), backend); });
    }
    state.counters["draw_calls"] = static_cast<double>(backend.DrawCalls());
    state.counters["quads"] = static_cast<double>(backend.Quads());
}

} // namespace

BENCHMARK(BallsSkeletonsAndPopup)->Unit(benchmark::kMillisecond);
