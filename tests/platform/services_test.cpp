/*
 * Checks the small platform services one by one: date arithmetic and its text form, the clock that
 * Services provides, opening links, translation with its fallbacks, and the event journal. The
 * tests mostly build the service directly and give it files in a temporary folder. Two of them
 * touch state of the whole process: the global clock lives only as long as its Services object,
 * and the resource root has to be put back after use.
 */
#include "platform/services.h"

#include "engine/resources/resources.h"
#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/journal.h"
#include "platform/links.h"
#include "platform/localization.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace Platform;
using namespace testing;

namespace {

TEST(DateTime, ReadsOnlyItsOwnTextForm) {
    const DateTime leapDay = DateTime::Parse("2028-02-29T23:59:58").value();
    EXPECT_EQ(leapDay.Seconds(), 1835481598);
    // 58 + 2.9 seconds pass midnight by 0.9, which the text form drops. The day after February 29
    // is March 1.
    EXPECT_EQ(leapDay.AddSeconds(2.9).ToString(), "2028-03-01T00:00:00");

    // Each text breaks one rule: empty, a leap day in a common year, hour 24, a space for the T,
    // another date order, a zone suffix, and a sign in the year.
    for (const char* text : {"", "2027-02-29T10:00:00", "2027-01-04T24:00:00", "2027-01-04 10:00:00",
                             "01/04/2027 10:00:00", "2027-01-04T10:00:00Z", "-027-01-04T10:00:00"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(DateTime, CountsDaysAcrossYearsAndSurvivesWildNumbers) {
    const DateTime eve = DateTime::Parse("2028-12-31T23:00:00").value();
    EXPECT_EQ(eve.DayOfYear(), 366);
    EXPECT_EQ(eve.AddDays(1).Year(), 2029);
    EXPECT_EQ(eve.AddDays(1).DayOfYear(), 1);
    // Whole days are spans of 24 hours and not calendar dates: 23 hours later is already the next
    // date but counts 0. Negative spans round towards zero, so -1.5 gives -1.
    EXPECT_EQ(eve.AddSeconds(23 * 3600).WholeDaysSince(eve), 0);
    EXPECT_EQ(eve.AddDays(-1.5).WholeDaysSince(eve), -1);

    // A second before the epoch belongs to the day before it, so dates round down. Numbers out of
    // range end at the year 9999, and NaN falls back to the epoch.
    EXPECT_EQ(DateTime::FromSeconds(-1).Date().ToString(), "1969-12-31T00:00:00");
    EXPECT_EQ(DateTime::FromSeconds(1e300).Year(), 9999);
    EXPECT_EQ(DateTime::FromSeconds(std::nan("")).Year(), 1970);
}

TEST(Services, AVirtualClockMovesWithTheFramesAndEndsWithTheRun) {
    ServiceOptions options;
    options.virtualStart = DateTime::Parse("2027-01-04T23:00:00");
    options.virtualUtcOffset = 2 * 3600;
    {
        // The inner block ends the services before the last check. The tick of 1.5 seconds shows
        // as one whole second, and the offset of two hours carries local time into the next day.
        Services services(options);
        services.Tick(1.5);
        EXPECT_EQ(GetClock().UtcNow().ToString(), "2027-01-04T23:00:01");
        EXPECT_EQ(GetClock().LocalNow().ToString(), "2027-01-05T01:00:01");
    }
    EXPECT_THROW(GetClock(), std::logic_error);
}

TEST(Links, OnlyWebLinksAreOpened) {
    Links links(false);
    // Refused are other schemes, text that a program could read as an option, links without a
    // host, and spaces or line breaks anywhere.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "https://", "http:///etc",
                            " https://example.org", "https://example.org/a b", "https://example.org/\nx"})
        EXPECT_FALSE(links.Open(url)) << url;

    EXPECT_TRUE(links.Open("HTTP://example.org/?a=1&b=2"));
    EXPECT_THAT(links.Recorded(), ElementsAre("HTTP://example.org/?a=1&b=2"));
}

TEST(Links, TheBrowserGetsTheLinkUntouchedByAShell) {
    const TempFolder temp;
    const auto opener = temp.Path() / "xdg-open";
    const auto received = temp.Path() / "received";
    // Stands in for the browser opener and writes each argument followed by a bar. A link split
    // into two arguments would therefore show a bar in its middle.
    WriteTextFile(opener, "#!/bin/sh\nprintf '%s|' \"$@\" > " + received.string() + "\necho end >> " +
                              received.string() + "\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const std::string url = "https://example.org/$(id);'x'&`id`\"";
    // Runs in the child process of the death test, so the changed PATH does not reach the other
    // tests. The exit code carries the result of Open. The script gets by with this PATH because
    // printf and echo are built into the shell.
    const auto open = [&] {
        setenv("PATH", temp.Path().c_str(), 1);
        std::_Exit(Links(true).Open(url) ? 0 : 1);
    };

    ASSERT_EXIT(open(), ExitedWithCode(0), "");

    // The opener runs detached.
    const auto isDone = [&] { return exists(received) && ReadTextFile(received).ends_with("end\n"); };
    // Waits at most 1000 times 10 ms, about ten seconds. The last line is what counts, because the
    // file exists before the script has finished writing.
    for (int tries = 0; tries < 1000 && !isDone(); ++tries)
        usleep(10000);
    EXPECT_EQ(ReadTextFile(received), url + "|end\n");
}

TEST(Localization, EnglishStandsBehindEveryLanguageAndTerm) {
    const TempFolder temp;
    WriteTextFile(temp.Path() / "strings/en.json", R"({"play": "Play", "shop": "Shop"})");
    WriteTextFile(temp.Path() / "strings/de.json", R"({"play": "Spielen"})");
    // The root is shared by the whole process, so it is kept here and restored at the end.
    const std::filesystem::path assets = Engine::Resources::Root();
    Engine::Resources::SetRoot(temp.Path());

    // There is no file for de-AT, so the texts come from de.json, and "shop", which that lacks,
    // from en.json.
    Localization localization("de_AT.UTF-8");
    EXPECT_EQ(localization.DeviceLanguage(), "de-AT");
    EXPECT_EQ(localization.Translate("play"), "Spielen");
    EXPECT_EQ(localization.Translate("shop"), "Shop");
    EXPECT_EQ(localization.Translate("unknown"), "unknown");
    // The last code would reach the existing de.json if it were simply put into a path, so it has
    // to be refused as a code.
    for (const char* code : {"zh-CN", "", "../strings/de"}) {
        localization.SetCurrentLanguage(code);
        EXPECT_EQ(localization.CurrentLanguage(), "en");
        EXPECT_EQ(localization.Translate("play"), "Play");
    }
    EXPECT_EQ(Localization("C.UTF-8").DeviceLanguage(), "");

    Engine::Resources::SetRoot(assets);
}

TEST(Analytics, EventsGoToAFileThatStaysWithinItsCap) {
    const TempFolder temp;
    const auto file = temp.Path() / "analytics.jsonl";
    const Clock clock(DateTime::Parse("2027-01-04T10:00:00"));
    Journal journal(file, clock, 1000);
    Analytics analytics(journal);

    // A line takes just under 100 bytes, so about ten fill the cap and the file has to be rolled
    // over many times.
    for (int level = 1; level <= 100; ++level)
        analytics.LogEvent("back", {{"level", level}, {"screen", "a\nb"}});

    EXPECT_LE(file_size(file), 1000u);
    EXPECT_LE(std::filesystem::file_size(file.string() + ".old"), 1000u);
    // The line break inside the value is written as an escape, which keeps each event on one line.
    EXPECT_THAT(ReadTextFile(file), EndsWith(R"({"time":"2027-01-04T10:00:00","event":{"name":"back","params":)"
                                             R"([["level",100],["screen","a\nb"]]}})"
                                             "\n"));
    // Draining does not depend on the file: all 100 events are still there, and the first call
    // takes them away.
    EXPECT_EQ(analytics.DrainEvents().size(), 100u);
    EXPECT_THAT(analytics.DrainEvents(), IsEmpty());
}

} // namespace
