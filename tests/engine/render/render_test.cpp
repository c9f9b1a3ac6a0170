#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/render/atlas.h"
#include "engine/render/picture_test.h"
#include "engine/render/soft_hole.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "support/temp_folder.h"

#include <fstream>

using namespace Engine;
using testing::ElementsAre;

namespace {

struct Painter : Drawable {
    explicit Painter(std::function<void(DrawList&)> paint) : paint(std::move(paint)) {}
    void Draw(DrawList& list) const override { paint(list); }
    std::function<void(DrawList&)> paint;
};

class RenderTest : public PictureTest {
protected:
    // 30 x 30 with its pivot at the bottom left and borders of 10: white, but for a red top left and a blue bottom
    // right corner and a clear middle.
    RenderTest() {
        const auto fill = [this](PixelRect region, Rgba color) {
            m_page.Write(region, std::vector(region.width * region.height, color));
        };
        fill({0, 0, 30, 30}, kWhite);
        fill({0, 0, 10, 10}, kRed);
        fill({20, 20, 10, 10}, kBlue);
        fill({10, 10, 10, 10}, {});
    }

    static SpriteRenderer& Square(Node& parent, std::string name, int order = 0) {
        auto& square = parent.AddChild(std::move(name)).Add<SpriteRenderer>(Sprite::White(), order);
        square.SetSize({20, 20});
        return square;
    }

    void Paint(std::function<void(DrawList&)> paint) {
        Node& canvas = Canvas();
        canvas.Add<Painter>(std::move(paint));
        Draw();
        canvas.SetActive(false);
    }

    Texture m_page{30, 30};
    SpriteRecord m_record{"frame", &m_page, {0, 0, 30, 30}, {30, 30}, {0, 0}, {10, 10, 10, 10}, false, nullptr};
    Sprite frame{m_record};
};

TEST_F(RenderTest, DrawsByLayerThenOrderThenDepthThenTree) {
    Node& board = Node::Create("board");
    Square(board, "ui", -5).SetSortingLayer(SortingLayer::UI);
    Square(board, "first", 40);
    Square(board, "second", 40);
    Square(board.AddChild("group").SetDepth(1), "far", 40);
    Square(board, "low", 3);
    Node& canvas = Canvas({SortingLayer::Default, 20});
    Square(canvas, "panel", 99);
    Square(canvas, "label").GetNode().SetDepth(10);
    Square(canvas, "own", 50).SetKeepsOwnSorting(true);
    Square(board, "disabled").SetEnabled(false);
    Square(board.AddChild("off").SetActive(false), "inactive");

    std::vector<std::string> names;
    for (const Renderer::Item& item : renderer.Collect(Node::Root()))
        names.push_back(item.drawable->GetNode().Name());
    EXPECT_THAT(names, ElementsAre("low", "panel", "label", "far", "first", "second", "own", "ui"));
}

TEST_F(RenderTest, AlphaAndClipReachDescendantsButNotSiblings) {
    Node& outer = Node::Create("outer");
    outer.Add<Modifier>([](DrawState& state) { state.ClipTo({{45, 0}, {100, 55}}); });
    Node& inner = outer.AddChild("inner");
    inner.Add<Modifier>([](DrawState& state) {
        state.alpha *= 0.5f;
        state.ClipTo({{0, 42}, {58, 100}});
    });
    Square(inner, "clipped").GetNode().At(50, 50);
    Square(Node::Create("other"), "free").GetNode().At(150, 150);
    Draw();
    EXPECT_EQ(Extent({128, 128, 128, 255}), (Rect{{45, 42}, {58, 55}}));
    EXPECT_EQ(Extent(kWhite), (Rect{{140, 140}, {160, 160}}));
}

TEST_F(RenderTest, SpriteStandsUprightOnItsPivotAndFlipsAboutIt) {
    auto& sprite = Node::Create("sprite").At(50, 50).SetLocalScale(kPixelsPerUnit).Add<SpriteRenderer>(frame);
    Draw();
    EXPECT_EQ(Extent(kRed), (Rect{{50, 70}, {60, 80}}));
    sprite.SetFlipX(true);
    Draw();
    EXPECT_EQ(Extent(kRed), (Rect{{40, 70}, {50, 80}}));
    EXPECT_THAT(sprite.WorldBounds().min, IsNear(20, 50));
}

TEST_F(RenderTest, SlicesKeepTheirCornersAndTilesAreCut) {
    Paint([&](DrawList& list) { list.AddSliced(frame, {{10, 10}, {110, 210}}, {}); });
    EXPECT_EQ(Extent(kRed), (Rect{{10, 200}, {20, 210}}));
    EXPECT_EQ(Extent(kBlue), (Rect{{100, 10}, {110, 20}}));

    Paint([&](DrawList& list) { list.AddSliced(frame, {{10, 10}, {20, 210}}, {}); });
    EXPECT_EQ(Extent(kRed), (Rect{{10, 205}, {15, 210}})) << "too narrow: the corner shrinks and stays square";

    Paint([&](DrawList& list) { list.AddTiled(frame, {{0, 0}, {55, 45}}, {}); });
    EXPECT_EQ(Extent(kBlue), (Rect{{20, 0}, {55, 40}}));
    EXPECT_EQ(Extent(kRed), (Rect{{0, 20}, {40, 30}}));
}

TEST_F(RenderTest, FillsCutThePictureInsteadOfSqueezingIt) {
    const struct {
        Fill fill;
        float amount;
        Rect red, blue;
    } cases[] = {
        {Fill::FromLeft, 0.8f, {{0, 20}, {10, 30}}, {{20, 0}, {24, 10}}},
        {Fill::FromRight, 0.5f, {}, {{20, 0}, {30, 10}}},
        {Fill::FromBottom, 0.8f, {{0, 20}, {10, 24}}, {{20, 0}, {30, 10}}},
        {Fill::FromTop, 0.2f, {{0, 24}, {10, 30}}, {}},
        {Fill::Clockwise, 0.6f, {}, {{20, 0}, {30, 10}}},
        {Fill::CounterClockwise, 0.3f, {{0, 20}, {10, 30}}, {}},
        {Fill::FromLeft, 0, {}, {}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.fill));
        Paint([&](DrawList& list) { list.AddFilled(frame, {{0, 0}, {30, 30}}, {}, expected.fill, expected.amount); });
        EXPECT_EQ(Extent(kRed), expected.red);
        EXPECT_EQ(Extent(kBlue), expected.blue);
    }
}

