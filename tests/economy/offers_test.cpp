/*
 * Checks the offers from their triggers up to the saved lists of running and ended ones. The
 * statistics answer a trigger's key with a number, the trigger compares it, and the scripts
 * manager picks one script among those whose triggers hold. Preferences outlive Initialize(), so
 * calling it again acts as a new run of the game. Coins and texts must therefore be written before
 * it, as Start() does.
 */
#include "core/game_services_test.h"
#include "core/persistence/data_manager.h"
#include "economy/offers/iap_scripts_manager.h"
#include "economy/triggers/action_trigger_manager.h"
#include "engine/json/json.h"

#include <climits>

using namespace testing;
using namespace PlayerPrefConsts;
using enum ActionTriggerOperation;

namespace {

ActionTriggerManager& Statistics() {
    return ActionTriggerManager::Instance();
}

using Triggers = GameServicesTest;

TEST_F(Triggers, EveryOperatorCompares) {
    // The three digits are the answers for 4, 5 and 6 against a trigger value of 5, so ">" gives
    // 001.
    const std::pair<const char*, const char*> belowAtAbove[] = {{"=", "010"}, {">", "001"},  {">=", "011"},
                                                                {"<", "100"}, {"<=", "110"}, {"!=", "010"}};
    for (const auto& [text, expected] : belowAtAbove) {
        ActionTrigger trigger{.value = 5};
        trigger.UpdateOperationByString(text);
        EXPECT_EQ(
            fmt::format("{:d}{:d}{:d}", trigger.ValidateValue(4), trigger.ValidateValue(5), trigger.ValidateValue(6)),
            expected)
            << text;
    }
}

TEST_F(Triggers, EveryStatisticIsFoundByItsSavedKey) {
    // A cost of 25 over 2 purchases; the average is a whole number, 12.
    PlayerPrefUtils::SetString(SAVE_TOTAL_COST_AND_COUNT, "25_2");
    PlayerPrefUtils::SetInt(SAVE_TOTAL_PURCHASES_COST, 25);
    // Stored below 0, the balance reads as none.
    PlayerPrefUtils::SetInt(SAVE_TOTAL_GOLD, -40);
    SetHighestLevel(10);
    Statistics().UpdateDayBack(7);
    Statistics().UpdateTimeSleep(4);
    // Comes after the preferences are written, because it loads the counters from them.
    Statistics().Configure();
    // Three wins and one loss. The loss ends the first run of wins, so two in a row remain.
    for (const char result : std::string_view("WLWW"))
        result == 'W' ? Statistics().HandleWin() : Statistics().HandleLose();

    // Each id is short key, operator and value: lt_2_10 is a level of at least 10, where 2 stands
    // for ">=" and 0 for "=".
    const auto saved = Engine::Json::Parse(R"(["lt_2_10", "tc_0_0", "tp_0_25", "ap_0_12", "cw_0_2", "tw_0_3", "tl_0_1",
        "ofmc_0_0", "tab_0_1", "db_0_7", "ts_0_4", "pbf_0_0", "mtc_0_0"])");
    const std::vector<ActionTrigger> triggers = ActionTriggers::FromSaved(saved);
    EXPECT_EQ(ActionTriggers::ToSaved(triggers), saved);
    for (const ActionTrigger& trigger : triggers)
        EXPECT_EQ(Statistics().GetValueByActionKey(trigger.key), trigger.value) << trigger.key;

    EXPECT_TRUE(Statistics().CheckIfScriptMeetConditions(triggers));
    Statistics().RunOutSomeBoosters();
    // The conditions are joined by "and", so one changed statistic is enough to fail them all. A
    // key that is not known fails as well.
    EXPECT_FALSE(Statistics().CheckIfScriptMeetConditions(triggers));
    EXPECT_FALSE(Statistics().CheckIfScriptMeetConditions({{"unknown", 0, EQUAL}}));
}

