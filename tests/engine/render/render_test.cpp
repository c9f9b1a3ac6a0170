/*
 * Builds small node trees, draws them through the renderer into a software back end, and compares
 * the result as boxes of a colour, single pixels or whole pictures. Most tests draw a 30 x 30
 * sprite whose red and blue corners show where and which way up it landed. Others fill a draw list
 * by hand inside a frame, or drive the plan that reads pages and cuts negatives, with page files
 * written to a temporary folder. Work spread over steps is run in loops with a limit, so that a
 * plan that never finishes fails a test rather than hanging it. The last tests read atlas indexes
 * and draw nothing.
 */
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/render/atlas.h"
#include "engine/render/cover.h"
#include "engine/render/page_file.h"
#include "engine/render/picture_test.h"
#include "engine/render/sdl_ptr.h"
#include "engine/render/soft_hole.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "support/temp_folder.h"

#include <SDL_image.h>

#include <fstream>
#include <thread>

using namespace Engine;
using testing::ElementsAre;

namespace {

// Lets a test call the draw list directly from within a real frame, so that what it adds goes
// through the same collecting, batching and submitting as any drawable's quads.
struct Painter : Drawable {
    explicit Painter(std::function<void(DrawList&)> paint) : paint(std::move(paint)) {}
    void Draw(DrawList& list) const override { paint(list); }
    std::function<void(DrawList&)> paint;
};

// White with the opposite of each pixel's alpha, as a mask's negative is.
std::vector<Rgba> NegativeOf(std::vector<Rgba> pixels) {
    // The pixels come by value, so the caller's stay as they were. All four channels get the same
    // number, which is white multiplied by its alpha: a pixel of alpha 55 becomes 200, 200, 200,
    // 200, and an opaque one becomes clear.
    for (Rgba& pixel : pixels)
        pixel.fill(255 - pixel.back());
    return pixels;
}

// A page file of the test's own, 1000 x 200, which is read in bands of 65 rows: its odd rows are opaque, and its even
// rows go through every alpha from left to right.
struct OwnPage {
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 200;
    // Bands begin at rows 0, 65, 130 and 195. The region below covers rows 100 to 195, so it
    // starts inside the second band and takes a single row of the last, an odd and therefore
    // opaque one. A test checks this number against the page reader, as the cases lose their
    // meaning if the two differ.
    static constexpr int kBandRows = 65;
    // Over three bands, down to an opaque row, the first of the last band.
    static constexpr PixelRect kToTheLastBand{10, 100, 50, 96};

    OwnPage() {
        std::vector<Rgba> pixels(static_cast<std::size_t>(kWidth) * kHeight);
        // i / kWidth is the row. As 1000 is no multiple of 256, even rows start at different
        // alphas: row 0 at 0, row 2 at 2000 % 256 = 208. A row that lands two too high or too low
        // therefore shows.
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = {10, 20, 30, static_cast<std::uint8_t>(i / kWidth % 2 ? 255 : i % 256)};
        // The members are built before this body runs, so the texture already holds the path of a
        // file that does not exist until now. Nothing may read the page's pixels before this line.
        WritePageFile(file, kWidth, kHeight, pixels);
    }

    // The record points at this object's page, so the OwnPage must outlive each record and sprite
    // made from it. The size equals the region, one art pixel to a texel, with the pivot in a
    // corner and no borders.
    SpriteRecord Mask(const char* name, PixelRect region = kToTheLastBand) const {
        return {name, &page, region, Vec2(region.width, region.height), {0, 0}, {}};
    }

    // The order of these three matters: the path is made from the folder and the texture from the
    // path. They are destroyed in reverse, so the folder goes last.
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "page.bin";
    const Texture page{kWidth, kHeight, file};
};

// Adds a page in memory and a sprite on it that is marked at two opposite corners. A flip, a cut
// or a stretch moves or resizes the red and blue boxes, so a test can tell them apart without a
// stored picture.
class RenderTest : public PictureTest {
protected:
    // Keeps the rows that it is given of a page as its own copy. With a wait for each band, longer than the budget of a
    // step, a copy takes a band a step.
    struct Copier : SoftwareBackend {
        // Without an argument the wait is zero, and only the copy is of interest.
        explicit Copier(std::chrono::milliseconds perBand = {}) : SoftwareBackend(kWidth, kHeight), perBand(perBand) {}
        void CopyRows(const Texture& page, int y, int rows, const Rgba* pixels) override {
            std::this_thread::sleep_for(perBand);
            // The first call makes the whole page clear, and later ones for the same page leave
            // the size as it is, so rows that never arrive stay clear. It holds one page at a
            // time: rows of two pages would overwrite each other.
            copy.resize(static_cast<std::size_t>(page.Width()) * page.Height());
            std::copy_n(pixels, static_cast<std::ptrdiff_t>(rows) * page.Width(),
                        copy.begin() + static_cast<std::ptrdiff_t>(y) * page.Width());
            // The base must still get the rows, as the tests ask it whether the page is ready and
            // draw from it.
            SoftwareBackend::CopyRows(page, y, rows, pixels);
        }
        std::chrono::milliseconds perBand;
        std::vector<Rgba> copy;
    };

    // 30 x 30 with its pivot at the bottom left and borders of 10: white, but for a red top left and a blue bottom
    // right corner and a clear middle.
    RenderTest() {
        // Regions count from the top left of the page, with y going down, unlike the world, where
        // y goes up.
        const auto fill = [this](PixelRect region, Rgba color) {
            m_page.Write(region, std::vector(region.width * region.height, color));
        };
        // White goes first, as each later fill overwrites part of it.
        fill({0, 0, 30, 30}, kWhite);
        fill({0, 0, 10, 10}, kRed);
        fill({20, 20, 10, 10}, kBlue);
        fill({10, 10, 10, 10}, {});
    }

