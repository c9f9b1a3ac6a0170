/*
 * Bakes small source trees in a temporary folder and reads the output back. Each test writes its
 * sources, calls BakeAll, which returns the failures, and then looks at the index, the texels of
 * the pages or the files themselves. A second BakeAll in a test shares the cache and the output of
 * the first, which shows what is baked again.
 */
#include "baker/bake.h"

#include "baker/image.h"
#include "engine/json/json.h"
#include "engine/render/texture.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

using namespace Baker;
using Engine::Json;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr Texel kRed{255, 0, 0, 255}, kLime{0, 255, 0, 255};

std::string Svg(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg">)" + body + "</svg>";
}

class BakeTest : public testing::Test {
protected:
    BakeTest() { Write("art/defs.svg", Shared("red")); }

    // The tile reaches its colour through a second use, so a test can change the patch in defs.svg
    // and see it in a sheet that names only the tile.
    static std::string Shared(const std::string& fill) {
        return Svg(R"(<defs><rect id="patch" width="8" height="8" fill=")" + fill +
                   R"("/><g id="tile"><use href="#patch"/></g></defs>)");
    }

    void Write(const fs::path& path, const std::string& text) const {
        fs::create_directories((sources / path).parent_path());
        WriteFile(sources / path, text);
    }
    std::vector<std::string> BakeAll() const { return Bake(sources, {}, output, cache); }
    Json Index() const { return Json::Parse(ReadFile(output / "art/things.json")); }

    // As the game reads it, premultiplied.
    Texel PageTexel(const Json& page, int x, int y) const {
        const Engine::Texture texture(page["size"][0].AsInt(), page["size"][1].AsInt(),
                                      output / page["file"].AsString());
        const Engine::Rgba texel = texture.ReadRegion({x, y, 1, 1}).front();
        return {texel[0], texel[1], texel[2], texel[3]};
    }
    // From the sprite's top left.
    Texel TexelOf(const std::string& id, int x, int y) const {
        // The index gives the sprite's place on its page; x and y may lie outside the sprite, to
        // read the margin around it.
        const Json sprite = Index()["sprites"][id];
        return PageTexel(Index()["pages"][sprite["page"].AsInt()], sprite["rect"][0].AsInt() + x,
                         sprite["rect"][1].AsInt() + y);
    }

    // The other members are built from this one's path in the order of declaration, so it stays
    // first.
    TempFolder folder;
    const fs::path sources = folder.Path() / "sources";
    const fs::path output = folder.Path() / "output";
    const Cache cache{folder.Path() / "cache"};
};

