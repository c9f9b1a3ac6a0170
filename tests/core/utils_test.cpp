/*
 * Checks the helpers for time, numbers, level paths, logging and small sequences against exact
 * results. Most tests call a function with a plain and an extreme input and compare the whole text
 * or value. The clock and preferences come from the shared fixture, and the log is read through a
 * capture.
 */
#include "core/utils.h"

#include "core/array_extensions.h"
#include "core/game_services_test.h"
#include "core/logger.h"
#include "core/quick_queue.h"

using namespace testing;
using namespace Zorvik::Utils;
using Platform::DateTime;

namespace {

using UtilsTest = GameServicesTest;

TEST_F(UtilsTest, RemainingTime) {
    const std::pair<double, const char*> cases[] = {{3725.9, "01h:02m:05s"},
                                                    {90061, "1D 01h:01m:01s"},
                                                    {86399, "23h:59m:59s"},
                                                    {0, "00h:00m:00s"},
                                                    {-1, "0s"},
                                                    {8.64e15, "100000000000D 00h:00m:00s"}};
    // The start lies 100 seconds back and the duration is 100 longer than the wanted rest, so
    // exactly that rest is left. Fractions are dropped: 3725.9 is 1 hour, 2 minutes and 5 seconds.
    // The last case is too many days for an int.
    for (const auto& [left, text] : cases)
        EXPECT_EQ(FormatRemainingTime(GetTimeUTCInSecond() - 100, 100 + left), text);
}

TEST_F(UtilsTest, DaysAreCountedByTheCalendar) {
    const DateTime eve = *DateTime::Parse("2026-12-31T23:59:00");
    // Two minutes after 23:59 is the next day and the next year, so the difference is 1 although
    // hardly any time has passed.
    EXPECT_EQ(GetDifferenceDayBetween(eve, eve.AddSeconds(120)), 1);
    EXPECT_EQ(GetDifferenceDayBetween(eve.AddSeconds(120), eve), -1);
    EXPECT_EQ(GetDifferenceDayBetween(eve.Date(), eve), 0);
}

TEST_F(UtilsTest, NumbersAsText) {
    EXPECT_EQ(FormatScore(999), "999");
    EXPECT_EQ(FormatScore(1234567), "1,234,567");
    EXPECT_EQ(FormatScore(-12500), "-12,500");
    EXPECT_EQ(FormatNumberInString(42, 5), "00042");
    // The width is a minimum: a longer number is not cut.
    EXPECT_EQ(FormatNumberInString(1234, 3), "1234");
    EXPECT_EQ(FormatNumberInString(0, 3), "000");
}

TEST_F(UtilsTest, LevelPathsByModeAndVariant) {
    // The normal and daily quest modes ignore the prefix, and a variant of 0 or -1 adds no suffix.
    EXPECT_EQ(GetResourceLevelPath(12, 0, LevelMode::NORMAL, "oak"), "Data/Levels/level_12");
    EXPECT_EQ(GetResourceLevelPath(12, 2), "Data/Levels/level_12_2");
    EXPECT_EQ(GetResourceLevelPath(5, -1, LevelMode::DAILY_QUEST, "oak"), "Data/Levels/level_daily_quest_5");
    EXPECT_EQ(GetResourceLevelPath(3, -1, GetLevelModeByName("tourmanent"), "cup"), "Data/Levels/cup_3");
    EXPECT_EQ(GetLevelModeByName("tournament"), LevelMode::NORMAL);
    EXPECT_EQ(LoadLevelDataById(-5), nullptr);
}

TEST_F(UtilsTest, LoggerTellsAListFromAFormatAndLeavesPlainTextsAlone) {
    const Engine::Log::Capture log(Engine::Log::Level::Debug);
    Logger::d("Used", std::vector{1, 2, 3});
    Logger::d("Used", std::array<int, 0>{});
    Logger::d("Used {}", 4);
    // A text without arguments must not be read as a format, or its braces would be taken for a
    // placeholder.
    Logger::e(std::string("{\"a\": 1}"));
    EXPECT_THAT(log.Lines(), ElementsAre("Used: 1 - 2 - 3 - ", "Used: ", "Used 4", "{\"a\": 1}"));
}

TEST_F(UtilsTest, SequenceHelpers) {
    std::vector<int> items;
    ArrayExtensions::ShiftArrayRightToLeft(items);
    // {1, 2} is filled up with 9 to {1, 2, 9}, and the shift moves the first item to the end: {2,
    // 9, 1}.
    items = ArrayExtensions::Resize(std::vector{1, 2}, 3, 9);
    ArrayExtensions::ShiftArrayRightToLeft(items);

    QuickQueue<int> queue(3);
    queue.EnqueueRange(items);
    std::vector<int> taken;
    while (!queue.IsEmpty())
        taken.push_back(queue.Dequeue());
    EXPECT_THAT(taken, ElementsAre(2, 9, 1));
    // The queue is empty again but its three slots are used up, as taking items out does not free
    // them.
    EXPECT_THROW(queue.Enqueue(0), std::out_of_range);
}

} // namespace
