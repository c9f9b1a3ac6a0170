#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/atlas.h"
#include "engine/render/picture_test.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/window/gpu_backend.h"
#include "engine/window/window.h"
#include "support/temp_folder.h"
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

// The graphics card's back end on SDL's own software renderer, which draws into a picture in memory.
class GpuBackendTest : public PictureTest {
protected:
    SdlPtr<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)};
    GpuBackend gpu{SdlPtr<SDL_Renderer>(SDL_CreateSoftwareRenderer(surface.get())), Screen::Size()};
};

TEST_F(GpuBackendTest, AnUploadedPageGivesUpItsPixelsUntilAScreenshotReadsThemAgain) {
    const Sprite ball = Sprite::Load("board/ball_blue");
    const Texture& page = *ball.Page();
    Node::Create("ball").At(90, 160).Add<SpriteRenderer>(ball).SetSize({120, 120});
    // Written in memory, it has no file to be read again from.
    Texture written(2, 2);
    written.Write({0, 0, 2, 2}, std::vector(4, kRed));
    const SpriteRecord dot{"dot", &written, {0, 0, 2, 2}, {2, 2}, {1, 1}, {}, nullptr};
    Node::Create("dot").At(20, 20).Add<SpriteRenderer>(Sprite(dot)).SetSize({10, 10});

    Draw();
    const std::vector<Rgba> before(picture.Pixels().begin(), picture.Pixels().end());
    ASSERT_LT(std::ranges::count(before, before.front()), std::ssize(before));
    renderer.Draw(Node::Root(), gpu);
    EXPECT_TRUE(gpu.HasUploaded(page) && gpu.HasUploaded(written));
    EXPECT_FALSE(page.IsLoaded());
    EXPECT_TRUE(written.IsLoaded());

    const std::uint32_t loads = page.Loads();
    Draw();
    EXPECT_EQ(page.Loads(), loads + 1);
    EXPECT_TRUE(std::ranges::equal(picture.Pixels(), before));

    // At a change of scene the card lets go of a page that nothing names.
    Scenes::Register("empty", [] {});
    Scenes::Load("empty");
    Step();
    renderer.Draw(Node::Root(), gpu);
    EXPECT_FALSE(gpu.HasUploaded(page));
    EXPECT_FALSE(page.IsLoaded());
}

TEST_F(GpuBackendTest, WhatANewSceneShowsIsUploadedBeforeItIsFirstDrawnAndOnlyOnce) {
    camera.GetNode().KeepAcrossScenes();
    const Sprite ball = Sprite::Load("board/ball_blue");
    const Sprite tree = Sprite::Load("map/apple_tree");
    const Sprite count = Sprite::Load("tutorial/count_2");
    Scenes::Register("board", [&] {
        Node::Create("ball").Add<SpriteRenderer>(ball).SetSize({120, 120});
        // Hidden, but there to be shown at any moment.
        Node::Create("count").SetActive(false).Add<SpriteRenderer>(count).SetSize({120, 120});
    });
    Scenes::Register("map", [&] { Node::Create("tree").Add<SpriteRenderer>(tree).SetSize({120, 120}); });

    Scenes::Load("map");
    Step();
    renderer.Draw(Node::Root(), gpu);
    ASSERT_TRUE(gpu.HasUploaded(*tree.Page()));

    Scenes::Load("board");
    Step();
    const std::uint32_t loads = ball.Page()->Loads();
    EXPECT_TRUE(renderer.PrepareScene(Node::Root(), gpu));
    EXPECT_TRUE(gpu.HasUploaded(*ball.Page()));
    EXPECT_EQ(ball.Page()->Loads(), loads + 1);
    // A hidden sprite's page is kept in memory if it is there, but is read only when it is shown.
    EXPECT_FALSE(gpu.HasUploaded(*count.Page()) || gpu.HasUploaded(*tree.Page()));
    EXPECT_FALSE(renderer.PrepareScene(Node::Root(), gpu));
    renderer.Draw(Node::Root(), gpu);
    EXPECT_EQ(ball.Page()->Loads(), loads + 1);
}

// A page whose file has gone by the time the card needs it again is drawn clear, with one error that names the file.
TEST_F(GpuBackendTest, APageWhoseFileHasGoneIsNamedOnceWhenUploadedAgain) {
    const TempFolder folder;
    const Texture& shipped = *Sprite::Load("board/ball_blue").Page();
    const std::filesystem::path file = folder.Path() / shipped.File().filename();
    std::filesystem::copy_file(shipped.File(), file);
    const Texture page(shipped.Width(), shipped.Height(), file);
    const SpriteRecord dot{"dot", &page, {0, 0, 8, 8}, {8, 8}, {4, 4}, {}, nullptr};
    Node::Create("dot").At(20, 20).Add<SpriteRenderer>(Sprite(dot)).SetSize({10, 10});
    renderer.Draw(Node::Root(), gpu);
    ASSERT_TRUE(gpu.HasUploaded(page));

    std::filesystem::remove(file);
    gpu.Release(page);
    const Log::Capture errors;
    renderer.Draw(Node::Root(), gpu);
    EXPECT_TRUE(gpu.HasUploaded(page));
    EXPECT_FALSE(page.IsLoaded());
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_TRUE(errors.Contains(file.string()));
}

} // namespace
