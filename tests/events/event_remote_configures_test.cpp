/*
 * Tests which live events run, end and come next, given a configuration, the player's highest
 * level and the clock. Start sets the level and loads a generated configuration; RunningAfter
 * moves the clock and has the engine choose again. Instances outlive such a pass through one
 * preference string, which the later tests write and read directly to pin its format, its repair
 * and the move from older keys.
 */
#include "events/event_remote_configures.h"

#include "core/game_services_test.h"
#include "core/utils.h"

using namespace testing;
using namespace PlayerPrefConsts;

namespace {

constexpr int kHour = 3600;

/// An event with milestones at 2, 4 and 6 points that pay as many coins.
std::string Event(const char* name, int priority, const char* triggerLevels, int duration = kHour, int state = 1) {
    // The text goes through fmt, so each brace meant for the JSON is doubled.
    return fmt::format(
        R"({{"name": "{}", "state": {}, "priority": {}, "level_start": "{}", "duration": {}, "condition": [
        {{"time": 2, "reward": [{{"name": "coin", "number": 2}}]}}, {{"time": 4, "reward": [{{"name": "coin", "number": 4}}]}},
        {{"time": 6, "reward": [{{"name": "coin", "number": 6}}]}}]}})",
        name, state, priority, triggerLevels, duration);
}

/// Such as "hot_streak@5 level_rush@10".
std::string Names(const std::vector<EventInstance>& instances) {
    std::vector<std::string> names;
    for (const EventInstance& instance : instances)
        names.push_back(fmt::format("{}@{}", instance->eventName, instance->triggeredLevel));
    return fmt::to_string(fmt::join(names, " "));
}

class EventEngine : public GameServicesTest {
protected:
    // The level is set first because Initialize already starts the events whose triggers it has
    // reached.
    void Start(int highestLevel, const std::vector<std::string>& events) {
        SetHighestLevel(highestLevel);
        Initialize({{RM_EVENT_CONFIG, fmt::format(R"({{"event_config": [{}]}})", fmt::join(events, ","))}});
    }

    static EventRemoteConfigures& Events() { return Config().EventConfigures(); }
    static std::string Stored() { return PlayerPrefUtils::GetString(SAVE_ACTIVE_EVENTS); }

    // The clock alone changes nothing in the list; the explicit pass is what ends and starts
    // events.
    static std::string RunningAfter(double seconds) {
        Pass(seconds);
        Events().ConfigureActiveEvents();
        return Names(Events().activeEvents);
    }
};

TEST_F(EventEngine, TierZeroEventsTakeTurnsFromTheHighestTriggerDown) {
    Start(15, {Event("level_rush", 0, "5"), Event("collect_star", 0, "12"), Event("hot_streak", 1, "3")});
    EXPECT_EQ(RunningAfter(0), "collect_star@12");
    EXPECT_EQ(RunningAfter(kHour + 1), "level_rush@5");
    EXPECT_EQ(RunningAfter(kHour + 1), "hot_streak@3");
    EXPECT_EQ(RunningAfter(kHour + 1), "");
}

TEST_F(EventEngine, AHigherTierRunsTogetherBesideIndependentEventsInDisplayOrder) {
    // Tier 2 shuts out tier 1's climb_tree, while the -1 events run beside it. The others stay out
    // for their own reasons: money_tree has priority -2, hot_streak has state 0, and
    // collect_chestnut needs level 11.
    Start(10, {Event("level_rush", 2, "3"), Event("collect_star", 2, "8"), Event("climb_tree", 1, "7"),
               Event("daily_quest", -1, "1"), Event("piggy_bank", -1, "9"), Event("money_tree", -2, "10"),
               Event("hot_streak", -1, "1", kHour, 0), Event("collect_chestnut", 2, "11")});
    EXPECT_EQ(RunningAfter(0), "piggy_bank@9 collect_star@8 level_rush@3 daily_quest@1");
    // An instance remembers the level at which it began, here 10, and not its trigger of 3.
    EXPECT_EQ(Events().GetLevelRushEventAttribute()->levelStart, 10);

    SetHighestLevel(11);
    // A newly reached event joins its running tier, and the order is not by trigger: 11 stands
    // after 9.
    EXPECT_EQ(RunningAfter(0), "piggy_bank@9 collect_chestnut@11 collect_star@8 level_rush@3 daily_quest@1");
}

