/*
 * Starts the game again and again on one save folder, damaged a little more each time, and checks
 * the warning it gives about the save. The steps build on each other: the second start reads what
 * the first one wrote, and the damage is done to files that these starts left behind.
 */
#include "platform/text_file.h"
#include "playtest/driver.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

TEST(SaveWarning, ThePlayerIsToldOnceWhatBecameOfTheSaveAndWhereItIs) {
    const TempFolder save;
    const auto warningAtStart = [](const std::filesystem::path& folder) {
        Playtest::Driver driver({.saveFolder = folder});
        const std::string warning = driver.GetGame().TakeSaveWarning().value_or("");
        driver.Run("set gold 5");
        EXPECT_EQ(driver.GetGame().TakeSaveWarning(), std::nullopt);
        return warning;
    };
    EXPECT_EQ(warningAtStart(save.Path()), "");
    EXPECT_EQ(warningAtStart(save.Path()), "");

    std::filesystem::resize_file(save.Path() / "preferences.db", 5000);
    EXPECT_THAT(warningAtStart(save.Path()), AllOf(HasSubstr("last good copy"), EndsWith(save.Path().string())));

    for (const char* name : {"preferences.db", "preferences.good.db"})
        Platform::WriteTextFile(save.Path() / name, "garbled");
    EXPECT_THAT(warningAtStart(save.Path()), HasSubstr("starts afresh"));

    // A file stands where a parent folder is needed, so the folder cannot be made.
    EXPECT_THAT(warningAtStart(save.Path() / "preferences.db" / "below"), HasSubstr("cannot be saved"));
    EXPECT_THAT(warningAtStart(save.Path() / std::string(250, 'd') / std::string(250, 'd') / std::string(250, 'd')),
                HasSubstr("too long"));
}

} // namespace
