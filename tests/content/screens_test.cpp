// Plays the tours of tests/scenarios in every language, and reads each screen that they stop at.
#include "content/string_tables.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "platform/localization.h"
#include "platform/text_file.h"
#include "playtest/driver.h"
#include "support/fixture_path.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace {

namespace fs = std::filesystem;
using Engine::Text;

// In canvas units, and as a share of the size that the layout asks for.
constexpr float kSmallestReadableSize = 16;
// The stricter limit wins. Text laid out at 40 may go down to 22, as 40 * 0.55 is more than 16;
// text laid out at 20 may go down to 16, not to 11.
constexpr float kDeepestShrink = 0.55f;

// Terms that take turns in one box. A tour shows some of them; the others are tried in their place.
constexpr const char* kSharedBoxes[] = {
    "ad_tip_.*_banner",
    "ad_tip_.*_text",
    "ad_tip_.*_title",
    "ad_reward_.*",
    "booster_.*_des",
    "m_level_.*",
    "win_tut_.*",
    "event_des_.*",
    "event_reward_.*",
    "event_scroller_des_.*",
    "streak_(explained|grown|lost)",
};

fs::path SourceRoot() {
    return fs::canonical(FixturePath("../.."));
}

std::vector<std::string> Tours() {
    std::vector<std::string> names;
    for (const fs::path& file : fs::directory_iterator(SourceRoot() / "tests/scenarios"))
        if (const std::string name = file.stem(); name.starts_with("tour_"))
            names.push_back(name);
    // A directory is listed in no fixed order; sorting keeps the order of the tests the same
    // everywhere.
    std::ranges::sort(names);
    return names;
}

std::string PlaceOf(const Engine::Node& node) {
    // The root adds nothing, so a path starts with a separator: " / Canvas / Title". The failure
    // message relies on that and has no space after "in".
    return node.Parent() ? PlaceOf(*node.Parent()) + " / " + node.Name() : "";
}

class Proofreader {
public:
    explicit Proofreader(const std::string& language) {
        const StringTable table = ReadStringTable(language);
        for (const char* pattern : kSharedBoxes) {
            // The pattern has to match the whole term, not a part of it.
            const std::regex terms(pattern);
            auto& texts = m_sharedBoxes.emplace_back();
            for (const auto& [term, text] : table)
                if (std::regex_match(term, terms))
                    texts.insert(WithLargeNumbers(text));
        }
    }

    // Hidden texts count too: they are the popups and sections that no tour opens.
    void Read(const std::string& screen) {
        for (const auto& text : Engine::Node::Root().GetAllInChildren<Text>(true)) {
            const std::string shown = text->GetText();
            Check(*text, screen);
            for (const std::string& other : AlternativesTo(shown))
                Check(text->SetText(other), screen);
            // The tour plays on after this, so the text gets back what it showed before the
            // alternatives were tried.
            text->SetText(shown);
        }
    }

private:
    static std::string WithLargeNumbers(const std::string& text) {
        // Makes a table text and its filled-in form equal: "Win % coins" and "Win 25 coins" both
        // become "Win 888 coins". The three digits also test the box with a wide number.
        static const std::regex number("%|[0-9]+");
        return std::regex_replace(text, number, "888");
    }

    std::set<std::string> AlternativesTo(const std::string& shown) {
        // The groups are searched the first time a text is seen. Later calls return the stored
        // set, even an empty one.
        const auto [known, isNew] = m_alternatives.try_emplace(shown);
        for (const auto& texts : m_sharedBoxes)
            if (isNew && texts.contains(WithLargeNumbers(shown)))
                known->second = texts;
        return known->second;
    }

    void Check(const Text& text, const std::string& screen) {
        // A text is recorded only once it has a fault, and then reported a single time, however
        // many screens show it or whatever numbers it holds.
        if (const std::string fault = FaultOf(text);
            !fault.empty() && m_reported.insert(WithLargeNumbers(text.GetText())).second)
            ADD_FAILURE() << screen << ": \"" << text.GetText() << "\" " << fault << ", in" << PlaceOf(text.GetNode());
    }

    static std::string FaultOf(const Text& text) {
        if (text.GetText().empty())
            return {};
        if (text.LacksGlyph())
            return "lacks a glyph";
        if (text.Overflows())
            return "does not fit its box";
        const float size = std::ceil(text.FittedFontSize());
        // Text laid out below 16 is measured against its own size, so it is not blamed for being
        // small, only for shrinking further.
        if (size < std::min(text.FontSize(), kSmallestReadableSize) || size < text.FontSize() * kDeepestShrink)
            return fmt::format("shrinks from {:.0f} to {:.0f}", text.FontSize(), size);
        return {};
    }

    std::vector<std::set<std::string>> m_sharedBoxes;
    std::map<std::string, std::set<std::string>> m_alternatives;
    std::set<std::string> m_reported;
};

class LongContentTour : public testing::TestWithParam<std::tuple<const char*, std::string>> {
protected:
    // A tour names its fixtures from the top of the sources.
    LongContentTour() { fs::current_path(SourceRoot()); }
    ~LongContentTour() override { fs::current_path(m_folder); }

private:
    // Initialised before the constructor body changes the folder, so it holds the one to return
    // to.
    fs::path m_folder = fs::current_path();
};

TEST_P(LongContentTour, FindsAllThatItAsksForAndEveryTextFits) {
    const auto [language, tour] = GetParam();
    Playtest::Driver driver({.locale = fmt::format("{}_XX", language)});
    Proofreader proofreader(language);
    int screens = 0;
    // Has to be added before the script runs. Where a tour asks for a picture, the screen is
    // proofread instead.
    driver.AddCommand("picture", [&](Playtest::Driver&, Playtest::Arguments& arguments, Engine::Json&) {
        proofreader.Read(arguments.Word());
        ++screens;
    });

    driver.RunScript(Platform::ReadTextFile("tests/scenarios/" + tour + ".play"));

    // A tour without pictures would have read nothing and still passed.
    EXPECT_GT(screens, 0);
    EXPECT_EQ(Platform::GetLocalization().CurrentLanguage(), language);
    const std::string lettering = Engine::Sprite::Load("level/word_go").Name();
    // English uses the plain sheet, another language its own: "level.de/word_go" for "de". The
    // std::string makes this a comparison of characters, not of pointers.
    EXPECT_EQ(lettering, language == std::string("en") ? "level/word_go" : fmt::format("level.{}/word_go", language));
    // Whatever is missing, be it a sprite, clip, skin, sound or term, logs an error.
    EXPECT_THAT(driver.TakeErrorLines(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, LongContentTour, testing::Combine(testing::ValuesIn(kLanguages), testing::ValuesIn(Tours())),
                         [](const auto& test) {
                             // Puts the tour before the language, as in "tour_x_de", which keeps
                             // each pair's name unique.
                             return fmt::format("{}_{}", std::get<1>(test.param), std::get<0>(test.param));
                         });

} // namespace