    // The square is 20 x 20 about its node's position: at 50, 50 it covers 40 to 60 both ways. The
    // renderer is returned, and its node is reached through GetNode.
    static SpriteRenderer& Square(Node& parent, std::string name, int order = 0) {
        auto& square = parent.AddChild(std::move(name)).Add<SpriteRenderer>(Sprite::White(), order);
        square.SetSize({20, 20});
        return square;
    }

    // Draws one whole frame with the function as its only new drawable. The function runs inside
    // this call, so it may capture the test's locals by reference.
    void Paint(std::function<void(DrawList&)> paint) {
        Node& canvas = Canvas();
        canvas.Add<Painter>(std::move(paint));
        Draw();
        // A test may call this several times; a canvas left active would be drawn again under the
        // next one.
        canvas.SetActive(false);
    }

    // The record takes the page's address and the sprite is made from the record, so the three
    // must stay in this order.
    Texture m_page{30, 30};
    SpriteRecord m_record{"frame", &m_page, {0, 0, 30, 30}, {30, 30}, {0, 0}, {10, 10, 10, 10}};
    Sprite frame{m_record};
};

TEST_F(RenderTest, DrawsByLayerThenOrderThenDepthThenTree) {
    Node& board = Node::Create("board");
    // The layer is compared before the order: -5 is the lowest order here, yet this one is drawn
    // last.
    Square(board, "ui", -5).SetSortingLayer(SortingLayer::UI);
    Square(board, "first", 40);
    Square(board, "second", 40);
    // Greater depth is farther away and drawn earlier, so this goes before "first" and "second"
    // although it comes after them in the tree.
    Square(board.AddChild("group").SetDepth(1), "far", 40);
    Square(board, "low", 3);
    // What is below the canvas takes its order of 20 in place of its own. "panel" with 99 and
    // "label" with 0 both fall between "low" at 3 and "far" at 40.
    Node& canvas = Canvas({SortingLayer::Default, 20});
    Square(canvas, "panel", 99);
    // A depth of 10 would put this before "panel" if it counted here; below a canvas of one
    // sorting the tree decides.
    Square(canvas, "label").GetNode().SetDepth(10);
    // It stays at 50 rather than the canvas's 20, so it follows the squares at 40.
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
    // The two clips must intersect rather than replace each other. The square covers 40 to 60 both
    // ways; this one cuts it to x from 45 and y up to 55, and the inner one to x up to 58 and y
    // from 42. What is left is 45, 42 to 58, 55.
    outer.Add<Modifier>([](DrawState& state) { state.ClipTo({{45, 0}, {100, 55}}); });
    Node& inner = outer.AddChild("inner");
    inner.Add<Modifier>([](DrawState& state) {
        state.alpha *= 0.5f;
        state.ClipTo({{0, 42}, {58, 100}});
    });
    Square(inner, "clipped").GetNode().At(50, 50);
    // Outside "outer", so it must stay whole and fully white; state that leaked from one branch to
    // the next would dim or cut it.
    Square(Node::Create("other"), "free").GetNode().At(150, 150);
    Draw();
    EXPECT_EQ(Extent({128, 128, 128, 255}), (Rect{{45, 42}, {58, 55}}));
    EXPECT_EQ(Extent(kWhite), (Rect{{140, 140}, {160, 160}}));
}

TEST_F(RenderTest, SpriteStandsUprightOnItsPivotAndFlipsAboutIt) {
    // The scale undoes the pixels per unit, so that the 30 art pixels cover 30 world units, 50 to
    // 80 both ways from the pivot at the bottom left.
    auto& sprite = Node::Create("sprite").At(50, 50).SetLocalScale(kPixelsPerUnit).Add<SpriteRenderer>(frame);
    Draw();
    EXPECT_EQ(Extent(kRed), (Rect{{50, 70}, {60, 80}}));
    // Mirrored about x = 50, the sprite covers 20 to 50, so the red corner moves from 50..60 to
    // 40..50 and keeps its height.
    sprite.SetFlipX(true);
    Draw();
    EXPECT_EQ(Extent(kRed), (Rect{{40, 70}, {50, 80}}));
    EXPECT_THAT(sprite.WorldBounds().min, IsNear(20, 50));
}

TEST_F(RenderTest, SlicesKeepTheirCornersAndTilesAreCut) {
    // The rectangle is 100 x 200, far from the sprite's shape, yet the corners must stay 10 x 10
    // while the edges and the middle stretch.
    Paint([&](DrawList& list) { list.AddSliced(frame, {{10, 10}, {110, 210}}, {}); });
    EXPECT_EQ(Extent(kRed), (Rect{{10, 200}, {20, 210}}));
    EXPECT_EQ(Extent(kBlue), (Rect{{100, 10}, {110, 20}}));

    // Two borders of 10 need 20 across and have 10, so they are halved, and the height of the
    // corner with them: red becomes 5 x 5.
    Paint([&](DrawList& list) { list.AddSliced(frame, {{10, 10}, {20, 210}}, {}); });
    EXPECT_EQ(Extent(kRed), (Rect{{10, 205}, {15, 210}})) << "too narrow: the corner shrinks and stays square";

    // Tiles of 30 start at the bottom left. Blue lies at x 20..30 and 50..60, the latter cut at
    // 55, and at y 0..10 and 30..40. Red lies at x 0..10 and 30..40, and only at y 20..30, as the
    // next row of it would start at 50.
    Paint([&](DrawList& list) { list.AddTiled(frame, {{0, 0}, {55, 45}}, {}); });
    EXPECT_EQ(Extent(kBlue), (Rect{{20, 0}, {55, 40}}));
    EXPECT_EQ(Extent(kRed), (Rect{{0, 20}, {40, 30}}));
}

TEST_F(RenderTest, FillsCutThePictureInsteadOfSqueezingIt) {
    // The sprite is drawn at its own size, so an amount is a plain cut: 0.8 from the left keeps x
    // below 24, which leaves 4 of blue's 10 columns. The round fills start at the top: 0.6
    // clockwise turns 216 degrees, past blue at the bottom right but short of red at the top left,
    // and 0.3 the other way turns 108 degrees, past red only.
    const struct {
        Fill fill;
        float amount;
        // An empty rectangle means that no pixel of the colour is drawn, as Extent gives one when
        // it finds none.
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
        // Several cases differ only in their numbers, so a failure names the fill that it belongs
        // to.
        SCOPED_TRACE(static_cast<int>(expected.fill));
        Paint([&](DrawList& list) { list.AddFilled(frame, {{0, 0}, {30, 30}}, {}, expected.fill, expected.amount); });
        EXPECT_EQ(Extent(kRed), expected.red);
        EXPECT_EQ(Extent(kBlue), expected.blue);
    }
}

TEST_F(RenderTest, TranslucentNeighboursLeaveNoSeamAndNoOverlap) {
    Paint([](DrawList& list) {
        // Slanted edges at a broken offset cut through pixels at many different places, where a
        // rule for who owns a shared edge is put to the test.
        list.SetTransform(Affine::From({90.3f, 160.7f}, 17, {1, 1}));
        // 12.5 is exact in binary, so neighbours share exactly the same edge. The strips reach 300
        // each way from near the picture's centre, more than its corners need.
        for (float x = -300; x < 300; x += 12.5f)
            list.AddRect({{x, -300}, {x + 12.5f, 300}}, {1, 1, 1, 0.5f});
    });
    // Each pixel must be covered exactly once: half white over black is 128. A gap would show 0,
    // and a pixel drawn twice about 191.
    EXPECT_THAT(picture.Pixels(), testing::Each(Rgba{128, 128, 128, 255}));
}

TEST_F(RenderTest, ClearTexelsLeaveNoDarkFringeAndAdditiveAddsLight) {
    camera.SetBackground(Color::White());
    // Enlarged six times, the clear middle covers 60 to 120. Its texels are stored with black
    // colour channels, so filtering between them and the white border would darken the edges if
    // colour were not weighted by alpha.
    Paint([&](DrawList& list) { list.AddSprite(frame, Rect{{0, 0}, {180, 180}}, {}); });
    // Row 90 crosses the border and the middle but neither coloured corner. 254 allows for one
    // step of rounding.
    for (int x = 0; x < kWidth; ++x)
        ASSERT_GE(At(x, 90)[0], 254) << x;

    camera.SetBackground({1, 0, 0.8f});
    // Half of cyan adds 128 to green and blue. Over 255, 0, 204 that gives 255, 128 and 332, which
    // must stop at 255 rather than wrap round.
    Paint([](DrawList& list) {
        list.SetBlend(Blend::Additive);
        list.AddRect({{0, 0}, {10, 10}}, {0, 1, 1, 0.5f});
    });
    EXPECT_EQ(At(5, 5), (Rgba{255, 128, 255, 255}));
}

TEST_F(RenderTest, SoftHoleOpensWhereItsMaskIsOpaque) {
    camera.SetBackground({0, 1, 0});
    Node& shadow = Canvas().At(90, 160).Sized(kWidth, kHeight);
    // 15 units at a scale of 2 make a hole of 30 x 30, the mask's own size, so mask pixels and
    // picture pixels match one to one about 100, 60.
    Node& hole = shadow.AddChild("hole").Sized(15, 15).SetLocalScale(2).SetPosition({100, 60});
    auto& soft = shadow.Add<SoftHole>();
    soft.SetColor({1, 0, 0});
    soft.SetMask(frame);
    soft.SetHole(hole);
    // Asking for a made negative only looks and makes none, so this shows that the drawing below
    // is what brings it about.
    ASSERT_FALSE(renderer.Plan().MadeNegative(m_record));
    Draw();
    const Texture* negative = renderer.Plan().MadeNegative(m_record);
    ASSERT_TRUE(negative) << "read whole when first drawn";
    EXPECT_EQ(Extent(kGreen), (Rect{{85, 45}, {115, 75}}));
    // The mask's middle is clear, so the shadow stays there.
    EXPECT_EQ(At(100, 60), kRed);
    // The opening is 900 pixels less the 100 of the clear middle.
    EXPECT_EQ(std::ranges::count(picture.Pixels(), kRed), kWidth * kHeight - 800);

    // The hole now spans 160 to 190 and the picture ends at 180. Moving it must neither wrap it
    // round nor make another negative.
    hole.SetPosition({175, 60});
    Draw();
    EXPECT_EQ(Extent(kGreen), (Rect{{160, 45}, {180, 75}})) << "over the edge";
    EXPECT_EQ(At(178, 60), kRed);
    EXPECT_EQ(renderer.Plan().MadeNegative(m_record), negative) << "kept";

    // Without a hole to show, the shadow closes and covers the whole frame.
    hole.SetActive(false);
    Draw();
    EXPECT_THAT(picture.Pixels(), testing::Each(kRed));
}

// Its masks are cut from their pages with the scene, and not in the frame that first shows it, even while hidden.
TEST_F(RenderTest, ASoftHolesMasksAreMadeWithItsScene) {
    // Loading a scene would otherwise take the fixture's camera along with the old nodes.
    camera.GetNode().KeepAcrossScenes();
    SpriteRecord later{"later", &m_page, {0, 0, 10, 10}, {10, 10}, {0, 0}, {}};
    Scenes::Register("lesson", [&] {
        // The node is inactive, so nothing here draws the masks; being in the scene has to be
        // enough.
        auto& soft = Node::Create("shadow").SetActive(false).Add<SoftHole>();
        soft.SetMask(frame);
        soft.SetLaterMasks({Sprite(later)});
    });
    Scenes::Load("lesson");
    // The scene is loaded by the end of the step, but no frame has been prepared yet, so neither
    // negative exists.
    Step();
    ASSERT_FALSE(renderer.Plan().MadeNegative(m_record) || renderer.Plan().MadeNegative(later));
    renderer.BeginScene(Node::Root(), picture);
    EXPECT_TRUE(renderer.Plan().MadeNegative(m_record) && renderer.Plan().MadeNegative(later));
}

TEST_F(RenderTest, BatchesByPageAndDropsWhatCannotBeSeen) {
    // Names a white spot on the page, at texel 15, 3 between the red corner and the right edge.
    // Flat quads can then sample this page instead of another texture and share a batch with its
    // sprites.
    m_page.SetWhiteUv({0.5f, 0.1f});
    Node& canvas = Canvas();
    for (int i = 0; i < 10; ++i) {
        // Blends alternate on purpose: a change between normal and additive must not start a new
        // batch.
        canvas.AddChild("seen").Add<SpriteRenderer>(frame).SetBlend(i % 2 ? Blend::Additive : Blend::Normal);
        Square(canvas, "flat");
    }
    // Three ways to be left out of the count: beyond the 180 units in view, scaled to nothing, and
    // without a sprite.
    canvas.AddChild("away").At(1000, 0).Add<SpriteRenderer>(frame);
    canvas.AddChild("collapsed").At(50, 50).SetLocalScale(0).Add<SpriteRenderer>(frame);
    canvas.AddChild("empty").Add<SpriteRenderer>();
    // An exception ends only the drawable that throws it: the other 20 quads are still counted,
    // and the exception is kept for the test to take.
    canvas.Add<Painter>([](DrawList&) { throw std::runtime_error("one bad drawable"); });

    NullBackend counter;
    renderer.Draw(Node::Root(), counter);
    EXPECT_EQ(counter.Quads(), 20u);
    EXPECT_EQ(counter.DrawCalls(), 1u);
    EXPECT_EQ(TakeCaughtExceptions().size(), 1u);
}

// Dropping the first quads, as for what a cover hides, keeps the rest as they were drawn, the part of a batch that
// began before them included.
TEST_F(RenderTest, DroppingTheFirstQuadsKeepsTheRestAsTheyWereDrawn) {
    // Draws the same two quads with and without three others dropped before them, so that the
    // second picture is the measure for the first.
    const auto draw = [&](bool withDropped) {
        Paint([&](DrawList& list) {
            const Color white = Color::Hex(0xFFFFFF);
            if (withDropped) {
                list.AddRect({{40, 0}, {70, 30}}, Color::Hex(0x00FF00));
                // Two sprites, so that the page's batch holds quads from both sides of the cut
                // once the one below joins it.
                list.AddSprite(frame, Rect{{0, 0}, {30, 30}}, white);
                list.AddSprite(frame, Rect{{80, 0}, {110, 30}}, white);
            }
            const std::size_t dropped = list.QuadCount();
            list.AddSprite(frame, Rect{{0, 40}, {30, 70}}, white);
            list.AddRect({{40, 40}, {70, 70}}, Color::Hex(0xFF0000));
            // The page's batch loses its first two quads and keeps one. The batches must also be
            // counted from the new start, as 0 and 1, and only the 8 vertices of two quads may
            // remain.
            list.DropQuadsBefore(dropped);
            EXPECT_EQ(list.Vertices().size(), 8u);
            ASSERT_EQ(list.Batches().size(), 2u);
            EXPECT_EQ(list.Batches()[0].texture, &m_page);
            EXPECT_EQ(list.Batches()[0].firstQuad, 0u);
            EXPECT_EQ(list.Batches()[0].quadCount, 1u);
            EXPECT_EQ(list.Batches()[1].firstQuad, 1u);
        });
        // A copy, as the next Paint draws over the same picture.
        return std::vector<Rgba>(picture.Pixels().begin(), picture.Pixels().end());
    };
    EXPECT_EQ(draw(true), draw(false));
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
    // The probe is a point where a wrong order would show. In "over another page", blue moved back
    // to join green would lie under red, and 25, 10 would turn red; so three calls stay.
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
            // Each quad is a drawable of its own, so that joining has to work across drawables and
            // a clip belongs to one quad only.
            list.BeginDrawable({}, state);
            const PixelRect whole{0, 0, quad.texture->Width(), quad.texture->Height()};
            // This part of the page is the white top border, and the other texture is white all
            // over, so a quad shows exactly its tint.
            list.AddRegion(*quad.texture, quad.texture == page ? PixelRect{10, 0, 10, 10} : whole, quad.rect,
                           quad.color);
        }
        // Submitted before EndFrame, while the batches are still in the order of drawing; this
        // picture is the measure for the joined one.
        SoftwareBackend inOrder(kWidth, kHeight);
        inOrder.Submit(list, Color::Black());
        const std::size_t quads = list.Vertices().size();
        // Joins the batches. It may move quads but not lose or double one, hence the count taken
        // before it.
        list.EndFrame();
        picture.Submit(list, Color::Black());
        EXPECT_EQ(list.Batches().size(), expected.drawCalls);
        EXPECT_EQ(list.Vertices().size(), quads);
        EXPECT_TRUE(std::ranges::equal(picture.Pixels(), inOrder.Pixels()));
        EXPECT_EQ(At(static_cast<int>(expected.probe.x), static_cast<int>(expected.probe.y)), expected.seen);
    }
}