TEST_F(RenderTest, TranslucentNeighboursLeaveNoSeamAndNoOverlap) {
    Paint([](DrawList& list) {
        list.SetTransform(Affine::From({90.3f, 160.7f}, 17, {1, 1}));
        for (float x = -300; x < 300; x += 12.5f)
            list.AddRect({{x, -300}, {x + 12.5f, 300}}, {1, 1, 1, 0.5f});
    });
    EXPECT_THAT(picture.Pixels(), testing::Each(Rgba{128, 128, 128, 255}));
}

TEST_F(RenderTest, ClearTexelsLeaveNoDarkFringeAndAdditiveAddsLight) {
    camera.SetBackground(Color::White());
    Paint([&](DrawList& list) { list.AddSprite(frame, Rect{{0, 0}, {180, 180}}, {}); });
    for (int x = 0; x < kWidth; ++x)
        ASSERT_GE(At(x, 90)[0], 254) << x;

    camera.SetBackground({1, 0, 0.8f});
    Paint([](DrawList& list) {
        list.SetBlend(Blend::Additive);
        list.AddRect({{0, 0}, {10, 10}}, {0, 1, 1, 0.5f});
    });
    EXPECT_EQ(At(5, 5), (Rgba{255, 128, 255, 255}));
}

TEST_F(RenderTest, SoftHoleOpensWhereItsMaskIsOpaque) {
    camera.SetBackground({0, 1, 0});
    Node& shadow = Canvas().At(90, 160).Sized(kWidth, kHeight);
    Node& hole = shadow.AddChild("hole").Sized(15, 15).SetLocalScale(2).SetPosition({100, 60});
    auto& soft = shadow.Add<SoftHole>();
    soft.SetColor({1, 0, 0});
    soft.SetMask(frame);
    soft.SetHole(hole);
    Draw();
    EXPECT_EQ(Extent(kGreen), (Rect{{85, 45}, {115, 75}}));
    EXPECT_EQ(At(100, 60), kRed);
    EXPECT_EQ(std::ranges::count(picture.Pixels(), kRed), kWidth * kHeight - 800);

    hole.SetPosition({175, 60});
    Draw();
    EXPECT_EQ(Extent(kGreen), (Rect{{160, 45}, {180, 75}})) << "over the edge";
    EXPECT_EQ(At(178, 60), kRed);

    hole.SetActive(false);
    Draw();
    EXPECT_THAT(picture.Pixels(), testing::Each(kRed));
}

