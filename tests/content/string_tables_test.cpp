#include "content/string_tables.h"

#include "engine/resources/resources.h"
#include "engine/text/text.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

namespace {

// What code looks for in a text, or what a translation must not lose.
std::string MarksOf(const std::string& text) {
    std::string marks;
    std::ranges::copy_if(text, std::back_inserter(marks), [](char c) { return c == '%' || c == '<' || c == '>'; });
    return marks;
}

using StringTables = WorldTest;

TEST_F(StringTables, EachHoldsEveryTermOnceWithItsPlaceholdersAndOnlyLettersThatTheFontsHave) {
    EXPECT_EQ(Engine::Resources::List("strings").size(), kLanguages.size());
    const StringTable english = ReadStringTable("en");
    for (const std::string language : kLanguages) {
        SCOPED_TRACE(language);
        StringTable table = ReadStringTable(language);
        const std::string file = Engine::Resources::ReadText("strings/" + language + ".json").value();
        EXPECT_EQ(std::ranges::count(file, '\n'), std::ssize(table) + 2) << "one term a line, and none twice";
        for (const auto& [term, text] : table) {
            EXPECT_TRUE(english.contains(term)) << "English has no " << term;
            EXPECT_FALSE(Engine::Text(text).LacksGlyph()) << "a glyph is missing in " << term;
            EXPECT_TRUE(!term.starts_with("Fonts/") || Engine::Resources::Exists(text)) << "no font " << text;
        }
        for (const auto& [term, text] : english) {
            EXPECT_FALSE(table[term].empty()) << "no text for " << term;
            EXPECT_EQ(MarksOf(table[term]), MarksOf(text)) << "placeholders differ in " << term;
        }
        // The daily gift writes the real day over this digit.
        EXPECT_EQ(std::ranges::count(table["m_daily_mess"], '7'), 1);
    }
}

} // namespace