// An opaque cover leaves out what is drawn before it, which changes no pixel, and the plan wants those pages; one that
// is not opaque leaves out nothing. Each cover is told how many of the pages that it hides are not ready; a screenshot
// tells none.
TEST_F(RenderTest, AnOpaqueCoverLeavesOutWhatItHidesAndEachCoverIsToldWhatItHides) {
    const Sprite ball = Sprite::Load("board/ball_blue");
    const Sprite tree = Sprite::Load("map/apple_tree");
    const Sprite sky = Sprite::Load("map_ui/cover");
    // Waiting counts pages and not sprites, so the numbers below hold only if the three lie on
    // different pages.
    ASSERT_TRUE(ball.Page() != tree.Page() && ball.Page() != sky.Page() && tree.Page() != sky.Page());
    Node::Create("ball").At(40, 40).Add<SpriteRenderer>(ball).SetSize({60, 60});
    Node::Create("tree").At(120, 200).SetDepth(1).Add<SpriteRenderer>(tree).SetSize({60, 60});
    Node& covering = Node::Create("cover").At(kWidth / 2, kHeight / 2).SetDepth(-1);
    auto& cover = covering.Add<Cover>(true, 1.0f);
    // One unit over the frame on each side, so that it surely covers the edge pixels too.
    covering.Add<SpriteRenderer>(sky).SetSize({kWidth + 2, kHeight + 2});
    covering.AddChild("over").At(0, 20).Add<SpriteRenderer>(ball).SetSize({30, 30});

    using Fade = std::function<void(Node&, SpriteRenderer&)>;
    // Puts a second cover in place of the first for one frame and gives back the pixels, how many
    // pages it waits for and whether the tree's page was read. The optional fade changes that
    // cover before it is drawn.
    const auto shot = [&](bool isOpaque, const Fade& fade = {}) {
        Node& other = Node::Create("other").At(kWidth / 2, kHeight / 2).SetDepth(-1);
        const Cover& otherCover = other.Add<Cover>(isOpaque, 1.0f);
        auto& backdrop = other.Add<SpriteRenderer>(sky);
        backdrop.SetSize({kWidth + 2, kHeight + 2});
        if (fade)
            fade(other, backdrop);
        other.AddChild("over").At(0, 20).Add<SpriteRenderer>(ball).SetSize({30, 30});
        // The first cover is opaque and would hide the tree whatever the second one is.
        covering.SetActive(false);
        // A new renderer and back end for each shot: a page left ready by an earlier one would no
        // longer be waited for.
        Renderer drawer;
        SoftwareBackend backend(kWidth, kHeight);
        drawer.BeginScene(Node::Root(), backend);
        // Read before the node is destroyed, as the reference does not outlive it.
        const std::size_t waiting = otherCover.Waiting();
        other.Destroy();
        covering.SetActive(true);
        Step();
        return std::tuple(std::vector<Rgba>(backend.Pixels().begin(), backend.Pixels().end()), waiting,
                          backend.IsReady(*tree.Page()));
    };
    const auto [open, nothingLeftOut, isTreeDrawn] = shot(false);
    const auto [covered, leftOut, isTreeDrawnUnder] = shot(true);
    EXPECT_EQ(covered, open);
    EXPECT_EQ(nothingLeftOut, 0u);
    EXPECT_TRUE(isTreeDrawn);
    EXPECT_EQ(leftOut, 1u) << "the tree's page; the ball's is drawn over the cover";
    EXPECT_FALSE(isTreeDrawnUnder);

    // A cover that is not drawn wholly opaque over the whole frame hides nothing, as one that is not opaque.
    const struct {
        const char* way;
        Fade fade;
    } fades[] = {
        {"by a parent", [](Node& node, SpriteRenderer&) { node.Add<CanvasGroup>().SetAlpha(0.5f); }},
        {"by its own colour", [](Node&, SpriteRenderer& backdrop) { backdrop.SetAlpha(0.5f); }},
        {"added", [](Node&, SpriteRenderer& backdrop) { backdrop.SetBlend(Blend::Additive); }},
        {"clipped", [](Node& node, SpriteRenderer&) { node.Sized(kWidth / 2.0f, kHeight).Add<Clip>(); }},
        {"smaller than the frame",
         [](Node&, SpriteRenderer& backdrop) {
             backdrop.SetSize({kWidth / 2, kHeight});
         }},
        {"turned", [](Node& node, SpriteRenderer&) { node.SetLocalRotation(3); }},
    };
    for (const auto& faded : fades) {
        SCOPED_TRACE(faded.way);
        const auto [fadedOpen, fadedNothingLeftOut, isTreeUnderFadedOpen] = shot(false, faded.fade);
        const auto [fadedCovered, fadedLeftOut, isTreeUnderFaded] = shot(true, faded.fade);
        // A fade that left the picture as it was would prove nothing, so the case must first show
        // that it changes something.
        ASSERT_NE(fadedOpen, open);
        EXPECT_EQ(fadedCovered, fadedOpen);
        EXPECT_EQ(fadedLeftOut, 0u);
        EXPECT_TRUE(isTreeUnderFaded);
    }

    const TempFolder folder;
    // The opaque cover hides the tree's page here as well, but a screenshot must leave the count
    // of the live game alone.
    Renderer::SaveScreenshot(Node::Root(), folder.Path() / "shot.png");
    EXPECT_EQ(cover.Waiting(), 0u);
    renderer.BeginScene(Node::Root(), picture);
    EXPECT_EQ(cover.Waiting(), 1u);
    // Each frame may read on a little of the hidden page, so the cover's count falls to zero
    // although the tree itself is never drawn.
    for (int frame = 0; frame < 100 && cover.Waiting() > 0; ++frame)
        Draw();
    EXPECT_EQ(cover.Waiting(), 0u);
    EXPECT_TRUE(picture.IsReady(*tree.Page()));
    covering.SetActive(false);
    Draw();
    EXPECT_EQ(cover.Waiting(), 0u) << "it is not shown";

    // Shown together: the leaves hide nothing, and an opaque cover over another hides what that one hides too.
    covering.SetActive(true);
    // From back to front there are now the tree, the ball, the first cover, the leaves and the
    // upper cover.
    Node& leaves = Node::Create("leaves").At(kWidth / 2, kHeight / 2).SetDepth(-2);
    const Cover& leavesCover = leaves.Add<Cover>(false, 1.0f);
    leaves.Add<SpriteRenderer>(ball).SetSize({30, 30});
    Node& upper = Node::Create("upper").At(kWidth / 2, kHeight / 2).SetDepth(-3);
    const Cover& upperCover = upper.Add<Cover>(true, 1.0f);
    upper.Add<SpriteRenderer>(sky).SetSize({kWidth + 2, kHeight + 2});
    Step();
    Renderer together;
    // With no page ready, the counts start afresh. The sky's page is drawn by the upper cover, so
    // no cover waits for it.
    SoftwareBackend fresh(kWidth, kHeight);
    together.BeginScene(Node::Root(), fresh);
    EXPECT_EQ(cover.Waiting(), 2u) << "the tree's page and the ball's, which nothing draws now";
    EXPECT_EQ(upperCover.Waiting(), 2u) << "the same: the tree's under the cover below, the ball's above it too";
    EXPECT_EQ(leavesCover.Waiting(), 0u);
}