// Its masks are cut from their pages with the scene, and not in the frame that first shows it, even while hidden.
TEST_F(RenderTest, ASoftHolesMasksAreMadeWithItsScene) {
    camera.GetNode().KeepAcrossScenes();
    SpriteRecord later{"later", &m_page, {0, 0, 10, 10}, {10, 10}, {0, 0}, {}, false, nullptr};
    Scenes::Register("lesson", [&] {
        auto& soft = Node::Create("shadow").SetActive(false).Add<SoftHole>();
        soft.SetMask(frame);
        soft.SetLaterMasks({Sprite(later)});
    });
    Scenes::Load("lesson");
    Step();
    ASSERT_FALSE(m_record.negative || later.negative);
    Draw();
    EXPECT_TRUE(m_record.negative && later.negative);
}

TEST_F(RenderTest, BatchesByPageAndDropsWhatCannotBeSeen) {
    m_page.SetWhiteUv({0.5f, 0.1f});
    Node& canvas = Canvas();
    for (int i = 0; i < 10; ++i) {
        canvas.AddChild("seen").Add<SpriteRenderer>(frame).SetBlend(i % 2 ? Blend::Additive : Blend::Normal);
        Square(canvas, "flat");
    }
    canvas.AddChild("away").At(1000, 0).Add<SpriteRenderer>(frame);
    canvas.AddChild("collapsed").At(50, 50).SetLocalScale(0).Add<SpriteRenderer>(frame);
    canvas.AddChild("empty").Add<SpriteRenderer>();
    canvas.Add<Painter>([](DrawList&) { throw std::runtime_error("one bad drawable"); });

    NullBackend counter;
    renderer.Draw(Node::Root(), counter);
    EXPECT_EQ(counter.Quads(), 20u);
    EXPECT_EQ(counter.DrawCalls(), 1u);
    EXPECT_EQ(TakeCaughtExceptions().size(), 1u);
}

