/*
 * Follows text from markup and line breaking through shaping and layout to drawn pixels and the
 * glyph atlas. The parsing tests compare characters and styles directly. The label tests put Text
 * components on a shared canvas and either ask for measurements, which rasterises nothing, or draw
 * and compare the extents of coloured pixels. Most expected sizes are ratios to another
 * measurement, so they do not depend on the metrics of a font.
 */
#include "engine/core/log.h"
#include "engine/render/picture_test.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/line_breaks.h"
#include "engine/text/markup.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text.h"

using namespace Engine;

namespace {

class TextTest : public PictureTest {
protected:
    // Places the label's centre at (90, 160), which the drawing test relies on. A size of 0 by 0
    // serves for tests that just measure.
    Text& Label(std::string text, float width, float height, float fontSize = 30) {
        return canvas.AddChild("label").At(90, 160).Sized(width, height).Add<Text>(std::move(text), fontSize);
    }

    Node& canvas = Canvas();
};

TEST(Markup, TagsNestAndWhatIsNoTagStays) {
    const Markup markup = Markup::Parse("a<color=white>b<size=26>c<color=#ff000080>d</color></size>e</color>f");
    ASSERT_EQ(markup.plain, "abcdef");
    // Styles are indexed by plain character, a = 0 to f = 5. Closing a tag brings back the
    // enclosing style, so e is white again but has lost its size.
    EXPECT_FALSE(markup.styles[0].color || markup.styles[5].color || markup.styles[4].size);
    EXPECT_EQ(markup.styles[2].size, 26);
    EXPECT_EQ(markup.styles[3].color, Color::Hex(0xFF0000, 128 / 255.0f));
    EXPECT_EQ(markup.styles[4].color, Color::White());

    for (const char* text :
         {"1 < 2 > 0", "<b>x", "</size>", "<size=-1>", "<size=nan>", "<size=>", "<color=no>", "<>", "<"})
        EXPECT_EQ(Markup::Parse(text).plain, text);
    // Invalid bytes become U+FFFD: one for the stray 80, one for the overlong pair C0 80 and one
    // for the cut-off E0 B8. The literal is split because the a would otherwise be read as a hex
    // digit of the first escape.
    EXPECT_EQ(Markup::Parse("\x80"
                            "a\xC0\x80\xE0\xB8")
                  .characters,
              U"\uFFFDa\uFFFD\uFFFD");
}

TEST(LineBreaks, FallBetweenWordsInEveryScript) {
    // A bar marks each place where a line may wrap.
    for (const std::u32string marked : {U"Save |the |Flumos!", U"ช่วย|เพื่อน|ของ|คุณ", U"「星」|を|集|め|た。"}) {
        std::u32string text = marked;
        std::erase(text, U'|');
        const std::vector<bool> breaks = FindLineBreaks(text);
        std::u32string found;
        // A true entry at i allows a wrap before character i. In "Save the" that is index 5, the
        // t, so the space stays on the upper line.
        for (std::size_t i = 0; i < text.size(); ++i)
            found += (breaks[i] ? U"|" : U"") + text.substr(i, 1);
        EXPECT_EQ(found, marked);
    }
}

TEST(ShapedText, ThaiMarksStayOnTheirLetterEvenWhenAWordIsCut) {
    const ShapedText text("ที่นี่", Font::Heading(), 30);
    const ShapedText::Block block = text.BreakLines(1, 1);
    ASSERT_EQ(block.lines.size(), 2u);
    // Each syllable is a letter with two marks. The width of 1 forces a cut, which must fall at 3,
    // and the marks add nothing to the letter's width.
    EXPECT_EQ(block.lines[0].end, 3u);
    EXPECT_FLOAT_EQ(block.lines[0].width, ShapedText("ท", Font::Heading(), 30).BreakLines(99, 1).size.x);
}

TEST_F(TextTest, FallsBackForEachGlyphAndKnowsWhenNoFontHasOne) {
    EXPECT_FALSE(Label("Level ด่าน 救出 ∞\n", 0, 0).SetFont(Font::Heading()).LacksGlyph());
    EXPECT_TRUE(Label("\U00013000", 0, 0).LacksGlyph());

    // Has to exist before SetFont is called, so that the message about the missing file is
    // captured.
    const Log::Capture log;
    EXPECT_FALSE(Label("Level", 0, 0).SetFont("fonts/none.otf").LacksGlyph());
    EXPECT_TRUE(log.Contains("fonts/none.otf"));
}

TEST_F(TextTest, WrapsShrinksAndReportsOverflow) {
    Text& text = Label("Save all the Flumos", 0, 0);
    const Vec2 oneLine = text.PreferredSize();
    // A box of exactly the preferred size must count as fitting, without rounding pushing the last
    // word down.
    text.GetNode().SetSize(oneLine);
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_FALSE(text.Overflows());

    text.GetNode().SetSize({oneLine.x - 2, oneLine.y});
    EXPECT_EQ(text.LineCount(), 2);
    // Two units less wrap the text onto a second line, which doubles the height and overflows the
    // box of one line.
    EXPECT_FLOAT_EQ(text.PreferredHeight(oneLine.x - 2), 2 * oneLine.y);
    EXPECT_TRUE(text.Overflows());

    text.SetShrinkToFit(10).GetNode().SetSize({oneLine.x * 0.8f, oneLine.y});
    EXPECT_FALSE(text.Overflows());
    // At 0.8 of the width, the font size of 30 shrinks to 24. The minimum of 28 set next stops the
    // shrinking early, so the text overflows again.
    EXPECT_NEAR(text.FittedFontSize(), 24, 0.3f);

    text.SetShrinkToFit(28);
    EXPECT_TRUE(text.Overflows());
    EXPECT_FLOAT_EQ(text.FittedFontSize(), 28);

    Text& word = Label("Congratulations", 150, 300).SetShrinkToFit(10);
    EXPECT_EQ(word.LineCount(), 1) << "a word shrinks before it is cut";
    EXPECT_EQ(Label("a\n\nb", 0, 0).SetWrap(false).LineCount(), 3);
    EXPECT_NEAR(Label("<size=60>Save all the Flumos</size>", 0, 0).PreferredSize().x, 2 * oneLine.x, 0.01f);
}

TEST_F(TextTest, LandsInItsBoxWithOutlineAndShadowAround) {
    Text& text = Label("H<color=#00ff00>H</color>", 160, 200, 60);
    text.SetOutline({1, 0, 0}, 6).SetShadow({0, 0, 1}, {0, -5});
    Draw();
    const Rect letters = Extent(kWhite).Union(Extent(kGreen));
    EXPECT_LT(Extent(kWhite).max.x, Extent(kGreen).min.x);
    EXPECT_LT(Distance(letters.Center(), {90, 160}), 1.5f);
    // The outline of 6 adds 12 to both width and height. The shadow is cast by the outlined shape,
    // so it reaches 5 below the red.
    EXPECT_LT(Distance(Extent(kRed).Size(), letters.Size() + 12.0f), 2.5f);
    EXPECT_EQ(Extent(kBlue).min.y, Extent(kRed).min.y - 5);

    text.SetAlignment(TextAlign::Left, TextVAlign::Top);
    Draw();
    // The box of 160 by 200 around (90, 160) spans x from 10 to 170 and y from 60 to 260.
    EXPECT_THAT(Extent(kRed).min.x, testing::AllOf(testing::Ge(10), testing::Le(18)));
    EXPECT_THAT(Extent(kRed).max.y, testing::AllOf(testing::Ge(245), testing::Le(260)));

    text.SetAlignment(TextAlign::Center).GetNode().SetParent(nullptr).Sized(0, 0).SetLocalScale(kPixelsPerUnit);
    Draw();
    EXPECT_EQ(Extent(kWhite).Union(Extent(kGreen)), letters) << "in the world, sizes are hundredths of a unit";
}

TEST_F(TextTest, TextsShareADrawCallAndGlyphsAreRasterisedOnce) {
    const GlyphAtlas& atlas = GlyphAtlas::Shared();
    // The atlas is shared with other tests, so only differences between counts mean anything.
    const std::size_t before = atlas.RasterCount();
    Text& text = Label("Þ", 100, 100).SetOutline({0, 0, 0}, 3);
    Label("Ðø", 100, 100, 12).SetFont(Font::Heading());
    EXPECT_FALSE(text.Overflows());
    EXPECT_EQ(atlas.RasterCount(), before) << "measuring draws nothing";

    NullBackend counter;
    renderer.Draw(Node::Root(), counter);
    EXPECT_EQ(counter.DrawCalls(), 1u);
    // The outlined letter takes two quads, outline and fill, and the two plain letters take one
    // each.
    EXPECT_EQ(counter.Quads(), 4u);

    const std::size_t drawn = atlas.RasterCount();
    for (int frame = 0; frame <= 60; ++frame) {
        // Shrinks from 1 to exactly 0 over 61 draws, far more sizes than the 12 new glyph images
        // allowed.
        text.GetNode().SetLocalScale(1 - frame / 60.0f);
        renderer.Draw(Node::Root(), counter);
    }
    EXPECT_LE(atlas.RasterCount() - drawn, 12u) << "a few sizes serve a whole tween";
}

TEST(GlyphAtlas, StartsAfreshWhenFullButNotEveryFrame) {
    GlyphAtlas atlas;
    const auto drawFrame = [&](std::uint64_t frame) {
        atlas.UseInFrame(frame);
        const Texture* lastPage = nullptr;
        for (std::uint32_t glyph = 2000; glyph < 2150; ++glyph)
            lastPage = atlas.Find({&Font::Body().Face(), glyph, 224, 0}).page;
        return lastPage;
    };
    // Even the last of the 150 glyphs gets a page in a frame that overfills the atlas.
    EXPECT_NE(drawFrame(1), nullptr);
    EXPECT_EQ(atlas.Generation(), 0) << "never in the middle of a frame";
    for (int frame = 2; frame < 6; ++frame)
        drawFrame(frame);
    EXPECT_EQ(atlas.Generation(), 1);
    // Frame 1 rasterises 150 glyphs and the single fresh start another 150. The other frames find
    // theirs in place.
    EXPECT_EQ(atlas.RasterCount(), 300u);
}

} // namespace