TEST_F(RenderTest, CameraMapsTheScreenAndHandsOverWhenItGoes) {
    auto& second = Node::Create("second").At(1, 2).Add<Camera>(10.0f);
    EXPECT_EQ(Camera::Main().Get(), &second);
    // The screen is 720 x 1280 with y upwards. Half the view is 10 units high and so 10 * 720 /
    // 1280 = 5.625 wide, which puts the top left corner at 1 - 5.625, 2 + 10.
    EXPECT_THAT(second.ScreenToWorld({0, 1280}), IsNear(1 - 5.625f, 12));
    // 5 units below the centre is half of the half height: 640 - 320 = 320.
    EXPECT_THAT(second.WorldToScreen({1, -3}), IsNear(360, 320));
    // The newest camera was the main one; once it is gone the fixture's takes over again.
    second.GetNode().Destroy();
    Step();
    EXPECT_EQ(Camera::Main().Get(), &camera);
}

TEST_F(RenderTest, ScreenshotReadsBackAndAFailureIsReported) {
    const TempFolder folder;
    // Covers x 0 to 20 and y 300 to 320, the top left corner, so the file's first pixel must be
    // white if the rows are written from the top.
    Square(Canvas(), "square").GetNode().At(10, kHeight - 10);
    Renderer::SaveScreenshot(Node::Root(), folder.Path() / "shot.png");
    const SdlPtr<SDL_Surface> loaded(IMG_Load((folder.Path() / "shot.png").c_str()));
    ASSERT_TRUE(loaded);
    // Brings the bytes into the order of Rgba, whatever format the file was loaded in.
    const SdlPtr<SDL_Surface> shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_TRUE(shot && shot->w == 720 && shot->h == 1280);
    const auto* pixels = static_cast<const Rgba*>(shot->pixels);
    EXPECT_EQ(pixels[0], kWhite);
    // The last pixel of the last row. The row length comes from the pitch, as a surface may pad
    // its rows.
    EXPECT_EQ(pixels[shot->pitch / 4 * 1279 + 719], kBlack);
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
    // BeginScene has to follow the step, when the new nodes are there: the pages to keep are the
    // ones that they name.
    const auto enter = [&](const char* scene) {
        Scenes::Load(scene);
        Step();
        renderer.BeginScene(Node::Root(), picture);
    };
    const auto ready = [&](Sprite sprite) { return picture.IsReady(*sprite.Page()); };

    enter("board");
    const std::vector<Rgba> board(picture.Pixels().begin(), picture.Pixels().end());
    // A picture of one colour would make the comparison at the end pass even if nothing were
    // drawn.
    ASSERT_LT(std::ranges::count(board, board.front()), std::ssize(board));
    EXPECT_TRUE(ready(ball) && ready(count));
    enter("map");
    // Only "board" names the ball, so its page goes; the count's stays, as an inactive node names
    // it too.
    EXPECT_FALSE(ready(ball));
    EXPECT_TRUE(ready(tree) && ready(count));
    enter("board");
    EXPECT_TRUE(ready(ball));
    EXPECT_FALSE(ready(tree));
    // Pages let go and read again must give the same pixels as the first time.
    EXPECT_TRUE(std::ranges::equal(picture.Pixels(), board));
}