TEST_F(Triggers, RunOutsAreCountedPerLevel) {
    std::vector<int> counts;
    // The count belongs to the level last played: a second time on level 7 gives 2, and level 8
    // begins at 1.
    for (const int level : {7, 7, 8}) {
        DataManager::SetSelectedLevel(level);
        Statistics().UpdateOutOfMoveTimeCount();
        counts.push_back(*Statistics().GetValueByActionKey("number_of_time_out_of_move_in_level"));
    }
    EXPECT_THAT(counts, ElementsAre(1, 2, 1));
}

TEST_F(Triggers, DamagedPurchaseTotalsDoNotStopTheLoading) {
    // Covers an empty text, a missing or unreadable count, a count of 0 that must not be divided
    // by, and a negative cost.
    for (const char* damaged : {"", "12", "12_x", "12_0", "-12_1"}) {
        PlayerPrefUtils::SetString(SAVE_TOTAL_COST_AND_COUNT, damaged);
        Initialize();
        EXPECT_EQ(Statistics().GetValueByActionKey("average_purchase"), 0) << damaged;
    }
    // A cost beyond an int is the most that an int holds, as for every counter of the player's.
    PlayerPrefUtils::SetString(SAVE_TOTAL_COST_AND_COUNT, "99999999999_1");
    Initialize();
    EXPECT_EQ(Statistics().GetValueByActionKey("average_purchase"), INT_MAX);
}

class Offers : public GameServicesTest {
protected:
    /// A "sale" for the players who own at least so many coins.
    static std::string Sale(const char* coins, int duration = 0, int priority = 1) {
        // The doubled braces are the format's way to write the single ones of the JSON. The coins
        // are a text, so "10,20" makes two sales out of one entry.
        return fmt::format(R"({{"name": "sale", "state": 1, "duration": {}, "priority": {},
            "action_trigger": [{{"key": "total_coin", "operator": ">=", "value": "{}"}}]}})",
                           duration, priority, coins);
    }

    void Start(int coins, const std::string& entries) {
        PlayerPrefUtils::SetInt(SAVE_TOTAL_GOLD, coins);
        Initialize({{RM_IAP_SCRIPTS_CONFIG, R"({"iap_event_config": [)" + entries + "]}"}});
    }

    static IAPScriptsManager& Scripts() { return IAPScriptsManager::Instance(); }

    /// The threshold of the sale on offer, or -1.
    static int Offered() {
        // For a timed sale, asking also starts it: it then runs and holds its name, so the order
        // of these calls matters in the tests.
        const std::optional<IAPScript> script = Scripts().HandleScriptsByType("sale");
        return script ? script->actionTriggers.at(0).value : -1;
    }
};

TEST_F(Offers, AnEntryMakesOneScriptPerCombinationOfUsableValues) {
    std::vector<std::string> made;
    // Two usable levels and two usable losses make four scripts, with the level changing fastest.
    // "many" drops just its own trigger, "*2" is read as 2 and "TRUE*" as 1. The entry with state
    // 0 and the one without a usable trigger make none.
    for (const IAPScript& script : IAPScriptsManager::ParseRemoteConfigureData(R"({"iap_event_config": [
            {"state": 1, "action_trigger": [{"key": "level_start", "operator": ">=", "value": "10, 20"},
                                            {"key": "total_win", "operator": "=", "value": "many"},
                                            {"key": "total_lose", "operator": ">", "value": "*2,TRUE*"}]},
            {"state": 0, "action_trigger": [{"key": "day_back", "operator": "=", "value": 1}]},
            {"state": 1, "action_trigger": [{"key": "day_back", "operator": "=", "value": "soon"}]}]})"))
        made.push_back(script.actionTriggers.at(0).ToString() + " " + script.actionTriggers.at(1).ToString());

    EXPECT_THAT(made, ElementsAre("lt_2_10 tl_1_2", "lt_2_20 tl_1_2", "lt_2_10 tl_1_1", "lt_2_20 tl_1_1"));
}

