#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/atlas.h"
#include "engine/render/cover.h"
#include "engine/render/picture_test.h"
#include "engine/render/renderer.h"
#include "engine/render/soft_hole.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/window/gpu_backend.h"
#include "engine/window/window.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <fstream>
#include <sstream>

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

// Without a card the pages are copies in memory: under an opaque cover the first frame reads only the cover's, the
// hidden ones are read within the frames' budget while it stays, and the cover holds until they are there.
TEST_F(WindowTest, WithoutACardThePagesThatACoverHidesAreReadWhileItHolds) {
    const Sprite sky = Sprite::Load("map_ui/cover");
    const Sprite ball = Sprite::Load("board/ball_blue");
    ASSERT_NE(sky.Page(), ball.Page());
    Ref<Cover> cover;
    Scenes::Register("board", [&] {
        Node::Create("ball").Add<SpriteRenderer>(ball);
        Node& covering = Node::Create("cover").SetLocalScale(100);
        cover = covering.Add<Cover>(true, 60.0f);
        covering.Add<SpriteRenderer>(sky);
    });
    Scenes::Load("board");
    Step();
    RenderBackend& backend = window->Backend();
    Renderer renderer;
    renderer.BeginScene(Node::Root(), backend);
    EXPECT_TRUE(backend.IsReady(*sky.Page()));
    EXPECT_FALSE(backend.IsReady(*ball.Page()));
    EXPECT_EQ(cover->Waiting(), 1u);
    EXPECT_FALSE(UntilCoversMayOpen().await_ready());
    int frames = 0;
    for (; frames < 200 && !backend.IsReady(*ball.Page()); ++frames)
        renderer.Draw(Node::Root(), backend);
    EXPECT_GT(frames, 1) << "a page is more than a frame's work";
    EXPECT_TRUE(backend.IsReady(*ball.Page()));
    renderer.Draw(Node::Root(), backend);
    EXPECT_TRUE(UntilCoversMayOpen().await_ready());
}

Routine OpenWhenItMay(bool* opened) {
    co_await UntilCoversMayOpen{};
    *opened = true;
}

// Holds until the pages are there, or for the longest hold of a cover that waits, in time that no time scale slows.
TEST_F(WindowTest, ACoverHoldsNoLongerThanItsLongestHold) {
    Cover& cover = Node::Create("cover").Add<Cover>(true, 0.25f);
    auto& waiter = Node::Create("waiter").Add<SpriteRenderer>();
    Step();
    cover.Tell(3);
    bool opened = false;
    waiter.StartRoutine(OpenWhenItMay(&opened));
    Wait(0.2f);
    EXPECT_FALSE(opened);
    Wait(0.1f);
    EXPECT_TRUE(opened);
}

// Records what a back end is asked to do with pages, a frame at a time.
struct Recorder : RenderBackend {
    explicit Recorder(RenderBackend& inner) : inner(inner) {}
    Vec2 FrameSize() const override { return inner.FrameSize(); }
    void Submit(const DrawList& list, Color background) override {
        frames.push_back(std::exchange(current, {}));
        inner.Submit(list, background);
    }
    bool IsReady(const Texture& page) const override { return inner.IsReady(page); }
    void BeginCopy(const Texture& page) override {
        current.push_back('B');
        inner.BeginCopy(page);
    }
    void CopyRows(const Texture& page, int y, int rows, const Rgba* pixels) override {
        current.push_back('r');
        inner.CopyRows(page, y, rows, pixels);
    }
    void EndCopy(const Texture& page) override {
        current.push_back('E');
        inner.EndCopy(page);
    }
    void Release(const Texture& page) override { inner.Release(page); }

    RenderBackend& inner;
    // What was done before each frame was shown: 'B' to begin a copy, 'r' for rows, 'E' to end it.
    std::vector<std::string> frames;
    std::string current;
};

// The graphics card's back end on SDL's own software renderer, which draws into a picture in memory.
class GpuBackendTest : public PictureTest {
protected:
    Rgba Shown(int x, int y) const {
        return static_cast<const Rgba*>(surface->pixels)[(kHeight - 1 - y) * surface->pitch / 4 + x];
    }