// A negative cut from its page's rows as they pass, on their way to a back end or alone, is the one read from the page
// for it, down to its last row; the rows are read once. A page whose file turns out to be damaged after the mask's
// first rows have passed reads as clear from the top, once it is named in the log: its copy ends clear, and so does the
// mask, rather than cut partly from the rows before.
TEST_F(RenderTest, AMasksNegativeIsCutAsItsPagesRowsPass) {
    const OwnPage sound;
    const OwnPage shortOfItsChecksum;
    // Takes two bytes off the end and leaves the rows before them alone, so the file is only found
    // to be wrong once it is read to its end.
    std::filesystem::resize_file(shortOfItsChecksum.file, std::filesystem::file_size(shortOfItsChecksum.file) - 2);
    const OwnPage withMoreAfterIt;
    std::ofstream(withMoreAfterIt.file, std::ios::app) << '\0';
    const struct {
        const char* what;
        SpriteRecord mask;
        bool isDamaged;
    } cases[] = {
        {"shipped, its bottom rows clear", Sprite::Load("tutorial/count_2").Record(), false},
        {"over three bands, to an opaque row", sound.Mask("mask"), false},
        // The damage is found in the last band, which the mask reaches.
        {"short of its checksum", shortOfItsChecksum.Mask("mask"), true},
        {"with more after it", withMoreAfterIt.Mask("mask"), true},
    };
    ASSERT_EQ(PageReader(sound.page).BandRows(), OwnPage::kBandRows);
    for (const auto& [what, mask, isDamaged] : cases) {
        SCOPED_TRACE(what);
        const Texture& page = *mask.page;
        const std::size_t area = static_cast<std::size_t>(mask.region.width) * mask.region.height;
        // A damaged page is expected to read as clear, so its negative is 255 in all channels.
        const std::vector<Rgba> sprite = isDamaged ? std::vector<Rgba>(area) : page.ReadRegion(mask.region);
        // A mask that wrongly read as clear would pass unnoticed if the sprite had no opaque
        // pixel.
        ASSERT_TRUE(isDamaged || std::ranges::any_of(sprite, [](const Rgba& pixel) { return pixel.back() == 255; }));
        const std::vector<Rgba> whole = isDamaged
                                            ? std::vector<Rgba>(static_cast<std::size_t>(page.Width()) * page.Height())
                                            : page.ReadRegion({0, 0, page.Width(), page.Height()});
        // The rows pass on their way to the back end in one round, and for the mask's sake alone
        // in the other, where the page must not end up ready.
        for (const bool copies : {true, false}) {
            SCOPED_TRACE(copies ? "copied" : "alone");
            // All are new in each round, so no negative, copy or logged line is carried over.
            Copier backend;
            Residency plan;
            const Log::Capture errors;
            plan.WantNegative(mask);
            // Wanting a mask twice must change nothing. For a damaged page, the one line in the
            // log shows that it was read once.
            plan.WantNegative(mask);
            if (copies)
                plan.MakeReady(page, backend);
            else
                for (int step = 0; step < 1000 && plan.Waiting() > 0; ++step)
                    plan.Work(backend, std::chrono::milliseconds(1));
            EXPECT_EQ(plan.Waiting(), 0u);
            EXPECT_EQ(backend.IsReady(page), copies);
            EXPECT_TRUE(!copies || backend.copy == whole);
            const Texture* negative = plan.MadeNegative(mask);
            ASSERT_TRUE(negative);
            EXPECT_TRUE(std::ranges::equal(negative->Pixels(), NegativeOf(sprite)));
            EXPECT_EQ(errors.Lines().size(), isDamaged ? 1u : 0u);
            EXPECT_EQ(errors.Contains(page.File().string()), isDamaged);
        }
    }
}

