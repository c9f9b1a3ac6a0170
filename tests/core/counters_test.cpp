// The counters of the player's, read as the game reads them, from whatever a save can hold: below 0 they read 0, beyond
// an int the most that it holds, and a real reads as its whole value.
#include "board/boosters/booster_inventory.h"
#include "core/game_services_test.h"
#include "core/persistence/data_manager.h"
#include "core/saturating.h"
#include "economy/packs/purchase_totals.h"
#include "economy/rewards/rewards.h"
#include "platform/preferences.h"
#include "support/temp_folder.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>

using namespace testing;
using namespace PlayerPrefConsts;

namespace {

constexpr int kBeyondEveryLevel = 99999;

struct Counter {
    const char* key;
    std::function<int()> read;
    int most = INT_MAX; ///< What the reader makes of any more.
};

int Booster(BallType type, int (BoosterInventory::*amount)() const) {
    return (BoosterInventory(type).*amount)();
}

const Counter kCounters[] = {
    {SAVE_TOTAL_GOLD, [] { return Rewards::Coins(); }},
    {PREFS_BOOSTER_LONG_AIM_AMOUNT,
     [] { return Booster(BallType::BoosterFireball, &BoosterInventory::LongAimAmount); }},
    {PREFS_BOOSTER_RAINBOW_AMOUNT, [] { return Booster(BallType::BoosterFireball, &BoosterInventory::RainbowAmount); }},
    {PREFS_BOOSTER_SWAP_3_BALLS_AMOUNT,
     [] { return Booster(BallType::BoosterFireball, &BoosterInventory::Swap3BallsAmount); }},
    {PREFS_BOOSTER_AREA_EXPLODING_AMOUNT,
     [] { return Booster(BallType::BoosterFireball, &BoosterInventory::RandomBoosterAmount); }},
    {PREFS_BOOSTER_VERTICAL_EXPLODING_AMOUNT,
     [] { return Booster(BallType::BoosterRocket, &BoosterInventory::RandomBoosterAmount); }},
    {PREFS_BOOSTER_HORIZONTAL_EXPLODING_AMOUNT,
     [] { return Booster(BallType::BoosterLighting, &BoosterInventory::RandomBoosterAmount); }},
    // The shop and the offers' triggers read it so.
    {SAVE_TOTAL_PURCHASES_COST, [] { return PlayerPrefUtils::GetCounter(SAVE_TOTAL_PURCHASES_COST); }},
    // The runs that move the player's type are read as they are lengthened.
    {SAVE_USER_WIN_COUNT, [] { return PlayerPrefUtils::AddInt(SAVE_USER_WIN_COUNT, 0); }},
    {SAVE_USER_LOSE_COUNT, [] { return PlayerPrefUtils::AddInt(SAVE_USER_LOSE_COUNT, 0); }},
    {SAVE_HIGHEST_LEVEL, [] { return DataManager::GetHighestLevel(); }, kBeyondEveryLevel},
};

/// What the store holds once it has read a save: SQLite's int64 stops at the limits of an int, and its reals at those
/// of a float (tests/platform/preferences_test.cpp).
struct Stored {
    const char* what;
    std::optional<Platform::PreferenceValue> value;
    int reads; ///< Up to the counter's most.
};

const Stored kStored[] = {
    {"nothing", std::nullopt, 0},
    {"12", 12, 12},
    {"-5", -5, 0},
    {"-2^63", INT_MIN, 0},
    {"2^63 - 1", INT_MAX, INT_MAX},
    {"the real 1e30", 1e30f, INT_MAX},
    {"the real 1e300", FLT_MAX, INT_MAX},
    {"the real 2.9", 2.9f, 2},
    {"the real -3.5", -3.5f, 0},
    {"the real -1e30", -1e30f, 0},
    {"a real that is no number", std::nanf(""), 0},
    {"the text 250", std::string("250"), 0},
};

using Counters = GameServicesTest;

TEST_F(Counters, EachCounterReadsFrom0ToTheMostItHoldsWhateverTheSaveHolds) {
    for (const Counter& counter : kCounters) {
        for (const Stored& stored : kStored) {
            SCOPED_TRACE(fmt::format("{} of {}", stored.what, counter.key));
            if (stored.value)
                Platform::GetPreferences().Set(counter.key, *stored.value);
            else
                PlayerPrefUtils::DeleteKey(counter.key);
            EXPECT_EQ(counter.read(), std::min(stored.reads, counter.most));
        }
    }
}

// A grant or a price starts from what the counter reads, not from what the save held.
TEST_F(Counters, AGrantOrAPriceGoesOnFromWhatTheCounterReads) {
    for (const Stored& stored : kStored) {
        SCOPED_TRACE(stored.what);
        for (const char* key : {SAVE_TOTAL_GOLD, PREFS_BOOSTER_RAINBOW_AMOUNT}) {
            if (stored.value)
                Platform::GetPreferences().Set(key, *stored.value);
            else
                PlayerPrefUtils::DeleteKey(key);
        }
        Rewards::Grant(RewardId::COIN, 250);
        Rewards::Grant(RewardId::RAINBOW, 1);
        EXPECT_EQ(PlayerPrefUtils::GetInt(SAVE_TOTAL_GOLD), Saturating::Add(stored.reads, 250));
        EXPECT_EQ(PlayerPrefUtils::GetInt(PREFS_BOOSTER_RAINBOW_AMOUNT), Saturating::Add(stored.reads, 1));
        EXPECT_EQ(Rewards::SpendCoins(251), stored.reads > 0);
    }
}

// The records that the game writes as text keep counters too: a level's stars and score, and the purchases' cost and
// count.
TEST_F(Counters, TheCountersOfAStoredRecordReadFrom0ToTheMostAnIntHolds) {
    const struct {
        const char* first;
        const char* second;
        int reads[2];
    } cases[] = {{"3", "12500", {3, 12500}},
                 {"-5", "-100", {0, 0}},
                 {"99999999999", "99999999999999999999999", {INT_MAX, INT_MAX}},
                 {"-99999999999999999999999", "2", {0, 2}}};
    for (const auto& [first, second, reads] : cases) {
        SCOPED_TRACE(fmt::format("{} and {}", first, second));
        PlayerPrefUtils::SetString("SAVE_LEVEL_5", fmt::format("{}|{}", first, second));
        EXPECT_TRUE(DataManager::HasResultForLevel(5));
        EXPECT_EQ(DataManager::GetStarsByLevel(5), reads[0]);
        EXPECT_EQ(DataManager::GetHighestScoreByLevel(5), reads[1]);

        PlayerPrefUtils::SetString(SAVE_TOTAL_COST_AND_COUNT, fmt::format("{}_{}", first, second));
        EXPECT_THAT(PurchaseTotals::Read(), FieldsAre(reads[0], reads[1]));
    }
}

// The same from a save that another program wrote, with numbers wider than the game's.
TEST_F(Counters, ASaveWithNumbersWiderThanAnIntReadsAsTheNearestCounter) {
    const TempFolder save;
    Platform::Preferences(save.Path()).SetInt(SAVE_TOTAL_GOLD, 1);
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open((save.Path() / "preferences.db").c_str(), &connection), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(connection,
                           "UPDATE preferences SET value = -9223372036854775808 WHERE key = 'gold';"
                           "INSERT INTO preferences VALUES ('booster_amount_rainbow', 9223372036854775807),"
                           "('booster_amount_long_aim', 1e30), ('booster_amount_swap_3_balls', -1e300),"
                           "('booster_amount_area_exploding', 2.9), ('SAVE_HIGHEST_LEVEL', 1e300)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);

    Boot({.saveFolder = save.Path(), .virtualStart = VirtualDevice().virtualStart});
    const BoosterInventory boosters(BallType::BoosterFireball);
    EXPECT_EQ(Rewards::Coins(), 0);
    EXPECT_EQ(boosters.RainbowAmount(), INT_MAX);
    EXPECT_EQ(boosters.LongAimAmount(), INT_MAX);
    EXPECT_EQ(boosters.Swap3BallsAmount(), 0);
    EXPECT_EQ(boosters.RandomBoosterAmount(), 2);
    EXPECT_EQ(DataManager::GetHighestLevel(), kBeyondEveryLevel);

    Rewards::Grant(RewardId::COIN, 250);
    EXPECT_EQ(Rewards::Coins(), 250);
    // Done with the folder before it goes.
    Boot(VirtualDevice());
}

} // namespace
