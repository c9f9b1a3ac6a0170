// Content is asked for by name, often only in a rare moment of play. These tests look every such name up beforehand.
#include "content/string_tables.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton_data.h"
#include "platform/text_file.h"
#include "playtest/driver.h"
#include "support/fixture_path.h"

#include <gmock/gmock.h>

#include <set>

namespace {

namespace fs = std::filesystem;
using namespace Engine;

// A quoted string in the game's code, in a table or in a lettered sheet.
struct Name {
    // The quotes themselves are left out.
    std::string text;
    // The bare file name without its folder, used in failure messages and to recognise the file of
    // term constants.
    std::string file;
    // What stands before and after it on its line.
    std::string lead;
    std::string rest;

    // Whether the code still adds to it.
    bool IsPartial() const {
        // Such a string is just a piece of a name, as "menu_" or one with a {} placeholder, and
        // looking it up as it stands would report a false gap.
        return text.find('{') != text.npos || text.ends_with('_') || text.ends_with('/') || rest.starts_with(" +");
    }
    bool Follows(std::initializer_list<std::string_view> leads) const {
        // The lead has to end with the given text, so only a string directly behind it counts: in
        // Play("a", "b") that is "a", not "b".
        return std::ranges::any_of(leads, [this](std::string_view end) { return lead.ends_with(end); });
    }
};

void CollectNames(const fs::path& file, std::vector<Name>& names) {
    std::istringstream lines(Platform::ReadTextFile(file));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("#include"))
            continue;
        // A quote behind // belongs to a comment and is passed over. When the line has no //, find
        // gives npos, which is larger than any position; when no quote is left, open itself is
        // npos and the loop ends.
        for (size_t open = line.find('"'); open < line.find("//");) {
            const size_t close = line.find('"', open + 1);
            if (close == line.npos)
                break;
            if (close > open + 1)
                names.push_back({line.substr(open + 1, close - open - 1), file.filename(), line.substr(0, open),
                                 line.substr(close + 1)});
            // The search goes on behind the closing quote, which would otherwise be taken for the
            // start of the next string.
            open = line.find('"', close + 1);
        }
    }
}

std::vector<Name> AllNames() {
    std::vector<Name> names;
    for (const char* folder : {"../../src", "../../assets/tables", "../../assets/art/level"})
        for (const fs::path& file : fs::recursive_directory_iterator(FixturePath(folder)))
            if (fs::is_regular_file(file))
                CollectNames(file, names);
    return names;
}

class ContentNames : public testing::Test {
protected:
    ContentNames() {
        // Clips and skins of all skeletons go into common sets. A name therefore passes if any
        // skeleton has it; whether it is the right skeleton is checked for the tables alone,
        // further down.
        for (const std::string& path : Resources::List("skeletons")) {
            // The name is the path below the folder without its extension: "skeletons/a/b.json"
            // becomes "a/b".
            const auto data =
                SkeletonData::Load(fs::path(path).lexically_relative("skeletons").replace_extension().string());
            for (const auto& clip : data->clips)
                clips.insert(clip.first);
            for (const auto& skin : data->skins)
                skins.insert(skin.first);
        }
    }