TEST_F(Offers, TheLowestPriorityWinsAndThenTheNearestThreshold) {
    Start(25, Sale("10,20,30") + "," + Sale("25", 0, 2));
    // With 25 coins the thresholds 10 and 20 are met and 20 is nearer. The sale at 25 would be
    // nearer still, but its priority of 2 comes after 1.
    EXPECT_EQ(Offered(), 20);

    // The farther one's square would wrap around to 0 in 32 bits.
    Start(65536, Sale("0,65000"));
    EXPECT_EQ(Offered(), 65000);
}

TEST_F(Offers, AnUntimedOfferIsShownOncePerRunAndNeverEnds) {
    Start(25, Sale("10"));
    const IAPScript script = Scripts().HandleScriptsByType("sale").value();
    EXPECT_EQ(Offered(), 10);
    Scripts().ActiveScript(script);
    Scripts().EndScript(script);
    // Having been shown, the sale is gone for this run. Its end is not kept, so the next
    // Initialize() offers it again.
    EXPECT_EQ(Offered(), -1);

    Initialize();
    EXPECT_EQ(Offered(), 10);
}

TEST_F(Offers, ATimedOfferHoldsItsNameAcrossRunsUntilItEndsForGood) {
    const std::string sales = Sale("5,10,20", 3600);
    Start(15, sales);
    EXPECT_EQ(Offered(), 10);

    Pass(3000);
    Start(7, sales);
    // With 7 coins the sale at 5 would fit, but the running one at 10 still holds the name.
    EXPECT_EQ(Offered(), -1);
    Start(25, sales);
    // The running sale goes before a nearer threshold, here 20.
    EXPECT_EQ(Offered(), 10);
    // 3000 + 600 seconds use up the 3600, with the time between runs counted. The sale at 10 is
    // then saved as ended and 20 takes its place.
    Pass(600);
    EXPECT_EQ(Offered(), 20);
    EXPECT_EQ(PlayerPrefUtils::GetString("ended_iap_script_ids"), R"({"scripts":[{"name":"sale","id":["tc_2_10"]}]})");

    Scripts().EndScript(Scripts().ActivingScripts().front());
    Initialize();
    // 10 and 20 have both ended for good, so the farthest threshold is the one left.
    EXPECT_EQ(Offered(), 5);

    Start(25, Sale("6,10,20", 3600));
    // The sale at 5 was running, but the new text no longer has it, so it is dropped on loading.
    EXPECT_THAT(Scripts().ActivingScripts(), IsEmpty());
}

TEST_F(Offers, DamagedSavedListsAreLoggedAndKeptAsFarAsTheyRead) {
    const Engine::Log::Capture errors;
    PlayerPrefUtils::SetString("actived_iap_script_ids", "{");
    PlayerPrefUtils::SetString("ended_iap_script_ids",
                               R"({"scripts": [{"name": "sale", "id": ["tc_2_20"]}, {"name": "sale", "id": ["tc"]}]})");
    Start(25, Sale("10,20", 3600));

    // The readable id tc_2_20 still counts as ended, so the farther sale at 10 comes up in place
    // of 20.
    EXPECT_EQ(Offered(), 10);
    EXPECT_TRUE(errors.Contains("Parse Ended Scripts Error: "));
    EXPECT_TRUE(errors.Contains("Parse Actived Scripts Error: "));
}

TEST_F(Offers, TwoEqualScriptsRunAsOneAfterARestart) {
    for (int run = 0; run < 3; ++run) {
        // Both values give the same id, tc_2_10. No time passes between the runs, so the sale is
        // still running each time it is loaded and must not be doubled.
        Start(25, Sale("10,10", 3600));
        EXPECT_EQ(Offered(), 10);
        EXPECT_THAT(Scripts().ActivingScripts(), SizeIs(1));
    }
}

} // namespace