TEST_F(EventEngine, OnlyTheLastReachedTriggerStartsAndNeverAgainOnceEnded) {
    Start(25, {Event("level_rush", -1, "20,30"), Event("level_rush", -1, "5,10")});
    // Time has passed since Start, so it is taken off the hour to stop a hundredth of a second
    // before the end.
    const double elapsed = Zorvik::Utils::GetTimeUTCInSecond() - Events().activeEvents.at(0)->startTime;
    EXPECT_EQ(RunningAfter(kHour - elapsed - 0.01), "level_rush@20");
    EXPECT_EQ(RunningAfter(1), "");
    EXPECT_EQ(Names(Events().justEndedEvents), "level_rush@20");
    EXPECT_EQ(PlayerPrefUtils::GetString("ids_ended_event_level_rush"), "20");

    // Unreadable and empty entries must not spoil the 20 in the list. Trigger 10 was reached too
    // and is not listed, yet it does not start, since 20 is the last one reached.
    PlayerPrefUtils::SetString("ids_ended_event_level_rush", "20,x,,5");
    Initialize();
    EXPECT_EQ(RunningAfter(0), "");
    SetHighestLevel(30);
    EXPECT_EQ(RunningAfter(0), "level_rush@30");
}

TEST_F(EventEngine, PayingTheLastMilestoneEndsAnEventUnlessItIsAStreakOrEndless) {
    Start(1, {Event("level_rush", -1, "1"), Event("hot_streak", -1, "1"), Event("collect_star", -1, "1", -1)});
    // Progress 3 is past all three milestones, so only the kind and the duration can keep an event
    // alive.
    for (const EventInstance& instance : Events().activeEvents)
        instance->progress = 3;
    Events().SaveActivedEvents();

    EXPECT_EQ(RunningAfter(0), "hot_streak@1 collect_star@1");
    EXPECT_THAT(Events().justEndedEvents, IsEmpty());
    // The streak is spared by its progress but not by its hour; the duration of -1 has no end.
    EXPECT_EQ(RunningAfter(kDay), "collect_star@1");
}

TEST_F(EventEngine, NewInstancesSkipPassedGiftsAndNumberTheirOwnLevelsFromOne) {
    Start(5, {Event("unlock_level", -1, "0"), Event("climb_tree", -1, "0"), Event("hot_streak", -1, "0")});
    const EventInstance gifts = Events().GetUnlockLevelEventAttribute();
    // Level 5 has passed the gifts at 2 and 4, so the index starts at 2 and the next reward is the
    // 6 coins.
    EXPECT_EQ(gifts->progress, 2);
    EXPECT_EQ(gifts->progressPoint, 5);
    EXPECT_THAT(gifts->rewards, ElementsAre(FieldsAre("coin", 6)));
    EXPECT_EQ(Events().GetClimbTreeEvent()->levelStart, 0);
    // Level 5 is already won when the streak begins, so the first level that counts for it is 6.
    EXPECT_EQ(Events().GetStreakEventByLevel(5), nullptr);
    EXPECT_NE(Events().GetStreakEventByLevel(6), nullptr);
}

TEST_F(EventEngine, StoredRecordsKeepTheirFormAndGetTheirMilestoneBack) {
    // After the name come the trigger, the starting level, the start time, the duration, the
    // progress, the points and a flag.
    const std::string records = "hot_streak:1_7_1799056800.25_-1_2_5_1|level_rush:1_9_1799056800_3600_2_5_0";
    PlayerPrefUtils::SetString(SAVE_ACTIVE_EVENTS, records + "|daily_quest:1_5_1799056800_-1_1_1_1");
    // At level 0 no trigger of 1 is reached, so what runs can only come from the records.
    Start(0, {Event("level_rush", 1, "1"), Event("hot_streak", -1, "1"), Event("daily_quest", -1, "1")});

    EXPECT_EQ(Stored(), records + "|daily_quest:1_0_1799056800_-1_1_1_1");
    // Both records have progress 2, but a streak counts it from one and gets the second milestone,
    // where the level rush gets the third.
    EXPECT_THAT(Events().GetStreakEventAttribute()->rewards, ElementsAre(FieldsAre("coin", 4)));
    EXPECT_THAT(Events().GetLevelRushEventAttribute()->rewards, ElementsAre(FieldsAre("coin", 6)));
    // The record holds no priority, so it has to come from the configuration.
    EXPECT_EQ(Events().GetLevelRushEventAttribute()->priority, 1);
    EXPECT_THAT(Events().GetDailyQuestEvent()->rewards, IsEmpty());
}

