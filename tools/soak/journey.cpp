// A new player's first days: two sittings a day, with a look at whatever the game has newly opened.
#include "core/const.h"
#include "core/persistence/data_manager.h"
#include "core/scene_names.h"
#include "engine/scene/scenes.h"
#include "events/live_events.h"
#include "platform/clock.h"
#include "playtest/commands.h"
#include "soak/belongings.h"
#include "soak/player.h"
#include "soak/runs.h"

namespace Soak {
namespace {

using namespace Const;

constexpr int kLevelsPerSitting = 4;
constexpr double kHoursToEvening = 8;
constexpr double kHoursToMorning = 16;
constexpr double kSecondsPerHour = 3600;
// The longest row of popups on the map that a player should have to get through.
constexpr int kMostPopupsInARow = 7;

// Travel looks at these rows only after the last sitting. A journey of 12 levels has to have met
// the first six rows, in any order; the later ones are not asked for.
struct Meeting {
    int byLevel;
    // Must match the name that Player records: a popup's, a scene's, or "ad".
    const char* place;
};

constexpr Meeting kMeetings[] = {
    {2, POPUP_QUEST_REWARD_EVENT},
    {5, POPUP_QUEST_EVENT},
    {8, POPUP_DAILY_REWARDS},
    {10, "Tutorial Popup"},
    {12, POPUP_IAP_SHOP},
    {12, POPUP_PIGGY_BANK_ANNOUNCEMENT},
    {20, POPUP_DAILY_QUEST_EVENT},
    {20, POPUP_MONEY_TREE},
    {24, POPUP_STREAK},
    {28, POPUP_DUNGEON_EVENT},
    {32, SceneNames::kDungeon},
    {40, POPUP_END_EVENT},
    {40, POPUP_SPECIAL_SALE_OFF},
    {40, "ad"},
    {60, POPUP_RENEW_MONEY_TREE},
    {60, POPUP_BREAK_PIGGY_BANK},
};

class Journey {
public:
    // The callback holds `this` and m_player holds a reference to m_driver, so a Journey must stay
    // where it was made.
    Journey(std::uint64_t seed, std::filesystem::path pictures)
        : m_driver({.seed = seed}), m_pictures(std::move(pictures)) {
        m_player.buysMoves = true;
        m_player.onMeet = [this](const std::string& place) { Notice(place); };
    }

    void Travel(int lastLevel) {
        for (int sitting = 0; DataManager::GetHighestLevel() < lastLevel; ++sitting) {
            // Counted from the level reached so far and capped. From 0 to 10 the goals are 4, 8
            // and 10.
            const int goal = std::min(DataManager::GetHighestLevel() + kLevelsPerSitting, lastLevel);
            // Each level is its own pursuit with its own patience, so an error names the level on
            // which the player got stuck.
            for (int level = DataManager::GetHighestLevel() + 1; level <= goal; ++level)
                m_player.PlayUntil([=] { return DataManager::GetHighestLevel() >= level; },
                                   fmt::format("win level {}", level));
            m_player.RestOnMap();
            LookAround();
            m_driver.Run("check-log");
            fmt::print("{} {}\n", Platform::GetClock().LocalNow().ToString(), Describe(CountBelongings()));

            // Even sittings are followed by 8 hours and odd ones by 16, which makes a day of every
            // two. The clock moves before the restart, so that the new game opens at the later
            // hour.
            Platform::GetClock().Advance((sitting % 2 == 0 ? kHoursToEvening : kHoursToMorning) * kSecondsPerHour);
            m_driver.Restart();
        }
        for (const Meeting& meeting : kMeetings)
            if (meeting.byLevel <= lastLevel && !m_player.Met().contains(meeting.place))
                throw std::runtime_error(fmt::format("the player never met {}", meeting.place));
        fmt::print("{} levels won, {} tries lost, {} shots; at most {} popups in a row\n", lastLevel, m_losses,
                   m_player.Shots(), m_longestRow);
    }

private:
    // Expects the map at rest, since it looks for icons there. Each visit ends with RestOnMap,
    // which sets that up again for the next.
    void LookAround() {
        const int level = DataManager::GetHighestLevel();
        // A multiple of kLevelsPerSitting, because only the level at the end of a sitting is seen
        // here. From 0 those are 4, 8, 12 and so on, so a test for level 10 would be stepped over
        // in a longer journey.
        if (level == 3 * kLevelsPerSitting)
            Visit("shop", POPUP_IAP_SHOP, "click buy_coins_small");
        if (m_driver.FindButton("money_tree")) {
            m_driver.RunScript("tap money_tree\nwait 1");
            m_player.RestOnMap();
        }
        if (level == 13 * kLevelsPerSitting)
            Visit("piggy_bank", POPUP_PIGGY_BANK, "click buy");
        if (LiveEvents().GetDailyQuestEvent())
            PlayDailyQuest();
        // The button is looked for first, so an event that is not on the map yet is not marked as
        // tried and gets its turn at a later sitting. Once marked, it is not played again.
        for (const char* event : {RM_EVENT_NAME_TREASURE_HUNT, RM_EVENT_NAME_CLIMB_TREE, RM_EVENT_NAME_TOURNAMENT})
            if (m_driver.FindButton(fmt::format("event_{}", event)) && m_triedEvents.insert(event).second)
                PlayEventLevel(event);
    }