    SdlPtr<SDL_Surface> surface{SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32)};
    GpuBackend gpu = [this] {
        SdlPtr<SDL_Renderer> software(SDL_CreateSoftwareRenderer(surface.get()));
        const GpuBackend::Abilities abilities = GpuBackend::Abilities::Of(*software);
        return GpuBackend(std::move(software), Screen::Size(), abilities);
    }();
};

TEST_F(GpuBackendTest, SdlsOwnRendererGetsNoHalfSizeLevel) {
    EXPECT_FALSE(gpu.GetAbilities().halfSizeLevel);
}

// Known by its serial, a texture written in memory where a freed one lay, with as many writes, is sent afresh.
TEST_F(GpuBackendTest, ATextureMadeWhereAFreedOneLayIsSentAfresh) {
    std::optional<Texture> dot;
    Node& node = Canvas().AddChild("dot").At(90, 160).Sized(40, 40);
    const auto show = [&](Rgba color) {
        dot.emplace(2, 2);
        dot->Write({0, 0, 2, 2}, std::vector(4, color));
        const SpriteRecord record{"dot", &*dot, {0, 0, 2, 2}, {2, 2}, {1, 1}, {}};
        auto& image = node.Add<SpriteRenderer>(Sprite(record));
        image.SetSize({40, 40});
        renderer.Draw(Node::Root(), gpu);
        image.DestroyComponent();
        Step();
        return Shown(90, 160);
    };
    EXPECT_EQ(show(kRed), kRed);
    EXPECT_EQ(show(kGreen), kGreen);
}

// A texture written in memory keeps its pixels and sends the card only the regions written since it was last drawn:
// the card's copy then shows what memory holds, with cells written beside others.
TEST_F(GpuBackendTest, AWrittenTextureSendsWhatChangedAndTheCardShowsWhatMemoryHolds) {
    Texture page(kWidth, kHeight);
    page.Write({0, 0, kWidth, kHeight}, std::vector(static_cast<std::size_t>(kWidth) * kHeight, kBlack));
    const SpriteRecord record{"page", &page, {0, 0, kWidth, kHeight}, {kWidth, kHeight}, {0, 0}, {}};
    Canvas().AddChild("page").Add<SpriteRenderer>(Sprite(record));
    const auto write = [&](const PixelRect& cell, Rgba color) {
        page.Write(cell, std::vector(static_cast<std::size_t>(cell.width) * cell.height, color));
    };
    // Against a card that is sent the whole texture afresh.
    const auto matches = [&] {
        renderer.Draw(Node::Root(), gpu);
        const SdlPtr<SDL_Surface> other(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32));
        GpuBackend whole(SdlPtr<SDL_Renderer>(SDL_CreateSoftwareRenderer(other.get())), Screen::Size(), {});
        Renderer().Draw(Node::Root(), whole);
        return std::equal(static_cast<const Rgba*>(surface->pixels),
                          static_cast<const Rgba*>(surface->pixels) + kWidth * kHeight,
                          static_cast<const Rgba*>(other->pixels));
    };
    write({2, 3, 10, 7}, kRed);
    EXPECT_TRUE(matches());
    // On rows of the first cell but beside it, so rows sent from the cells alone would clear it on the card.
    write({20, 5, 8, 8}, kGreen);
    write({0, 40, kWidth, 3}, kBlue);
    write({22, 6, 2, 2}, kWhite);
    EXPECT_TRUE(matches());
    EXPECT_EQ(page.Pixels()[6 * kWidth + 22], kWhite) << "kept in memory";
    // More writes than the texture tells apart go as the whole texture.
    for (int i = 0; i < 1100; ++i)
        write({i % kWidth, 100 + i / kWidth, 1, 1}, i % 2 ? kRed : kGreen);
    EXPECT_TRUE(matches());
}