// A negative wanted while its page's copy is under way, past the mask's top row, is not cut from the rows that are
// left: it is read whole from the page.
TEST_F(RenderTest, AMaskWantedWhileItsPageIsHalfCopiedGetsItsWholeNegative) {
    const OwnPage own;
    // It begins in the first band and ends in the second.
    const SpriteRecord mask = own.Mask("mask", {10, 30, 50, 70});
    const std::vector<Rgba> expected = NegativeOf(own.page.ReadRegion(mask.region));

    // Each band waits 2 ms and a step has 1 ms, so two steps copy two of the four bands, rows 0 to
    // 129, and the mask's top row 30 is gone by.
    Copier backend(std::chrono::milliseconds(2));
    Residency plan;
    plan.Want(own.page, backend);
    plan.Work(backend, std::chrono::milliseconds(1));
    plan.Work(backend, std::chrono::milliseconds(1));
    ASSERT_FALSE(backend.IsReady(own.page));
    plan.WantNegative(mask);
    for (int step = 0; step < 100 && plan.Waiting() > 0; ++step)
        plan.Work(backend, std::chrono::milliseconds(1));
    EXPECT_TRUE(backend.IsReady(own.page));
    EXPECT_FALSE(plan.MadeNegative(mask)) << "not cut from the rows that were left";
    // Negative makes what is missing, here by reading the page, while MadeNegative only tells of
    // one that is there already.
    EXPECT_TRUE(std::ranges::equal(plan.Negative(mask).Pixels(), expected));
    EXPECT_EQ(plan.MadeNegative(mask), &plan.Negative(mask));
}

