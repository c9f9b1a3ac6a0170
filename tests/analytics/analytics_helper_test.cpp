/*
 * Checks what reaches the analytics platform: the level events, flattened to one line each, and
 * the record that attribution writes to a file as it starts.
 */
#include "analytics/analytics_helper.h"

#include "analytics/tallix_manager.h"
#include "core/persistence/data_manager.h"
#include "engine/scene/templates.h"
#include "platform/build_settings.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

using Zorvik::Analytics::AnalyticsHelper;
using namespace testing;

namespace {

using AnalyticsTest = WorldTest;

// Draining empties the queue, so a second call gives only later events. Each value must be held as
// a string, or std::get throws. A back event for level 7 begins "back level=7".
std::vector<std::string> SentEvents() {
    std::vector<std::string> lines;
    for (const Platform::AnalyticsEvent& event : Platform::GetAnalytics().DrainEvents()) {
        lines.push_back(event.name);
        for (const auto& [name, value] : event.parameters)
            lines.back() += " " + name + "=" + std::get<std::string>(value);
    }
    return lines;
}

// Whoever reads the events relies on these names and this order.
TEST_F(AnalyticsTest, LevelFlowEventsKeepTheirParameters) {
    const Platform::Services services;
    // Each setting gets a different number, so two swapped parameters show up in the lines below.
    DataManager::SetSelectedLevel(7);
    DataManager::SetSelectedLevelMode(LevelMode::CLIMB_TREE);
    DataManager::SetDayBack(4);
    DataManager::SetTimeSleep(1);
    DataManager::SetUserType(2);

    AnalyticsHelper::StartEvent("level_rush");
    AnalyticsHelper::OutOfMove(5, 900);
    AnalyticsHelper::Win(21, 12500, 3, 64);
    AnalyticsHelper::Back("ingame");
    AnalyticsHelper::BuyBooster("fire", 3, 150, "not_enough_coin");

    const std::string common = " day_back=4 time_sleep=1 user_type=2";
    EXPECT_THAT(
        SentEvents(),
        ElementsAre("start_event level=7 event_name=level_rush" + common,
                    "out_of_move level=7 number_move=5 number_coins=900" + common + " mode=climb_tree",
                    "game_complete level=7 ball=21 score=12500 star=3" + common + " time_play=64 mode=climb_tree",
                    "back level=7 screen=ingame" + common + " mode=climb_tree",
                    "buy_booster level=7 item=fire action=not_enough_coin number_item=3 number_coin=150" + common +
                        " mode=climb_tree"));
}

TEST_F(AnalyticsTest, AttributionStartsWithoutWritingItsKeyDown) {
    // Declared before the services, the folder outlives them, as they are destroyed first.
    const TempFolder temp;
    Platform::ServiceOptions options;
    options.saveFolder = temp.Path();
    const Platform::Services services(options);
    RegisterAnalyticsTemplates();

    Engine::Templates::Instantiate(TallixManager::kTemplatePath);
    Step();

    // The conversion record must be there as well; without it, a file with no key in it would
    // prove nothing.
    EXPECT_THAT(
        Platform::ReadTextFile(temp.Path() / "analytics.jsonl"),
        AllOf(HasSubstr("conversion_data"), Not(HasSubstr(Platform::GetBuildSettings().attributionDeveloperKey))));
}

} // namespace
