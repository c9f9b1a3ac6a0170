/*
 * Holds the errands of a soak run and carries them out. Prepare writes a profile, lets the game
 * settle over two starts and then applies the errand's own arrangement. Perform follows on from
 * there: it waits for a popup or the map, then runs the script or plays for a win. Both drive the
 * game through a Player, which deals with whatever comes up in between.
 */
#include "soak/errands.h"

#include "core/const.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_utils.h"
#include "events/live_events.h"
#include "platform/date_time.h"
#include "playtest/level_controls.h"
#include "soak/player.h"

namespace Soak {
namespace {

using namespace Const;

// Up to here the game leads from one level into the next, with no way to the map.
constexpr int kLastLevelInOneGo = 3;

// Taken from a default Errand, so rows that must name a time to reach the later fields keep the
// same day as rows that name none.
constexpr const char* kSameDay = Errand{}.now;
constexpr char kNextDay[] = "2027-01-05T10:00:00";
constexpr char kAfterTheTrial[] = "2027-01-09T10:00:00";
// The quest of the prepared profile runs for two days.
constexpr char kAfterTheQuest[] = "2027-01-06T12:00:00";

// Changes the live event and then saves it, so the points also survive a restart. The event must
// be active by then, which is why arrangements run after settling.
void FillTheBank() {
    LiveEvents().GetPiggyBankEvent()->progressPoint = 800;
    LiveEvents().SaveActivedEvents();
}

void SaveFlumos(int points) {
    LiveEvents().GetEventSaveFlumoAttribute()->progressPoint = points;
    LiveEvents().SaveActivedEvents();
}

void SaveEightFlumos() {
    SaveFlumos(8);
}

// One more Flumo reaches the first goal.
void SaveSevenFlumos() {
    SaveFlumos(7);
}

// The first day is put seven days before kNextDay, so the errand opens on the day after a full
// week.
void ComeSixDaysInARow() {
    PlayerPrefUtils::SetString(DAILY_FIRST_DAY, Platform::DateTime::Parse(kNextDay)->AddDays(-7).ToString());
}

void InstallAnUpdate() {
    PlayerPrefUtils::SetBool(PlayerPrefConsts::SAVE_WAITING_FOR_UPDATING_VERSION, true);
}

// A row gives the name, the highest level already won, the popup to await, the script and the
// time, then the arrangement and a later time. A null popup means starting from the map, and a
// null script means playing until a level is won. Fields left out keep Errand's defaults.
constexpr Errand kErrands[] = {
    {"wins the first level", 0, nullptr, nullptr},
    {"wins a level with a gift box", 5, nullptr, nullptr},
    {"wins a level that reaches a quest's goal", 5, nullptr, nullptr, kSameDay, SaveSevenFlumos},
    {"wins a quest's goal that a restart finds over", 5, nullptr, nullptr, kSameDay, SaveSevenFlumos, kAfterTheQuest},
    {"doubles a quest's reward", 7, POPUP_QUEST_REWARD_EVENT, "click video\nclick close", kSameDay, SaveEightFlumos},
    {"doubles the daily gift", 7, POPUP_DAILY_REWARDS, "click video\nclick close", kNextDay},
    {"opens the seventh day's bonus", 7, POPUP_DAILY_REWARDS, "click collect", kNextDay, ComeSixDaysInARow},
    {"takes a bundle", 7, nullptr, "click shop\nclick buy_bundle_explorer"},
    {"breaks the piggy bank", 10, nullptr, "click piggy_bank\nclick buy", kSameDay, FillTheBank},
    {"skips a daily quest", 16, nullptr, "click daily_quest\nclick skip\nclick claim"},
    {"shakes the money tree", 19, nullptr, "click money_tree\nclick shake", kNextDay},
    // The renewal is offered on its own only after some wins in a sitting; the icon offers it at once.
    {"renews the money tree", 19, nullptr, "click money_tree\nclick continue\nclick buy\nclick shake", kAfterTheTrial},
    {"takes an offer", 21, nullptr, "click sale_off_1\nclick buy"},
    {"buys a booster", 19, nullptr,
     "click level_20\nclick play\nuntil popup Objective Popup\nclick play\nuntil aiming\nclick booster_0\nclick buy"},
    {"is thanked for an update", 7, POPUP_UPDATE_VERSION_REWARDS, "click claim", kSameDay, InstallAnUpdate},
};

} // namespace

void Errand::Prepare(Playtest::Driver& driver) const {
    driver.RunScript(fmt::format("set SAVE_FIRST_TIME_CLICK_PLAY 1\nset shown_unlock_level_tutorial 1\n"
                                 "set SAVE_HIGHEST_LEVEL {}\nset gold 500",
                                 highestLevel));
    // The first-level errand must meet the game untouched, as settling would win that level for
    // it.
    if (highestLevel == 0)
        return;
    // Some things begin only on a second start.
    Settle(driver);
    driver.Restart();
    Settle(driver);
    // The arrangement comes last, so that neither the restart nor the play while settling can use
    // it up or overwrite it.
    if (arrange)
        arrange();
}

void Errand::Perform(Playtest::Driver& driver) const {
    Player player(driver);
    if (popup)
        player.Await(popup);
    else
        player.RestOnMap();
    // A win shows as a highest level above the one prepared: from 5, the play ends once it is 6.
    if (script)
        driver.RunScript(script);
    else
        player.PlayUntil([this] { return DataManager::GetHighestLevel() > highestLevel; }, "a win");
    driver.Wait(1);
    // A script may end inside a level, as the booster purchase does, and then there is no map to
    // rest on. After a played win the player goes back to the map in any case.
    if (!script || !Playtest::RunningBoard())
        player.RestOnMap();
}

void Errand::Settle(Playtest::Driver& driver) const {
    Player player(driver);
    // Profiles prepared with level 5 or more already meet this, so play goes on only for a lower
    // one.
    player.PlayUntil([] { return DataManager::GetHighestLevel() >= kLastLevelInOneGo; }, "the end of the first levels");
    player.RestOnMap();
    // The money tree is opened once here where its button is shown, and the map is cleared again,
    // so that its first opening does not fall into the errand.
    if (driver.FindButton("money_tree")) {
        driver.RunScript("tap money_tree\nwait 1");
        player.RestOnMap();
    }
}

// The span looks into a static array, so it stays valid for the whole run.
std::span<const Errand> Errands() {
    return kErrands;
}

} // namespace Soak