// A negative drawn before its cut is done is read whole from the page then, and stays the one that the frames draw
// once the page's rows have passed, a few bands a frame on their way to the back end: no cut takes its place.
TEST_F(RenderTest, ANegativeDrawnBeforeItsCutIsDoneStaysTheOneDrawn) {
    const OwnPage own;
    const SpriteRecord mask = own.Mask("mask");
    // A cover that may close at any moment has its page made ready a step at a time.
    Node& covering = Node::Create("cover").SetActive(false);
    // The cover is hidden, so its page is wanted but not drawn, and its copy goes on over several
    // frames.
    covering.Add<Cover>(true, 1.0f);
    covering.Add<SpriteRenderer>(Sprite(mask));
    Node& shadow = Canvas().At(90, 160).Sized(kWidth, kHeight);
    auto& soft = shadow.Add<SoftHole>();
    soft.SetColor({1, 0, 0});
    soft.SetMask(Sprite(mask));
    // As large as the mask, so that the hole shows it pixel for pixel.
    soft.SetHole(shadow.AddChild("hole").Sized(50, 96).SetPosition({90, 160}));

    // It draws a frame only while the plan holds the negative first drawn, as one that has been replaced is freed.
    struct Frames : Copier {
        Frames(const Residency& plan, const SpriteRecord& mask)
            : Copier(std::chrono::milliseconds(2)), plan(plan), mask(mask) {}
        void Submit(const DrawList& list, Color background) override {
            // Remembers the first negative seen. If another took its place, drawing would reach
            // for a freed texture, so the frame is skipped and the checks below fail instead.
            first = first ? first : plan.MadeNegative(mask);
            if (plan.MadeNegative(mask) == first)
                Copier::Submit(list, background);
        }
        const Residency& plan;
        const SpriteRecord& mask;
        const Texture* first = nullptr;
    } backend(renderer.Plan(), mask);
    renderer.BeginScene(Node::Root(), backend);
    const Texture* negative = renderer.Plan().MadeNegative(mask);
    ASSERT_TRUE(negative) << "read whole in the first frame";
    // A new texture might get the address of a freed one, so the pointer alone does not prove that
    // it is the same; the serial is compared as well.
    const std::uint64_t serial = negative->Serial();
    ASSERT_FALSE(backend.IsReady(own.page)) << "its cut under way";
    const std::vector<Rgba> first(backend.Pixels().begin(), backend.Pixels().end());
    ASSERT_LT(std::ranges::count(first, kRed), std::ssize(first)) << "a hole in the shadow";
    // Draws on until all rows have passed, which is when a finished cut could replace the
    // negative.
    for (int frame = 0; frame < 100 && renderer.Plan().Waiting() > 0; ++frame)
        renderer.Draw(Node::Root(), backend);
    ASSERT_TRUE(backend.IsReady(own.page));
    ASSERT_EQ(renderer.Plan().MadeNegative(mask), negative);
    EXPECT_EQ(renderer.Plan().MadeNegative(mask)->Serial(), serial);
    EXPECT_TRUE(std::ranges::equal(backend.Pixels(), first));
}

