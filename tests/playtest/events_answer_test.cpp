#include "engine/json/json.h"
#include "platform/analytics.h"
#include "playtest/driver.h"

#include <gmock/gmock.h>

namespace {

// Some events carry a name twice; the answer keeps each pair where it was logged.
TEST(EventsAnswer, KeepsEveryParameterInOrderEvenWhenANameRepeats) {
    Playtest::Driver driver;
    driver.Run("events");
    Platform::GetAnalytics().LogEvent("twice", {{"level", 7}, {"item", "coin"}, {"level", 8}, {"item", "fire"}});

    const Engine::Json events = driver.Run("events")["events"];
    ASSERT_EQ(events.Items().size(), 1u);
    EXPECT_EQ(events[0].Dump(),
              R"({"name":"twice","params":[["level",7],["item","coin"],["level",8],["item","fire"]]})");
    EXPECT_TRUE(driver.Run("events")["events"].Items().empty());
}

} // namespace