    void Visit(const std::string& icon, const char* popup, std::string_view script) {
        m_driver.Tap(icon);
        // The script may start only when the popup takes input. Await also enters the popup in
        // Met(), which is how a visit satisfies its row in kMeetings.
        m_player.Await(popup);
        m_driver.RunScript(script);
        m_driver.Wait(1);
        m_player.RestOnMap();
    }

    void PlayDailyQuest() {
        m_driver.RunScript("click daily_quest\nwait 1");
        if (m_driver.FindButton("play")) {
            m_driver.RunScript("tap play\nuntil popup Popup_LevelSelect");
            // One shot shows that the level really runs. RestOnMap then plays it to its end.
            m_player.FireAShot();
        }
        m_player.RestOnMap();
    }

    void PlayEventLevel(const std::string& event) {
        m_driver.RunScript(fmt::format("click event_{}\nclick play\nuntil scene Dungeon\nclick level_1\nuntil popup {}",
                                       event, POPUP_LEVEL_SELECT));
        m_player.FireAShot();
        m_player.RestOnMap();
    }

    // Runs inside the player's own step, each time another place comes to the front. What it
    // throws ends the journey.
    void Notice(const std::string& place) {
        const bool isMapPopup = !Playtest::TopPopup().empty() && Engine::Scenes::ActiveName() == SceneNames::kMap;
        // Judged by what is open rather than by `place`: the bare map or a popup over a level sets
        // the row back to 0, while an ad above a map popup lengthens it. The seventh in a row
        // still passes and the eighth throws.
        m_row = isMapPopup ? m_row + 1 : 0;
        m_longestRow = std::max(m_longestRow, m_row);
        m_losses += place == POPUP_LOSE;
        if (m_row > kMostPopupsInARow)
            throw std::runtime_error(
                fmt::format("{} popups in a row after level {}", m_row, DataManager::GetHighestLevel()));
        if (m_pictures.empty())
            return;

        fmt::print("    {}: {}\n", DataManager::GetHighestLevel(), place);
        // The map gets a picture for each highest level at which it is met, anything else only at
        // its first meeting. The number is taken after the insertion, so the first file starts
        // with 01.
        const std::string name =
            place == SceneNames::kMap ? fmt::format("Map {}", DataManager::GetHighestLevel()) : place;
        if (m_pictured.insert(name).second)
            m_driver.Run(fmt::format("screenshot {}/{:02} {}.png", m_pictures.string(), m_pictured.size(), name));
    }

    Playtest::Driver m_driver;
    // Declared after m_driver, which it refers to from its construction on.
    Player m_player{m_driver};
    std::filesystem::path m_pictures;
    std::set<std::string> m_pictured;
    std::set<std::string> m_triedEvents;
    int m_row = 0;
    int m_longestRow = 0;
    int m_losses = 0;
};

} // namespace

void RunJourney(std::uint64_t seed, int lastLevel, const std::filesystem::path& pictures) {
    if (!pictures.empty())
        std::filesystem::create_directories(pictures);
    Journey(seed, pictures).Travel(lastLevel);
}

} // namespace Soak