TEST_F(RenderTest, BatchesOfAPageJoinOverWhatTheyDoNotTouchAndNothingChangesItsPicture) {
    Texture other(2, 2);
    other.Write({0, 0, 2, 2}, std::vector(4, kWhite));
    struct Quad {
        const Texture* texture;
        Rect rect;
        Color color;
        std::optional<Rect> clip = {};
    };
    const Texture* page = &m_page;
    const Color green{0, 1, 0}, red{1, 0, 0}, blue{0, 0, 1};
    const struct {
        const char* what;
        std::vector<Quad> quads;
        std::size_t drawCalls;
        Vec2 probe;
        Rgba seen;
    } cases[] = {
        {"a label on each of two buttons",
         {{page, {{0, 0}, {40, 20}}, green},
          {&other, {{10, 5}, {30, 15}}, red},
          {page, {{60, 0}, {100, 20}}, green},
          {&other, {{70, 5}, {90, 15}}, red}},
         2,
         {80, 10},
         kRed},
        {"between the quads of a batch that reaches round it",
         {{page, {{0, 0}, {10, 10}}, green},
          {&other, {{40, 0}, {50, 10}}, red},
          {&other, {{40, 100}, {50, 110}}, red},
          {page, {{40, 50}, {50, 60}}, blue}},
         2,
         {45, 55},
         kBlue},
        {"over its own page only, and still on top of it",
         {{page, {{0, 0}, {20, 20}}, green}, {&other, {{40, 0}, {60, 20}}, red}, {page, {{10, 0}, {30, 20}}, blue}},
         2,
         {15, 10},
         kBlue},
        {"over another page: kept after it",
         {{page, {{0, 0}, {20, 20}}, green}, {&other, {{10, 0}, {30, 20}}, red}, {page, {{20, 0}, {40, 20}}, blue}},
         3,
         {25, 10},
         kBlue},
        {"touching it edge to edge",
         {{page, {{0, 0}, {20, 20}}, green}, {&other, {{20, 0}, {40, 20}}, red}, {page, {{40, 0}, {60, 20}}, blue}},
         3,
         {50, 10},
         kBlue},
        {"under another clip",
         {{page, {{0, 0}, {20, 20}}, green},
          {&other, {{40, 0}, {60, 20}}, red},
          {page, {{80, 0}, {100, 20}}, blue, Rect{{0, 0}, {90, 20}}}},
         3,
         {85, 10},
         kBlue},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        DrawList list;
        list.BeginFrame({{0, 0}, {kWidth, kHeight}}, {kWidth, kHeight});
        for (const Quad& quad : expected.quads) {
            DrawState state;
            state.clip = quad.clip;
            list.BeginDrawable({}, state);
            const PixelRect whole{0, 0, quad.texture->Width(), quad.texture->Height()};
            list.AddRegion(*quad.texture, quad.texture == page ? PixelRect{10, 0, 10, 10} : whole, quad.rect,
                           quad.color);
        }
        SoftwareBackend inOrder(kWidth, kHeight);
        inOrder.Submit(list, Color::Black());
        const std::size_t quads = list.Vertices().size();
        list.EndFrame();
        picture.Submit(list, Color::Black());
        EXPECT_EQ(list.Batches().size(), expected.drawCalls);
        EXPECT_EQ(list.Vertices().size(), quads);
        EXPECT_TRUE(std::ranges::equal(picture.Pixels(), inOrder.Pixels()));
        EXPECT_EQ(At(static_cast<int>(expected.probe.x), static_cast<int>(expected.probe.y)), expected.seen);
    }
}

// A cover drops what it hides only where that changes no pixel: drawn as art with clear pixels, each frame is the same.
TEST_F(RenderTest, AnOpaqueSpriteThatFillsTheFrameDropsWhatItHidesAndNamesItsTextures) {
    Texture under(2, 2);
    under.Write({0, 0, 2, 2}, std::vector(4, kRed));
    Texture sky(4, 4);
    sky.Write({0, 0, 4, 4}, std::vector(16, Rgba{40, 90, 200, 255}));
    SpriteRecord opaque{"sky", &sky, {0, 0, 4, 4}, {4, 4}, {0, 0}, {}, true, nullptr};
    SpriteRecord seeThrough{"sky", &sky, {0, 0, 4, 4}, {4, 4}, {0, 0}, {}, false, nullptr};
    const Vec2 middle(kWidth / 2.0f, kHeight / 2.0f);
    const auto turned = [&](float degrees, Vec2 size) {
        DrawList::Corners<Vec2> corners{-size / 2.0f, Vec2(size.x, -size.y) / 2.0f, size / 2.0f,
                                        Vec2(-size.x, size.y) / 2.0f};
        for (Vec2& corner : corners)
            corner = middle + Rotated(corner, degrees);
        return corners;
    };
    const Rect frame{{0, 0}, {kWidth, kHeight}};
    const struct {
        const char* what;
        DrawList::Corners<Vec2> corners;
        bool hides;
        Color color = Color::White();
        float alpha = 1;
        Blend blend = Blend::Normal;
        std::optional<Rect> clip = {};
        const SpriteRecord* record = nullptr;
    } cases[] = {
        {"filling the frame", turned(0, frame.Size()), true},
        {"reaching past it", turned(0, frame.Size() + 20.0f), true},
        {"a fraction short of the edges", turned(0, frame.Size() - 0.4f), true},
        {"turned a quarter", turned(90, Vec2(kHeight, kWidth) + 1.0f), true},
        {"turned a little, and large enough", turned(10, frame.Size() * 2.0f), true},
        {"a pixel short", turned(0, frame.Size() - Vec2(1, 0)), false},
        {"turned a little", turned(10, frame.Size()), false},
        {"in a translucent colour", turned(0, frame.Size()), false, {1, 1, 1, 0.99f}},
        {"under a faded parent", turned(0, frame.Size()), false, Color::White(), 0.5f},
        {"added as light", turned(0, frame.Size()), false, Color::White(), 1, Blend::Additive},
        {"clipped", turned(0, frame.Size()), false, Color::White(), 1, Blend::Normal, Rect{{0, 0}, {150, 320}}},
        {"of art with clear pixels", turned(0, frame.Size()), false, Color::White(), 1, Blend::Normal, {}, &seeThrough},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.what);
        const auto draw = [&](const SpriteRecord& cover) {
            DrawList list;
            list.BeginFrame(frame, frame.Size());
            list.BeginDrawable({}, {});
            list.AddRegion(under, {0, 0, 2, 2}, frame, Color::White());
            list.AddRegion(m_page, {0, 0, 10, 10}, {{20, 20}, {40, 40}}, Color::White());
            list.AddRegion(under, {0, 0, 2, 2}, {{10, 10}, {60, 60}}, Color::White());
            DrawState state;
            state.alpha = expected.alpha;
            state.clip = expected.clip;
            list.BeginDrawable({}, state);
            list.SetBlend(expected.blend);
            list.AddQuad(Sprite(cover), expected.corners, expected.color);
            list.BeginDrawable({}, {});
            list.AddRegion(under, {0, 0, 2, 2}, {{100, 100}, {120, 120}}, Color::White());
            list.EndFrame();
            return list;
        };
        const DrawList list = draw(expected.record ? *expected.record : opaque);
        picture.Submit(list, Color::Black());
        const std::vector<Rgba> drawn(picture.Pixels().begin(), picture.Pixels().end());
        picture.Submit(draw(seeThrough), Color::Black());
        EXPECT_TRUE(std::ranges::equal(picture.Pixels(), drawn));
        if (expected.hides) {
            EXPECT_EQ(list.Batches().size(), 2u);
            EXPECT_THAT(list.Hidden(), ElementsAre(&under, &m_page));
        } else {
            EXPECT_EQ(list.Batches().size(), 5u);
            EXPECT_TRUE(list.Hidden().empty());
        }
    }
}