TEST_F(EventEngine, DamagedAndWithdrawnRecordsAreDroppedAndMilestoneIndicesKeptInRange) {
    // Dropped are the text without fields, the empty record, the one cut short, the start time
    // that is no number and the trigger 2 that is not configured. The other two keep their place
    // with progress 99 brought down to 3 and -4 up to 0.
    PlayerPrefUtils::SetString(SAVE_ACTIVE_EVENTS,
                               "nonsense||collect_star:1_2|collect_star:1_0_nan_-1_0_0_0|level_rush:2_0_0_-1_0_0_0|"
                               "hot_streak:1_0_0_-1_99_99_0|level_rush:1_0_0_-1_-4_0_0");
    Start(0, {Event("level_rush", -1, "1"), Event("hot_streak", -1, "1"), Event("collect_star", -1, "1")});

    EXPECT_EQ(Stored(), "hot_streak:1_0_0_-1_3_99_0|level_rush:1_0_0_-1_0_0_0");
    EXPECT_THAT(Events().GetStreakEventAttribute()->rewards, ElementsAre(FieldsAre("coin", 6)));
}

TEST_F(EventEngine, AnEmptyOrBrokenConfigurationKeepsTheStoredInstancesForALaterRun) {
    const std::string record = "piggy_bank:1_1_0_-1_0_640_1";
    PlayerPrefUtils::SetString(SAVE_ACTIVE_EVENTS, record);
    // One text breaks off, one has no event list, and one lists a number instead of an event.
    for (const char* text : {"{\"event_config\": [{", "{}", R"({"event_config": [7]})"}) {
        Initialize({{RM_EVENT_CONFIG, text}});
        EXPECT_EQ(RunningAfter(0), "");
        EXPECT_EQ(Stored(), record) << text;
    }
    Start(1, {Event("piggy_bank", -1, "1", -1)});
    // A fresh instance would not have 640 points, so this is the stored one resumed.
    EXPECT_EQ(Events().GetPiggyBankEvent()->progressPoint, 640);
}

TEST_F(EventEngine, LegacyKeysAreReadUntilAWholeConfigurationHasTakenThemOver) {
    PlayerPrefUtils::SetString("event_level_rush_1", "1_4_100_-1_1_1_0_3");
    PlayerPrefUtils::SetString("event_hot_streak_1", "1_4_100_-1_0");
    PlayerPrefUtils::SetString("event_collect_star_1", "1_4_100_-1_3_1_1");
    Initialize({{RM_EVENT_CONFIG, "broken"}});
    Start(0, {Event("level_rush", -1, "1"), Event("hot_streak", -1, "1"), Event("collect_star", -1, "1")});
    // Fields that the five-part record lacks become 0, and the eighth number of the longest one,
    // 3, becomes its points.
    EXPECT_EQ(Stored(), "hot_streak:1_4_100_-1_0_0_0|level_rush:1_4_100_-1_1_3_1");

    // With the store emptied, the old keys would bring the events back if they were still read.
    PlayerPrefUtils::SetString(SAVE_ACTIVE_EVENTS, "");
    EXPECT_EQ(RunningAfter(0), "");
}

TEST_F(EventEngine, AnInstanceHeldAcrossAPassLosesUnsavedChangesButStillReachesTheStore) {
    Start(1, {Event("level_rush", -1, "1")});
    const EventInstance held = Events().GetLevelRushEventAttribute();
    held->progress = 1;
    // The pass loads the stored progress of 0 into the object already held, which is why the
    // points set afterwards are saved.
    RunningAfter(0);
    held->progressPoint = 3;
    Events().SaveActivedEvents();
    EXPECT_THAT(Stored(), EndsWith("_0_3_0"));
}

TEST_F(EventEngine, UpComingEventsAreTheThreeSoonestKindsThatAreNotRunning) {
    Start(10, {Event("collect_star", 1, "50"), Event("collect_star", 1, "30"), Event("level_rush", 1, "40"),
               Event("climb_tree", -1, "20,25"), Event("treasure_hunt", -1, "45"), Event("hot_streak", -1, "5,11"),
               Event("daily_quest", -1, "12"), Event("collect_chestnut", 2, "13")});
    // Of the two collect_star entries the nearer, 30, counts. The running hot_streak is left out
    // despite its trigger at 11, treasure_hunt at 45 comes fourth, and daily_quest and
    // collect_chestnut are not listed though 12 and 13 are sooner.
    EXPECT_EQ(Names(Events().FindUpComingEvents()), "climb_tree@20 collect_star@30 level_rush@40");
    EXPECT_EQ(Names(Events().activeEvents), "hot_streak@5");

    Start(10, {Event("climb_tree", -1, "20")});
    EXPECT_THAT(Events().FindUpComingEvents(), IsEmpty());
}

} // namespace
