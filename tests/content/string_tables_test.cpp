/*
 * Holds the shipped string tables to the English one, then checks the sentences that counts
 * produce. The first test reads a language's file both as a parsed map and as raw text, because
 * the map alone cannot show a term written twice. English decides which terms must exist and which
 * marks they carry. The second test switches one localization object from language to language, so
 * its lookups depend on the language set just before them.
 */
#include "content/string_tables.h"

#include "engine/resources/resources.h"
#include "engine/text/text.h"
#include "platform/localization.h"
#include "support/world_test.h"

#include <gmock/gmock.h>

namespace {

// What code looks for in a text, or what a translation must not lose.
std::string MarksOf(const std::string& text) {
    // The marks keep their order and everything between them is dropped: "<b>%d</b>" becomes
    // "<>%<>". A translation may therefore change the words but not the sequence of the marks.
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
        // Not const, because the lookups by [] below insert an empty text for a missing term. The
        // size and the search for surplus terms must come before those lookups, or the inserted
        // terms would count as the file's own.
        StringTable table = ReadStringTable(language);
        const std::string file = Engine::Resources::ReadText("strings/" + language + ".json").value();
        // The two extra line ends belong to the opening and the closing brace: three terms make
        // five. A repeated term adds a line but no map entry, so the numbers part.
        EXPECT_EQ(std::ranges::count(file, '\n'), std::ssize(table) + 2) << "one term a line, and none twice";
        for (const auto& [term, text] : table) {
            EXPECT_TRUE(english.contains(term)) << "English has no " << term;
            EXPECT_FALSE(Engine::Text(text).LacksGlyph()) << "a glyph is missing in " << term;
            EXPECT_TRUE(!term.starts_with("Fonts/") || Engine::Resources::Exists(text)) << "no font " << text;
        }
        // A count of 1 tells whether the language has a singular at all; French and Portuguese
        // also use it for 0, as the rows below show.
        const bool hasSingular = Platform::Localization::TakesSingular(language, 1);
        for (const auto& [term, text] : english) {
            // Only a language whose nouns change for a count has their singular forms.
            if (term.ends_with("_one") && !hasSingular) {
                EXPECT_FALSE(table.contains(term)) << "a singular that is never used: " << term;
                continue;
            }
            EXPECT_FALSE(table[term].empty()) << "no text for " << term;
            EXPECT_EQ(MarksOf(table[term]), MarksOf(text)) << "placeholders differ in " << term;
        }
        // The daily gift writes the real day over this digit.
        EXPECT_EQ(std::ranges::count(table["m_daily_mess"], '7'), 1);
    }
}

TEST_F(StringTables, ACountTakesTheSingularWhereItsLanguageHasOne) {
    struct Row {
        const char* language;
        std::array<const char*, 5> texts;
    };
    // The texts of a row stand in this order. 21 ends in 1 and still takes the plural in these
    // languages.
    constexpr std::array kCounts{0, 1, 2, 5, 21};
    constexpr Row kRows[] = {
        {"en", {"Earn 0 stars", "Earn 1 star", "Earn 2 stars", "Earn 5 stars", "Earn 21 stars"}},
        {"de",
         {"Verdiene 0 Sterne", "Verdiene 1 Stern", "Verdiene 2 Sterne", "Verdiene 5 Sterne", "Verdiene 21 Sterne"}},
        {"es",
         {"Consigue 0 estrellas", "Consigue 1 estrella", "Consigue 2 estrellas", "Consigue 5 estrellas",
          "Consigue 21 estrellas"}},
        {"it", {"Ottieni 0 stelle", "Ottieni 1 stella", "Ottieni 2 stelle", "Ottieni 5 stelle", "Ottieni 21 stelle"}},
        // Zero takes the singular too.
        {"fr",
         {"Obtiens 0 étoile", "Obtiens 1 étoile", "Obtiens 2 étoiles", "Obtiens 5 étoiles", "Obtiens 21 étoiles"}},
        {"pt",
         {"Consiga 0 estrela", "Consiga 1 estrela", "Consiga 2 estrelas", "Consiga 5 estrelas", "Consiga 21 estrelas"}},
        // Nouns that do not change.
        {"ja",
         {"スターを0個集めよう", "スターを1個集めよう", "スターを2個集めよう", "スターを5個集めよう",
          "スターを21個集めよう"}},
        {"th", {"สะสมดาว 0 ดวง", "สะสมดาว 1 ดวง", "สะสมดาว 2 ดวง", "สะสมดาว 5 ดวง", "สะสมดาว 21 ดวง"}},
        {"id",
         {"Dapatkan 0 bintang", "Dapatkan 1 bintang", "Dapatkan 2 bintang", "Dapatkan 5 bintang",
          "Dapatkan 21 bintang"}},
        {"ms",
         {"Dapatkan 0 bintang", "Dapatkan 1 bintang", "Dapatkan 2 bintang", "Dapatkan 5 bintang",
          "Dapatkan 21 bintang"}},
    };
    EXPECT_EQ(std::size(kRows), kLanguages.size());
    Platform::Localization localization("en_US");
    for (const Row& row : kRows) {
        localization.SetCurrentLanguage(row.language);
        ASSERT_EQ(localization.CurrentLanguage(), row.language);
        for (std::size_t i = 0; i < kCounts.size(); ++i)
            EXPECT_EQ(localization.TranslateCount("event_scroller_des_collect_stars", kCounts[i]), row.texts[i])
                << row.language << " " << kCounts[i];
    }
    // A term without a singular, and a language without a table, keep the plural.
    localization.SetCurrentLanguage("es");
    EXPECT_EQ(localization.TranslateCount("event_scroller_des_unlock_level", 1), "Un regalo en el nivel 1");
    localization.SetCurrentLanguage("zh");
    // Chinese has no table here, so the English text is expected, in the form that English has for
    // 1.
    EXPECT_EQ(localization.TranslateCount("event_scroller_des_collect_stars", 1), "Earn 1 star");
}

} // namespace