// What a new scene's first frame shows is made ready before it is drawn, once; a page that the next scene does not
// name is let go, and one that it names but hides is kept and not read.
TEST_F(GpuBackendTest, AScenesFirstFrameHasItsPagesAndThoseNamedNoMoreAreLetGo) {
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
    Recorder recorder(gpu);

    Scenes::Load("map");
    Step();
    renderer.BeginScene(Node::Root(), recorder);
    ASSERT_TRUE(gpu.IsReady(*tree.Page()));
    Scenes::Load("board");
    Step();
    recorder.frames.clear();
    renderer.BeginScene(Node::Root(), recorder);
    renderer.Draw(Node::Root(), recorder);
    EXPECT_TRUE(gpu.IsReady(*ball.Page()));
    EXPECT_FALSE(gpu.HasCopy(*count.Page()) || gpu.HasCopy(*tree.Page()));
    ASSERT_EQ(recorder.frames.size(), 2u);
    EXPECT_EQ(recorder.frames[0].front(), 'B');
    EXPECT_EQ(recorder.frames[0].back(), 'E');
    EXPECT_EQ(recorder.frames[1], "");
}

// Under an opaque cover, the pages that it hides are made ready within the budget of each frame: a copy's room in a
// frame of its own, as that can take a frame's time, and its rows a few bands a frame. The frame in which it opens has
// them all.
TEST_F(GpuBackendTest, WhatACoverHidesIsMadeReadyWithinEachFramesBudget) {
    const Sprite sky = Sprite::Load("map_ui/cover");
    const Sprite ball = Sprite::Load("board/ball_blue");
    const Sprite tree = Sprite::Load("map/apple_tree");
    ASSERT_TRUE(sky.Page() != ball.Page() && sky.Page() != tree.Page() && ball.Page() != tree.Page());
    Node::Create("ball").Add<SpriteRenderer>(ball).SetSize({120, 120});
    Node::Create("tree").Add<SpriteRenderer>(tree).SetSize({120, 120});
    Node& covering = Node::Create("cover").At(kWidth / 2, kHeight / 2).SetDepth(-1);
    covering.Add<Cover>(true, 1.0f);
    covering.Add<SpriteRenderer>(sky).SetSize({kWidth + 2, kHeight + 2});
    Recorder recorder(gpu);

    renderer.BeginScene(Node::Root(), recorder);
    EXPECT_TRUE(gpu.IsReady(*sky.Page()));
    EXPECT_FALSE(gpu.HasCopy(*ball.Page()) || gpu.HasCopy(*tree.Page()));
    EXPECT_EQ(renderer.Plan().Waiting(), 3u) << "memory to hand back, then two pages";
    recorder.frames.clear();
    for (int frame = 0; frame < 500 && renderer.Plan().Waiting() > 0; ++frame)
        renderer.Draw(Node::Root(), recorder);
    ASSERT_EQ(renderer.Plan().Waiting(), 0u);
    EXPECT_TRUE(gpu.IsReady(*ball.Page()) && gpu.IsReady(*tree.Page()));
    int begun = 0;
    for (const std::string& steps : recorder.frames) {
        SCOPED_TRACE(steps);
        begun += steps == "B";
        EXPECT_TRUE(steps == "B" || std::ranges::count(steps, 'B') == 0);
    }
    EXPECT_EQ(begun, 2);
    EXPECT_GT(recorder.frames.size(), 4u);

    recorder.frames.clear();
    covering.SetActive(false);
    renderer.Draw(Node::Root(), recorder);
    EXPECT_EQ(recorder.frames, std::vector<std::string>{""});
}

// A mask's negative is cut from its page's rows as they pass to the card, which are read only once.
TEST_F(GpuBackendTest, ANegativeIsCutAsItsPageGoesToTheCard) {
    const Sprite mask = Sprite::Load("tutorial/count_3");
    const SpriteRecord& record = mask.Record();
    Node::Create("count").At(90, 160).Add<SpriteRenderer>(mask).SetSize({120, 120});
    Node::Create("lesson").SetActive(false).Add<SoftHole>().SetMask(mask);
    Recorder recorder(gpu);
    renderer.BeginScene(Node::Root(), recorder);
    const Texture* negative = renderer.Plan().MadeNegative(record);
    ASSERT_TRUE(negative);
    EXPECT_EQ(std::ranges::count(recorder.frames.front(), 'B'), 1);
    EXPECT_EQ(renderer.Plan().Waiting(), 1u) << "only handing memory back";

    const std::vector<Rgba> sprite = record.page->ReadRegion(record.region);
    for (std::size_t i = 0; i < sprite.size(); ++i) {
        Rgba expected;
        expected.fill(255 - sprite[i].back());
        ASSERT_EQ(negative->Pixels()[i], expected) << i;
    }
}