TEST_F(RenderTest, CameraMapsTheScreenAndHandsOverWhenItGoes) {
    auto& second = Node::Create("second").At(1, 2).Add<Camera>(10.0f);
    EXPECT_EQ(Camera::Main().Get(), &second);
    EXPECT_THAT(second.ScreenToWorld({0, 1280}), IsNear(1 - 5.625f, 12));
    EXPECT_THAT(second.WorldToScreen({1, -3}), IsNear(360, 320));
    second.GetNode().Destroy();
    Step();
    EXPECT_EQ(Camera::Main().Get(), &camera);
}

TEST_F(RenderTest, ScreenshotReadsBackAndAFailureIsReported) {
    const TempFolder folder;
    Square(Canvas(), "square").GetNode().At(10, kHeight - 10);
    Renderer::SaveScreenshot(Node::Root(), folder.Path() / "shot.png");
    const Texture shot(720, 1280, folder.Path() / "shot.png");
    EXPECT_EQ(shot.Pixels().front(), kWhite);
    EXPECT_EQ(shot.Pixels().back(), kBlack);
    EXPECT_THROW(Renderer::SaveScreenshot(Node::Root(), folder.Path() / "none" / "shot.png"), std::runtime_error);
}

TEST_F(RenderTest, APageThatTheNewSceneDoesNotNameIsLetGoAndReadAgainWhenDrawn) {
    camera.GetNode().KeepAcrossScenes();
    const Sprite ball = Sprite::Load("board/ball_blue");
    const Sprite tree = Sprite::Load("map/apple_tree");
    const Sprite count = Sprite::Load("tutorial/count_2");
    const auto show = [](Sprite sprite, bool active = true) {
        Node::Create(sprite.Name()).SetActive(active).Add<SpriteRenderer>(sprite).SetSize({160, 160});
    };
    Scenes::Register("board", [&] {
        show(ball);
        show(count);
    });
    // The count is not shown, but it is there to be shown at any moment.
    Scenes::Register("map", [&] {
        show(tree);
        show(count, false);
    });
    const auto enter = [&](const char* scene) {
        Scenes::Load(scene);
        Step();
        Draw();
    };

    enter("board");
    const std::vector<Rgba> board(picture.Pixels().begin(), picture.Pixels().end());
    ASSERT_LT(std::ranges::count(board, board.front()), std::ssize(board));
    const std::uint32_t ballLoads = ball.Page()->Loads();
    Draw();
    EXPECT_TRUE(ball.Page()->IsLoaded() && count.Page()->IsLoaded());
    EXPECT_EQ(ball.Page()->Loads(), ballLoads);

    enter("map");
    EXPECT_FALSE(ball.Page()->IsLoaded());
    EXPECT_TRUE(tree.Page()->IsLoaded() && count.Page()->IsLoaded());

    enter("board");
    EXPECT_EQ(ball.Page()->Loads(), ballLoads + 1);
    EXPECT_FALSE(tree.Page()->IsLoaded());
    EXPECT_TRUE(std::ranges::equal(picture.Pixels(), board));

    // A screenshot is no scene change: it lets go of nothing.
    ASSERT_FALSE(tree.Page()->Pixels().empty());
    const TempFolder folder;
    Renderer::SaveScreenshot(Node::Root(), folder.Path() / "shot.png");
    EXPECT_TRUE(tree.Page()->IsLoaded());
}

