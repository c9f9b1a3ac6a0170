/*
 * Checks how WrapForMessageBox breaks text into lines of limited width and number, by exact lines
 * for short texts and by general rules for each case.
 */
#include "app/message_box.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

using namespace testing;

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// A wrap may put a line break in place of a space, so both go before the texts are compared.
std::string WithoutBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == ' '; });
    return text;
}

TEST(MessageBox, LongLinesWrapWhereTheyMayAndNoWordIsLost) {
    std::string path = "/home/player/.local/share";
    for (int i = 0; i < 25; ++i)
        path += "/folder_of_fifty_characters_in_all_to_make_it_long_" + std::to_string(i % 10);
    const struct {
        std::string text;
        int columns;
        std::vector<std::string> lines;
    } cases[] = {
        {"Short enough.\n\nAs it is.", 20, {"Short enough.", "", "As it is."}},
        {"The game is already running with the save in /home/player/.local/share/flumo-rescue/.",
         30,
         {"The game is already running", "with the save in /home/", "player/.local/share/flumo-", "rescue/."}},
        {"セーブデータが壊れていたため、最後の正常なコピーを読み込みました。",
         20,
         {"セーブデータが壊れて", "いたため、最後の正常", "なコピーを読み込みま", "した。"}},
        {"Kept in:\n\n" + path, 60, {}},
    };
    // An empty list of expected lines leaves only the general checks.
    for (const auto& [text, columns, expected] : cases) {
        SCOPED_TRACE(text);
        const std::string wrapped = WrapForMessageBox(text, columns, 40);
        if (!expected.empty()) {
            EXPECT_THAT(Lines(wrapped), ElementsAreArray(expected));
        }
        EXPECT_EQ(WithoutBreaks(wrapped), WithoutBreaks(text));
        // Counts characters, not bytes: UTF-8 continuation bytes, 10xxxxxx, are left out, so a
        // kana of three bytes counts once.
        for (const std::string& line : Lines(wrapped))
            EXPECT_LE(std::ranges::count_if(line, [](char c) { return (c & 0xC0) != 0x80; }), columns) << line;
    }
}

TEST(MessageBox, TooManyLinesGiveWayInTheMiddle) {
    const std::string text = "Kept in:\n\n/first/" + std::string(200, 'x') + "/last/";
    // Uncut, this is 14 lines: three, then ten of 20 x each, then "/last/". A limit of 6 keeps
    // both ends and puts "..." for nine lines of x; a limit of 14 drops nothing.
    EXPECT_THAT(Lines(WrapForMessageBox(text, 20, 6)),
                ElementsAre("Kept in:", "", "/first/", "...", std::string(20, 'x'), "/last/"));
    EXPECT_THAT(Lines(WrapForMessageBox(text, 20, 14)), SizeIs(14));
}

} // namespace