// At a change of scene the negative of a mask that no node names any more is let go, on the card before it dies, and no
// frame draws it after; one that the next scene names stays, and a mask named again has its negative made afresh.
TEST_F(GpuBackendTest, ANegativeNamedNoMoreIsLetGoOnTheCardAndMadeAfreshWhenNamedAgain) {
    struct Releases : Recorder {
        explicit Releases(GpuBackend& gpu) : Recorder(gpu), gpu(gpu) {}
        void Submit(const DrawList& list, Color background) override {
            for (const Batch& batch : list.Batches())
                EXPECT_FALSE(std::ranges::count(released, batch.texture->Serial())) << "drawn after it was let go";
            Recorder::Submit(list, background);
        }
        // A written texture's serial, or 0 where the card had no copy of it or has one still.
        void Release(const Texture& texture) override {
            const bool hadCopy = gpu.HasCopy(texture);
            Recorder::Release(texture);
            if (!texture.IsFromFile())
                released.push_back(hadCopy && !gpu.HasCopy(texture) ? texture.Serial() : 0);
        }
        GpuBackend& gpu;
        std::vector<std::uint64_t> released;
    };
    camera.GetNode().KeepAcrossScenes();
    const SpriteRecord& mask = Sprite::Load("tutorial/count_3").Record();
    Scenes::Register("lesson", [&] {
        Node& shadow = Canvas().At(90, 160).Sized(kWidth, kHeight);
        auto& soft = shadow.Add<SoftHole>();
        soft.SetMask(Sprite(mask));
        soft.SetHole(shadow.AddChild("hole").Sized(120, 120).SetPosition({90, 160}));
    });
    Scenes::Register("map", [] { Node::Create("tree").Add<SpriteRenderer>(Sprite::Load("map/apple_tree")); });
    Releases backend(gpu);
    const auto enter = [&](const char* scene) {
        Scenes::Load(scene);
        Step();
        renderer.BeginScene(Node::Root(), backend);
        renderer.Draw(Node::Root(), backend);
        return std::vector(static_cast<const Rgba*>(surface->pixels),
                           static_cast<const Rgba*>(surface->pixels) + kWidth * kHeight);
    };

    const std::vector<Rgba> lesson = enter("lesson");
    const Texture* negative = renderer.Plan().MadeNegative(mask);
    ASSERT_TRUE(negative && gpu.HasCopy(*negative));
    const std::uint64_t serial = negative->Serial();
    ASSERT_LT(std::ranges::count(lesson, lesson[0]), std::ssize(lesson)) << "a hole in the shadow";
    enter("lesson");
    EXPECT_EQ(renderer.Plan().MadeNegative(mask), negative);
    EXPECT_TRUE(backend.released.empty());

    enter("map");
    EXPECT_FALSE(renderer.Plan().MadeNegative(mask));
    EXPECT_EQ(backend.released, std::vector{serial});

    EXPECT_EQ(enter("lesson"), lesson);
    ASSERT_TRUE(renderer.Plan().MadeNegative(mask));
    EXPECT_NE(renderer.Plan().MadeNegative(mask)->Serial(), serial);
}

