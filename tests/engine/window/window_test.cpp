#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/atlas.h"
#include "engine/render/picture_test.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text.h"
#include "engine/window/gpu_backend.h"
#include "engine/window/window.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <fstream>
#include <sstream>

using namespace Engine;
using testing::ElementsAre;
using testing::Pair;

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

// Without a card the pages are drawn from memory: what a cover hides is read a page a frame while it stays, and not in
// the frame in which the cover opens.
TEST_F(WindowTest, WithoutACardThePagesThatACoverHidesAreReadWhileItStays) {
    const Sprite cover = Sprite::Load("map_ui/cover");
    const Sprite ball = Sprite::Load("board/ball_blue");
    ASSERT_NE(cover.Page(), ball.Page());
    Scenes::Register("board", [&] {
        Node::Create("ball").Add<SpriteRenderer>(ball);
        Node::Create("cover").SetLocalScale(100).Add<SpriteRenderer>(cover);
    });
    Scenes::Load("board");
    Step();
    ball.Page()->Unload();
    Renderer renderer;
    EXPECT_TRUE(renderer.PrepareScene(Node::Root(), window->Backend()));
    EXPECT_TRUE(cover.Page()->IsLoaded());
    renderer.Draw(Node::Root(), window->Backend());
    EXPECT_FALSE(ball.Page()->IsLoaded());
    renderer.Draw(Node::Root(), window->Backend());
    EXPECT_TRUE(ball.Page()->IsLoaded());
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
    const SpriteRecord dot{"dot", &written, {0, 0, 2, 2}, {2, 2}, {1, 1}, {}, false, nullptr};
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

// A mask's negative that was asked for early is cut from the pixels of its page's upload, which are read only once.
TEST_F(GpuBackendTest, ANegativeAskedForEarlyIsCutAsItsPageIsUploaded) {
    const Sprite mask = Sprite::Load("tutorial/count_3");
    const SpriteRecord& record = mask.Record();
    const Texture& page = *mask.Page();
    record.negative.reset();
    page.Unload();
    record.CutNegativeEarly();
    ASSERT_FALSE(record.negative);
    const std::uint32_t loads = page.Loads();
    Node::Create("count").At(90, 160).Add<SpriteRenderer>(mask).SetSize({120, 120});
    renderer.Draw(Node::Root(), gpu);
    ASSERT_TRUE(gpu.HasUploaded(page) && record.negative);
    EXPECT_EQ(page.Loads(), loads + 1);

    const std::vector<Rgba> sprite = page.ReadRegion(record.region);
    ASSERT_TRUE(std::ranges::any_of(sprite, [](const Rgba& pixel) { return pixel.back() == 255; }));
    for (std::size_t i = 0; i < sprite.size(); ++i) {
        Rgba expected;
        expected.fill(255 - sprite[i].back());
        ASSERT_EQ(record.negative->Pixels()[i], expected) << i;
    }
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

// Under the cover that hides a level while it is built, its pages are made on the card and filled a step a frame, so
// that the frame in which the cover opens has them all and no frame does more than a step.
TEST_F(GpuBackendTest, WhatACoverHidesIsMadeReadyAStepAFrameWhileItStays) {
    camera.GetNode().KeepAcrossScenes();
    const Sprite cover = Sprite::Load("map_ui/cover");
    const Sprite ball = Sprite::Load("board/ball_blue");
    const Sprite tree = Sprite::Load("map/apple_tree");
    ASSERT_TRUE(cover.Record().isOpaque);
    ASSERT_TRUE(cover.Page() != ball.Page() && cover.Page() != tree.Page() && ball.Page() != tree.Page());
    Ref<Node> covering;
    Scenes::Register("board", [&] {
        Node::Create("ball").Add<SpriteRenderer>(ball).SetSize({120, 120});
        Node::Create("tree").Add<SpriteRenderer>(tree).SetSize({120, 120});
        covering = Node::Create("cover").At(kWidth / 2, kHeight / 2).SetDepth(-1);
        covering->Add<SpriteRenderer>(cover).SetSize({kWidth + 2, kHeight + 2});
    });
    Scenes::Load("board");
    Step();
    const std::vector<const Texture*> hidden{ball.Page(), tree.Page()};
    const auto ready = [&] { return std::ranges::count_if(hidden, [&](auto* page) { return gpu.IsPrepared(*page); }); };
    const auto made = [&] { return std::ranges::count_if(hidden, [&](auto* page) { return gpu.HasUploaded(*page); }); };

    EXPECT_TRUE(renderer.PrepareScene(Node::Root(), gpu));
    renderer.Draw(Node::Root(), gpu);
    EXPECT_TRUE(gpu.IsPrepared(*cover.Page()));
    EXPECT_EQ(made(), 0) << "the scene's first frame does enough";
    std::vector<std::pair<long, long>> steps;
    for (int frame = 0; frame < 5; ++frame) {
        renderer.Draw(Node::Root(), gpu);
        steps.emplace_back(made(), ready());
    }
    EXPECT_THAT(steps, ElementsAre(Pair(1, 0), Pair(1, 1), Pair(2, 1), Pair(2, 2), Pair(2, 2)));

    const std::uint32_t loads = ball.Page()->Loads() + tree.Page()->Loads();
    covering->SetActive(false);
    renderer.Draw(Node::Root(), gpu);
    EXPECT_EQ(ball.Page()->Loads() + tree.Page()->Loads(), loads);
}

// Under a cover that is up already, the frame after the first hands back the memory of the pages let go, and the steps
// wait for the frame after that, so that no frame does both.
TEST_F(GpuBackendTest, UnderACoverThatIsUpTheStepsWaitAFrameForTheMemoryLetGo) {
    camera.GetNode().KeepAcrossScenes();
    const Sprite cover = Sprite::Load("map_ui/cover");
    const Sprite ball = Sprite::Load("board/ball_blue");
    const Sprite tree = Sprite::Load("map/apple_tree");
    ASSERT_TRUE(cover.Page() != ball.Page() && cover.Page() != tree.Page() && ball.Page() != tree.Page());
    const auto covered = [&](Sprite under) {
        Node::Create("under").Add<SpriteRenderer>(under).SetSize({120, 120});
        Node::Create("cover").At(kWidth / 2, kHeight / 2).Add<SpriteRenderer>(cover).SetSize({kWidth + 2, kHeight + 2});
    };
    Scenes::Register("map", [&] { covered(tree); });
    Scenes::Register("board", [&] { covered(ball); });
    Scenes::Load("map");
    Step();
    renderer.Draw(Node::Root(), gpu);
    for (int frame = 0; frame < 2; ++frame)
        renderer.Draw(Node::Root(), gpu);
    ASSERT_TRUE(gpu.IsPrepared(*tree.Page()));

    Scenes::Load("board");
    Step();
    renderer.Draw(Node::Root(), gpu);
    EXPECT_FALSE(gpu.HasUploaded(*tree.Page()));
    renderer.Draw(Node::Root(), gpu);
    EXPECT_FALSE(gpu.HasUploaded(*ball.Page()));
    renderer.Draw(Node::Root(), gpu);
    EXPECT_TRUE(gpu.HasUploaded(*ball.Page()));
}

// A page whose file has gone by the time the card needs it again is drawn clear, with one error that names the file.
TEST_F(GpuBackendTest, APageWhoseFileHasGoneIsNamedOnceWhenUploadedAgain) {
    const TempFolder folder;
    const Texture& shipped = *Sprite::Load("board/ball_blue").Page();
    const std::filesystem::path file = folder.Path() / shipped.File().filename();
    std::filesystem::copy_file(shipped.File(), file);
    const Texture page(shipped.Width(), shipped.Height(), file);
    const SpriteRecord dot{"dot", &page, {0, 0, 8, 8}, {8, 8}, {4, 4}, {}, false, nullptr};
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

// The graphics card's back end where SDL draws through OpenGL, here on SDL's display in memory with OpenGL drawn by the
// processor, as on a virtual display. Skipped where there is no OpenGL.
class OpenGlBackendTest : public PictureTest {
protected:
    OpenGlBackendTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
        isVideoUp = !kUnderLeakChecker && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (isVideoUp)
            window.reset(SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        SdlPtr<SDL_Renderer> renderer(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED)
                                             : nullptr);
        SDL_RendererInfo info{};
        if (renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 && std::string_view(info.name) == "opengl")
            gpu.emplace(std::move(renderer), Screen::Size());
    }
    ~OpenGlBackendTest() override {
        gpu.reset();
        window.reset();
        if (isVideoUp)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }
    void SetUp() override {
        if (kUnderLeakChecker)
            GTEST_SKIP() << "OpenGL is not tried under the address sanitizer";
        if (!gpu)
            GTEST_SKIP() << "no OpenGL: " << SDL_GetError();
    }

    // Mesa's drivers leave allocations behind when they are unloaded, which the leak checker cannot tell from ours.
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kUnderLeakChecker = true;
#else
    static constexpr bool kUnderLeakChecker = false;
#endif

    bool isVideoUp = false;
    SdlPtr<SDL_Window> window;
    std::optional<GpuBackend> gpu;
};

TEST_F(OpenGlBackendTest, AWrittenTextureHoldsOnlyWhatTheCardHasNotTakenAndGetsAllBackExactly) {
    constexpr int kSide = 64;
    Texture page(kSide, kSide);
    std::vector<Rgba> expected(kSide * kSide);
    const auto write = [&](const PixelRect& cell, Rgba color) {
        page.Write(cell, std::vector(static_cast<std::size_t>(cell.width) * cell.height, color));
        for (int y = cell.y; y < cell.y + cell.height; ++y)
            std::fill_n(expected.begin() + y * kSide + cell.x, cell.width, color);
    };
    write({2, 3, 10, 7}, kRed);
    gpu->Prepare(page);
    EXPECT_FALSE(page.IsLoaded());
    EXPECT_EQ(page.Keeper(), &*gpu);
    EXPECT_TRUE(std::ranges::equal(page.ReadRegion({0, 0, kSide, kSide}), expected));
    EXPECT_FALSE(page.IsLoaded()) << "read for that alone";

    // On rows of the first cell but beside it, so rows sent whole from what is pending would clear it on the card.
    write({20, 5, 8, 8}, kGreen);
    write({0, 40, kSide, 3}, {10, 20, 30, 40});
    write({22, 6, 2, 2}, kBlue);
    EXPECT_EQ(page.Pending().size(), 3u);
    gpu->Prepare(page);
    EXPECT_TRUE(page.Pending().empty());
    EXPECT_FALSE(page.IsLoaded());
    EXPECT_TRUE(std::ranges::equal(page.Pixels(), expected));
    // Read again, the pixels stay for whoever asked until the card has taken what is written next.
    write({30, 30, 4, 4}, kWhite);
    EXPECT_TRUE(page.IsLoaded());
    gpu->Prepare(page);
    EXPECT_FALSE(page.IsLoaded());

    {
        Texture gone(8, 8);
        gone.Write({0, 0, 8, 8}, std::vector(64, kRed));
        gpu->Prepare(gone);
        ASSERT_EQ(gone.Keeper(), &*gpu);
    }
    // A texture that goes first is forgotten; a back end that goes first hands back what it keeps.
    EXPECT_TRUE(gpu->HasUploaded(page));
    write({50, 50, 3, 3}, kGreen);
    gpu.reset();
    EXPECT_EQ(page.Keeper(), nullptr);
    EXPECT_TRUE(page.IsLoaded());
    EXPECT_TRUE(std::ranges::equal(page.Pixels(), expected));
}

TEST_F(OpenGlBackendTest, AScreenshotOfTextIsTheSameBeforeAndAfterTheCardTakesItsPage) {
    // Keeps the textures of the last frame.
    struct Recorder : NullBackend {
        void Submit(const DrawList& list, Color background) override {
            NullBackend::Submit(list, background);
            textures.clear();
            for (const Batch& batch : list.Batches())
                textures.push_back(batch.texture);
        }
        std::vector<const Texture*> textures;
    };
    const TempFolder folder;
    const auto shot = [&](const std::string& name) {
        Renderer::SaveScreenshot(Node::Root(), folder.Path() / name);
        std::ostringstream bytes;
        bytes << std::ifstream(folder.Path() / name, std::ios::binary).rdbuf();
        return bytes.str();
    };
    Node& canvas = Canvas();
    canvas.AddChild("title").At(90, 200).Sized(170, 80).Add<Text>("Flumo Rescue!", 37).SetOutline({0, 0, 0}, 3);
    canvas.AddChild("count").At(90, 100).Sized(170, 80).Add<Text>("x 1,234", 41);
    const std::string before = shot("before.png");
    Recorder recorder;
    renderer.Draw(Node::Root(), recorder);
    ASSERT_EQ(recorder.textures.size(), 1u);
    const Texture& page = *recorder.textures.front();

    renderer.Draw(Node::Root(), *gpu);
    ASSERT_FALSE(page.IsLoaded());
    EXPECT_EQ(shot("after.png"), before);
    renderer.Draw(Node::Root(), *gpu);
    EXPECT_FALSE(page.IsLoaded()) << "given up again once drawn";
}

// When the atlas starts afresh its pages are written over; the card's copies must hold the new glyphs and keep the
// old ones wherever nothing was written, just as the pages in memory do.
// Writes that wait for the card are held only up to the size of the texture; and a card that has lost its copy says
// so when it is read back, rather than handing back nothing as pixels.
TEST_F(OpenGlBackendTest, WritesWaitingForTheCardAreBoundedAndALostCopyIsReportedWhenRead) {
    constexpr int kSide = 32;
    Texture page(kSide, kSide);
    page.Write({0, 0, 1, 1}, std::vector(1, kRed));
    gpu->Prepare(page);
    ASSERT_EQ(page.Keeper(), &*gpu);
    for (int i = 0; i < 100; ++i)
        page.Write({0, 0, kSide, kSide / 2}, std::vector(kSide * kSide / 2, i % 2 ? kGreen : kBlue));
    std::size_t pending = 0;
    for (const Texture::Written& written : page.Pending())
        pending += written.pixels.size();
    EXPECT_LE(pending, static_cast<std::size_t>(kSide * kSide));
    std::vector<Rgba> expected(kSide * kSide, Rgba{});
    std::fill_n(expected.begin(), kSide * kSide / 2, kGreen);
    EXPECT_TRUE(std::ranges::equal(page.ReadRegion({0, 0, kSide, kSide}), expected));
    gpu->Prepare(page);
    ASSERT_FALSE(page.IsLoaded());
    EXPECT_TRUE(std::ranges::equal(page.ReadRegion({0, 0, kSide, kSide}), expected));

    // As a lost device would leave it: every texture of the context gone.
    const auto isTexture = reinterpret_cast<decltype(&glIsTexture)>(SDL_GL_GetProcAddress("glIsTexture"));
    const auto deleteTextures =
        reinterpret_cast<decltype(&glDeleteTextures)>(SDL_GL_GetProcAddress("glDeleteTextures"));
    ASSERT_TRUE(isTexture && deleteTextures);
    constexpr GLuint kNamesLookedAt = 256;
    for (GLuint name = 1; name < kNamesLookedAt; ++name)
        if (isTexture(name))
            deleteTextures(1, &name);
    const Log::Capture errors;
    EXPECT_FALSE(std::ranges::equal(page.Pixels(), expected));
    EXPECT_TRUE(errors.Contains("Cannot read back"));
}

TEST_F(OpenGlBackendTest, GlyphPagesStartedAfreshMatchOnTheCardWhatTheyHoldInMemory) {
    GlyphAtlas onCard;
    GlyphAtlas inMemory;
    std::vector<const Texture*> cardPages;
    std::vector<const Texture*> memoryPages;
    const auto drawFrame = [&](std::uint64_t frame, std::uint32_t firstGlyph) {
        onCard.UseInFrame(frame);
        inMemory.UseInFrame(frame);
        for (std::uint32_t glyph = firstGlyph; glyph < firstGlyph + 150; ++glyph) {
            const GlyphAtlas::Key key{&Font::Body().Face(), glyph, 224, 0};
            const Texture* cardPage = onCard.Find(key).page;
            const Texture* memoryPage = inMemory.Find(key).page;
            if (cardPage && std::ranges::find(cardPages, cardPage) == cardPages.end()) {
                cardPages.push_back(cardPage);
                memoryPages.push_back(memoryPage);
            }
            // The card takes them a few at a time, as frames would.
            if (glyph % 40 == 0)
                for (const Texture* page : cardPages)
                    gpu->Prepare(*page);
        }
        for (const Texture* page : cardPages)
            gpu->Prepare(*page);
    };
    drawFrame(1, 2000);
    drawFrame(2, 2300);
    drawFrame(3, 2000);
    ASSERT_EQ(onCard.Generation(), 1);
    ASSERT_GE(cardPages.size(), 2u);
    for (std::size_t page = 0; page < cardPages.size(); ++page) {
        EXPECT_FALSE(cardPages[page]->IsLoaded());
        EXPECT_TRUE(std::ranges::equal(cardPages[page]->Pixels(), memoryPages[page]->Pixels())) << page;
    }
}

} // namespace