    // The kind of content that the name asks for in vain, or nothing.
    std::string_view Missing(const Name& name) const {
        const std::string& text = name.text;
        // Without a slash this is the whole text, which is how the sprite check below tells that
        // there is no folder.
        const std::string folder = text.substr(0, text.find('/'));
        if (name.IsPartial())
            return {};
        // The checks run from the surest sign to the vaguest and the first that fits decides, so
        // their order matters: what stands before a name counts more than its folder.
        if (name.Follows({"Term(", "Translate(", "Term\": "}) || name.file == "localization_key_consts.h" ||
            text.starts_with("Tutorial/"))
            return english.contains(text) ? "" : "term";
        if (name.Follows({"Skeleton>(", "\"skeleton\": "}))
            return Resources::Exists("skeletons/" + text + ".json") ? "" : "skeleton";
        if (name.Follows({"ParticleSystem>(", "DurationOf("}))
            return Resources::Exists("particles/" + text + ".json") ? "" : "particle effect";
        if (name.Follows({"Play(", ".Queue(", "->Queue(", "Duration("}))
            return clips.contains(text) ? "" : "clip";
        if (name.Follows({"SetSkin("}))
            return skins.contains(text) ? "" : "skin";
        if (folder == "Prefabs")
            return Templates::Exists(text) ? "" : "template";
        // A ball's sound is loaded only when that ball first makes it.
        if (folder == "sounds")
            return Resources::Exists(text + (name.Follows({"Numbered("}) ? "_1.ogg" : ".ogg")) ? "" : "sound";
        // A slash alone does not make a sprite name; the folder must also be an existing art
        // sheet. Names of skeletons can look the same, so they are accepted too.
        if (folder != text && Resources::Exists("art/" + folder + ".json"))
            return Sprite::Exists(text) || Resources::Exists("skeletons/" + text + ".json") ? "" : "sprite";
        return {};
    }

    Playtest::Driver driver;
    const StringTable english = ReadStringTable("en");
    const std::vector<Name> names = AllNames();
    std::set<std::string> clips;
    std::set<std::string> skins;
};

TEST_F(ContentNames, AllInTheCodeAndTheTablesExist) {
    for (const Name& name : names)
        if (const std::string_view kind = Missing(name); !kind.empty())
            ADD_FAILURE() << name.file << " names the missing " << kind << " \"" << name.text << '"';
    EXPECT_THAT(driver.TakeErrorLines(), testing::IsEmpty());
}

TEST_F(ContentNames, EveryTermIsUsed) {
    std::set<std::string> quoted;
    for (const Name& name : names)
        quoted.insert(name.text);
    for (const auto& [term, text] : english) {
        // Some are put together from two pieces, as "menu_" + "music".
        bool isUsed = quoted.contains(term);
        // Both pieces are at least one character long. For "menu_music" the cut at 5 gives "menu_"
        // and "music", and both must be quoted somewhere.
        for (size_t cut = 1; cut < term.size() && !isUsed; ++cut)
            isUsed = quoted.contains(term.substr(0, cut)) && quoted.contains(term.substr(cut));
        EXPECT_TRUE(isUsed) << term;
    }
}

TEST_F(ContentNames, TheTablesNameClipsOfTheirOwnSkeletons) {
    const auto expectClips = [](const Json& rows, std::initializer_list<std::string_view> keys) {
        // Without this, a table that is empty would pass, as the loop would have nothing to check.
        EXPECT_FALSE(rows.Items().empty());
        for (const Json& row : rows.Items())
            for (const std::string_view key : keys) {
                const std::string skeleton = row["skeleton"].AsString();
                const std::string clip = row[key].AsString();
                // A row without a skeleton has no clip to look up and passes.
                EXPECT_TRUE(skeleton.empty() || SkeletonData::Load(skeleton)->clips.contains(clip))
                    << skeleton << " has no clip \"" << clip << '"';
            }
    };
    expectClips(Json::Load("tables/tutorials.json"), {"clip"});
    expectClips(Json::Load("tables/event_animations.json")["items"], {"iconAnimation", "popupAnimation"});
}

// The sound manager is one of them, and looks up every sound as it is built.
TEST_F(ContentNames, EveryTemplateFindsWhatItIsBuiltFrom) {
    driver.Run("level 20");
    // The shelf is inactive, so the templates are built under it without becoming active in the
    // running level.
    Node& shelf = Node::Root().AddChild("Shelf").SetActive(false);
    for (const std::string& path : Templates::Paths()) {
        Templates::Instantiate(path, shelf);
        // Checked after each template, so that the failure can name the path that caused it.
        EXPECT_THAT(driver.TakeErrorLines(), testing::IsEmpty()) << path;
    }
}

} // namespace