TEST_F(RenderTest, AMasksNegativeReadsOnlyItsOwnRowsOfAPageThatIsNotLoaded) {
    const Sprite mask = Sprite::Load("tutorial/count_2");
    const Texture& page = *mask.Page();
    page.Unload();
    const std::uint32_t loads = page.Loads();
    const Texture& negative = mask.Record().Negative();
    EXPECT_EQ(page.Loads(), loads);
    EXPECT_FALSE(page.IsLoaded());

    const PixelRect& region = mask.Record().region;
    const std::span<const Rgba> whole = page.Pixels();
    int opaque = 0;
    for (int y = 0; y < region.height; ++y)
        for (int x = 0; x < region.width; ++x) {
            const std::uint8_t alpha = whole[(region.y + y) * page.Width() + region.x + x].back();
            opaque += alpha == 255;
            Rgba expected;
            expected.fill(255 - alpha);
            ASSERT_EQ(negative.Pixels()[y * region.width + x], expected) << x << ", " << y;
        }
    EXPECT_GT(opaque, 0);
}

TEST(Sprite, MetricsNeedNoPixelsAndAMissingOneIsNamed) {
    const Atlas atlas("ui");
    const SpriteRecord* panel = atlas.Find("panel_wood");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Sprite(*panel).HasBorders());
    EXPECT_FALSE(panel->page->IsLoaded());

    const Log::Capture log;
    for (const char* name : {"ui/nothing", "nowhere/panel_wood", "panel_wood", "../art/ui/panel_wood"}) {
        EXPECT_FALSE(Sprite::Load(name));
        EXPECT_TRUE(log.Contains(fmt::format("\"{}\"", name)));
    }
}

TEST(Sprite, AtlasesThatNameOnePageShareItsTexture) {
    const TempFolder folder;
    const auto index = [&](const char* name, const char* pageFile, int width) {
        std::filesystem::create_directories(folder.Path() / "art");
        std::ofstream(folder.Path() / "art" / fmt::format("{}.json", name))
            << fmt::format(R"({{"pages": [{{"file": "art/{}", "size": [{}, 64]}}],
                              "sprites": {{"dot": {{"page": 0, "rect": [0, 0, 8, 8], "size": [8, 8],
                                                    "pivot": [4, 4], "border": [0, 0, 0, 0]}}}}}})",
                           pageFile, width);
    };
    index("these", "both.0.png", 64);
    index("those", "both.0.png", 64);
    index("apart", "apart.0.png", 64);
    index("wrong", "both.0.png", 32);
    struct Root {
        explicit Root(const std::filesystem::path& root) { Resources::SetRoot(root); }
        ~Root() { Resources::SetRoot(shipped); }
        std::filesystem::path shipped = Resources::Root();
    } root(folder.Path());

    const Texture* page = Atlas("these").Find("dot")->page;
    EXPECT_EQ(Atlas("those").Find("dot")->page, page);
    EXPECT_NE(Atlas("apart").Find("dot")->page, page);
    EXPECT_THROW(Atlas("wrong"), JsonError);
}

} // namespace