// At a change of scene the cut of a mask that the new scene does not name is dropped: one named again after a scene
// that named neither it nor its page is cut afresh, and one that the scene does not name is not cut, though its page
// stays.
TEST_F(RenderTest, AChangeOfSceneDropsTheCutsOfTheMasksThatItDoesNotName) {
    const OwnPage own;
    const SpriteRecord gone = own.Mask("gone");
    // Lies wholly in the first band, while "gone" reaches down to the last.
    const SpriteRecord kept = own.Mask("kept", {100, 0, 20, 20});
    SoftwareBackend backend(1, 1);
    Residency plan;
    // Does what a change of scene does: first lets go of what is not named, then wants the masks
    // that are.
    const auto enter = [&](std::vector<const Texture*> pages, std::vector<const SpriteRecord*> masks) {
        plan.LetGoAllBut(pages, masks, backend);
        for (const SpriteRecord* mask : masks)
            plan.WantNegative(*mask);
    };
    const auto work = [&] {
        for (int step = 0; step < 1000 && plan.Waiting() > 0; ++step)
            plan.Work(backend, std::chrono::milliseconds(1));
    };

    // No work is done between these three, so the first cut is dropped before it can finish and
    // the last one has to start again.
    enter({&own.page}, {&gone});
    enter({}, {});
    enter({&own.page}, {&gone});
    work();
    EXPECT_TRUE(plan.MadeNegative(gone)) << "cut afresh";

    // Lets go of the negative made above too; it would otherwise still be found at the end.
    enter({}, {});
    enter({&own.page}, {&gone, &kept});
    // The page is named both times and stays, so only the missing mask can be the reason to drop
    // the cut.
    enter({&own.page}, {&kept});
    work();
    EXPECT_FALSE(plan.MadeNegative(gone)) << "not cut";
    EXPECT_TRUE(plan.MadeNegative(kept));
}

TEST(Sprite, MetricsNeedNoPixelsAndAMissingOneIsNamed) {
    const Atlas atlas("ui");
    const SpriteRecord* panel = atlas.Find("panel_wood");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Sprite(*panel).HasBorders());

    const Log::Capture log;
    // A wrong sprite, a wrong atlas, no atlas at all, and a path that would lead to a real sprite
    // by a detour: each gives an empty sprite and a log line with the name as it was asked for.
    for (const char* name : {"ui/nothing", "nowhere/panel_wood", "panel_wood", "../art/ui/panel_wood"}) {
        EXPECT_FALSE(Sprite::Load(name));
        EXPECT_TRUE(log.Contains(fmt::format("\"{}\"", name)));
    }
}

TEST(Sprite, AtlasesThatNameOnePageShareItsTexture) {
    const TempFolder folder;
    // Writes an index only and no page file, as finding a sprite and its texture needs no pixels.
    // Doubled braces stand for single ones in the format.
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
    // The same page file as "these", but said to be 32 wide: one shared texture cannot have two
    // sizes, so loading this must fail.
    index("wrong", "both.0.png", 32);
    struct Root {
        explicit Root(const std::filesystem::path& root) { Resources::SetRoot(root); }
        ~Root() { Resources::SetRoot(shipped); }
        // Filled in before the constructor's body changes the root, so it holds the earlier one,
        // which the destructor puts back however the test ends.
        std::filesystem::path shipped = Resources::Root();
    } root(folder.Path());

    // The atlases are temporaries, so the page is only compared by its address and not read.
    const Texture* page = Atlas("these").Find("dot")->page;
    EXPECT_EQ(Atlas("those").Find("dot")->page, page);
    EXPECT_NE(Atlas("apart").Find("dot")->page, page);
    EXPECT_THROW(Atlas("wrong"), JsonError);
}

} // namespace