TEST_F(BakeTest, ASpriteKeepsItsMetricsAndHasNoDarkFringe) {
    Write("art/things/a.svg", Svg(R"(<symbol id="flag" viewBox="0 -2 20 10" data-resolution="2" data-border="1 2 3 4">
                                     <use href="#tile"/></symbol>)"));
    ASSERT_THAT(BakeAll(), IsEmpty());

    // Twenty units at a resolution of 2 make 40 texels, while size and border stay in units. The
    // view box starts at -2, so the origin lies 2 below the top of 10 and the pivot 8 above the
    // bottom.
    const Json flag = Index()["sprites"]["flag"];
    EXPECT_EQ(flag["rect"][2].AsInt(), 40);
    EXPECT_EQ(flag["size"], Json::Parse("[20, 10]"));
    EXPECT_EQ(flag["pivot"], Json::Parse("[0, 8]"));
    EXPECT_EQ(flag["border"], Json::Parse("[1, 2, 3, 4]"));
    // The tile's left edge lies on the sprite's, and its colour goes on into the margin. It is 8
    // units wide, texels 0 to 15, so 17 is past its right edge.
    EXPECT_EQ(TexelOf("flag", -2, 10), kRed);
    // Premultiplied, a clear texel is clear black, which filtering blends in as nothing.
    EXPECT_EQ(TexelOf("flag", 17, 10), Texel{});
}

TEST_F(BakeTest, ColoursAreStampedAndASheetsIdsNeverReachIntoSharedPieces) {
    Write("art/things/a.svg",
          Svg(R"(<symbol id="patch" viewBox="0 0 8 8"><rect width="8" height="8" fill="lime"/></symbol>
        <symbol id="own" viewBox="0 0 8 8"><use href="#patch"/></symbol>
        <symbol id="tile" viewBox="0 0 8 8"><use href="#tile"/></symbol>
        <symbol id="ball_{colour}" viewBox="0 0 8 8"><linearGradient id="skin"><stop stop-color="{main}"/>
            </linearGradient><rect width="8" height="8" style="fill:url(#skin) "/></symbol>)"));
    ASSERT_THAT(BakeAll(), IsEmpty());

    // Three plain symbols, and ball_{colour} once for each of five colours.
    EXPECT_EQ(Index()["sprites"].Count(), 3 + 5);
    // "own" finds the sheet's lime patch; "tile" uses the shared tile, whose inner #patch must
    // stay the shared red one although the sheet has the same id.
    EXPECT_EQ(TexelOf("own", 4, 4), kLime);
    EXPECT_EQ(TexelOf("tile", 4, 4), kRed);
    EXPECT_EQ(TexelOf("ball_violet", 4, 4), (Texel{0xa8, 0x55, 0xe8, 255}));
}

TEST_F(BakeTest, AFullPageSpillsOntoAnotherWithItsOwnWhitePatch) {
    // Empty symbols still take up their room, and two of this size do not fit on one page.
    Write("art/things/a.svg",
          Svg(R"(<symbol id="a" viewBox="0 0 2040 1100"/><symbol id="b" viewBox="0 0 2040 1100"/>)"));
    ASSERT_THAT(BakeAll(), IsEmpty());

    ASSERT_EQ(Index()["pages"].Count(), 2);
    for (const Json& page : Index()["pages"].Items())
        EXPECT_EQ(PageTexel(page, page["white"][0].AsInt(), page["white"][1].AsInt()), (Texel{255, 255, 255, 255}));
}

TEST_F(BakeTest, AtlasesThatSharePagesAreIndexedApartOnOneLargerPage) {
    Write("art/shared_pages.json", R"({"both": {"atlases": ["things", "others"], "side": 4096}})");
    Write("art/things/a.svg", Svg(R"(<symbol id="a" viewBox="0 0 2040 1100"><use href="#tile"/></symbol>)"));
    Write("art/others/b.svg", Svg(R"(<symbol id="a" viewBox="0 0 2040 1100"/><symbol id="b" viewBox="0 0 8 8"/>)"));
    ASSERT_THAT(BakeAll(), IsEmpty());

    const Json others = Json::Parse(ReadFile(output / "art/others.json"));
    // Both indexes list the same page, but each knows only its own sprites, so both may have an
    // "a", at different places.
    EXPECT_EQ(Index()["pages"], others["pages"]);
    ASSERT_EQ(Index()["pages"].Count(), 1);
    EXPECT_EQ(Index()["pages"][0]["file"].AsString(), "art/both.0.page");
    EXPECT_EQ(Index()["sprites"].Count(), 1);
    EXPECT_EQ(others["sprites"].Count(), 2);
    EXPECT_NE(Index()["sprites"]["a"]["rect"], others["sprites"]["a"]["rect"]);
    EXPECT_EQ(TexelOf("a", 4, 4), kRed);
    EXPECT_FALSE(fs::exists(output / "art/things.0.page"));
    EXPECT_FALSE(fs::exists(output / "art/shared_pages.json"));
}

TEST_F(BakeTest, OnlyWhatChangedIsBakedAgainAndWhatIsGoneIsRemoved) {
    Write("art/things/a.svg", Svg(R"(<symbol id="tile" viewBox="0 0 8 8"><use href="#tile"/></symbol>)"));
    Write("tables/old.json", "{}");
    ASSERT_THAT(BakeAll(), IsEmpty());
    ASSERT_TRUE(fs::exists(output / "tables/old.json"));
    // An unchanged write time shows that the second bake did not write the page anew.
    const auto bakedAt = fs::last_write_time(output / "art/things.0.page");

    fs::remove(sources / "tables/old.json");
    // No bake has written this one, so the clean-up must leave it.
    WriteFile(output / "not_ours.txt", "");
    ASSERT_THAT(BakeAll(), IsEmpty());
    EXPECT_EQ(fs::last_write_time(output / "art/things.0.page"), bakedAt);
    EXPECT_FALSE(fs::exists(output / "tables/old.json"));
    EXPECT_TRUE(fs::exists(output / "not_ours.txt"));

    // The sheet a.svg is as it was; a change in the file it draws from must be enough.
    Write("art/defs.svg", Shared("lime"));
    ASSERT_THAT(BakeAll(), IsEmpty());
    EXPECT_EQ(TexelOf("tile", 4, 4), kLime);
}

TEST_F(BakeTest, MusicIsCutToItsLastBeat) {
    Write("Musics/tune.abc", "X:1\nT:Tune\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n|: C E G :|\n");
    ASSERT_THAT(BakeAll(), IsEmpty());
    // The repeat plays three beats twice; six beats at 90 a minute last 4 seconds, at 44100
    // samples each.
    EXPECT_EQ(std::stoi(Baker::Run({"sox", "--info", "-s", output / "Musics/tune.ogg"})), 4 * 44100);
}

TEST_F(BakeTest, EachFailureNamesItsFileAndTheRestIsStillBaked) {
    const std::array<std::string, 3> cases[] = {
        {"art/a/shadow.svg", Svg(R"(<defs><filter id="f"><feDropShadow/></filter></defs>)"), "feDropShadow"},
        {"art/a/typo.svg", Svg(R"(<symbol id="x" viewBox="0 0 8 8"><use href="#tiel"/></symbol>)"), "tiel"},
        {"art/a/open.svg", Svg("\n<symbol>"), "line 2"},
        {"art/a/huge.svg", Svg(R"(<symbol id="y" viewBox="0 0 3000 8"/>)"), "data-resolution"},
        {"art/b/twice.svg", Svg(R"(<symbol id="z" viewBox="0 0 8 8"/><symbol id="z" viewBox="0 0 9 9"/>)"), "again"},
        {"art/shared_pages.json", R"({"c": {"atlases": ["c"], "side": 8192}})", "8192"},
        {"sounds/loud.sfx", "layer 0 synth 0.1 sine 440 gain 12", "clips"},
        {"sounds/short_bar.abc", "X:1\nT:Tune\nM:4/4\nL:1/4\nK:C\nCDEF | CDE | CDEF |]\n", "Bar"},
    };
    // All the bad files go into one bake, so each must be reported although others fail too.
    for (const auto& [path, text, complaint] : cases)
        Write(path, text);
    Write("sounds/fine.sfx", "layer 0 synth 0.1 sine 440 gain -6");

    const std::vector<std::string> failures = BakeAll();
    for (const auto& [path, text, complaint] : cases)
        EXPECT_THAT(failures, Contains(AllOf(HasSubstr(fs::path(path).filename()), HasSubstr(complaint))));
    EXPECT_TRUE(fs::exists(output / "sounds/fine.ogg"));
}

} // namespace