// A page whose file has gone by the time the card needs it again is drawn clear, with one error that names the file.
TEST_F(GpuBackendTest, APageWhoseFileHasGoneIsNamedOnceWhenMadeAgain) {
    const TempFolder folder;
    const Texture& shipped = *Sprite::Load("board/ball_blue").Page();
    const std::filesystem::path file = folder.Path() / shipped.File().filename();
    std::filesystem::copy_file(shipped.File(), file);
    const Texture page(shipped.Width(), shipped.Height(), file);
    const SpriteRecord dot{"dot", &page, {0, 0, 8, 8}, {8, 8}, {4, 4}, {}};
    Node::Create("dot").At(20, 20).Add<SpriteRenderer>(Sprite(dot)).SetSize({10, 10});
    renderer.Draw(Node::Root(), gpu);
    ASSERT_TRUE(gpu.IsReady(page));

    std::filesystem::remove(file);
    gpu.Release(page);
    const Log::Capture errors;
    renderer.Draw(Node::Root(), gpu);
    EXPECT_TRUE(gpu.IsReady(page));
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_TRUE(errors.Contains(file.string()));
}

// Whether a page gets a half-size level: only on a card, where SDL draws through OpenGL.
TEST(GpuAbilities, AHalfSizeLevelOnlyWhereOpenGlRunsOnACard) {
    const struct {
        const char* renderer;
        const char* rasteriser;
        bool halfSizeLevel;
    } cases[] = {
        {"opengl", "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", true},
        {"opengl", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", true},
        {"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", false},
        {"opengl", "softpipe", false},
        {"opengl", "", false},
        {"opengles2", "Mali-G78", false},
        {"software", "", false},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(GpuBackend::Abilities::Of(expected.renderer, expected.rasteriser).halfSizeLevel,
                  expected.halfSizeLevel)
            << expected.renderer << ", " << expected.rasteriser;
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
        if (renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0 && std::string_view(info.name) == "opengl") {
            chosen = GpuBackend::Abilities::Of(*renderer);
            gpu.emplace(std::move(renderer), Screen::Size(), chosen);
        }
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
    GpuBackend::Abilities chosen;
    std::optional<GpuBackend> gpu;
};

// On this path, OpenGL drawn by the processor, a page gets no half-size level, as chosen; one asked for anyway is
// made, without an error from the card.
TEST_F(OpenGlBackendTest, TheChosenAbilitiesHoldOnThisPathAndAHalfSizeLevelCanBeMade) {
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto getError = reinterpret_cast<decltype(&glGetError)>(SDL_GL_GetProcAddress("glGetError"));
    const auto getLevelParameter =
        reinterpret_cast<decltype(&glGetTexLevelParameteriv)>(SDL_GL_GetProcAddress("glGetTexLevelParameteriv"));
    ASSERT_TRUE(getString && getError && getLevelParameter);
    const auto* rasteriser = reinterpret_cast<const char*>(getString(GL_RENDERER));
    ASSERT_TRUE(rasteriser);
    if (std::string_view(rasteriser).find("llvmpipe") != std::string_view::npos) {
        EXPECT_FALSE(chosen.halfSizeLevel) << rasteriser;
    }

    const Sprite ball = Sprite::Load("board/ball_blue");
    Canvas().AddChild("ball").At(90, 160).Add<SpriteRenderer>(ball).SetSize({17, 17});
    // The width of a level of the texture that the frame drew last, which is the ball's page: 0 where it has none.
    const auto widthOfLevel = [&](int level) {
        GLint width = 0;
        getLevelParameter(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
        return width;
    };
    renderer.BeginScene(Node::Root(), *gpu);
    ASSERT_EQ(widthOfLevel(0), ball.Page()->Width());
    EXPECT_EQ(widthOfLevel(1), chosen.halfSizeLevel ? ball.Page()->Width() / 2 : 0);

    gpu.reset();
    GpuBackend levelled(SdlPtr<SDL_Renderer>(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED)),
                        Screen::Size(), {.halfSizeLevel = true});
    while (getError() != GL_NO_ERROR) {
    }
    renderer.BeginScene(Node::Root(), levelled);
    EXPECT_TRUE(levelled.IsReady(*ball.Page()));
    EXPECT_EQ(getError(), static_cast<GLenum>(GL_NO_ERROR));
    ASSERT_EQ(widthOfLevel(0), ball.Page()->Width());
    EXPECT_EQ(widthOfLevel(1), ball.Page()->Width() / 2);
}

} // namespace
