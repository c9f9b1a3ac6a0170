// A fixture for the events that have levels of their own: the real game with the shipped events of one kind, whose
// levels are each won with one shot.
#pragma once

#include "board/level/level_json_parser.h"
#include "board/level/text_board.h"
#include "board/model/balls_configure.h"
#include "economy/rewards/rewards.h"
#include "events/live_events.h"
#include "map/map_test.h"

class EventSeriesTest : public MapTest {
protected:
    // Up to the first popup of the main map, as a player who has just reached the event's first level.
    void Announce(const std::string& kind, Playtest::Options options = {}) {
        Json events = Json::Array();
        for (const Json& event : Json::Parse(ReadShipped("remote/EventRemoteConfig.json"))["event_config"].Items())
            if (event["name"].AsString() == kind)
                events.Add(event);
        Substitute("remote/EventRemoteConfig.json", Json::Object().Set("event_config", events).Dump());
        m_kind = kind;
        m_highestLevel = std::stoi(events[0]["level_start"].AsString());
        Launch(m_highestLevel, "set save_has_shows_more_moves_before 1\nset SAVE_LEVEL_1 \"2|500\"", options);

        const std::shared_ptr<LevelData> level = TextBoard::ToLevel("r r r r r r r r r r r", BallsConfigure::Shipped());
        level->availableBallAmount = 2;
        level->goalPointArray = {10, 20, 30};
        const std::string series = kind == "daily_quest" ? "level_daily_quest" : Event().levelFileNamePrefix;
        Json targets = Json::Array();
        for (int i = 1; i <= Event().LastTarget(); ++i) {
            Substitute(fmt::format("Data/Levels/{}_{}.json", series, i), LevelJsonParser::ToJSON(*level));
            targets.Add(Json::Object().Set("targetType", static_cast<int>(level->targetBallType)));
        }
        Substitute("Data/levels_info_treasure_hunt.json", Json::Object().Set("levels", targets).Dump());
    }

    EventInstance Instance() const { return LiveEvents().GetEventAttributeByName(m_kind); }
    const EventRemoteData& Event() const { return *LiveEvents().GetFirstEventByEventName(m_kind); }
    static int Coins() { return Rewards::Coins(); }

    // Both begin at the level popup and end as the level's scene is left.
    void WinLevel() {
        Play("until popup Popup_LevelSelect\nclick play\nuntil popup Objective Popup\nbot\nuntil popup Win Popup");
        Play("wait 7\ntap next\nuntil no scene GamePlay");
    }
    void GiveUpLevel() {
        Play("until popup Popup_LevelSelect\nclick play\nuntil popup Objective Popup\nclick play\nuntil aiming\n"
             "wait 0.5\nclick pause\nclick back\nclick quit\nuntil popup Lose Popup");
    }

    void ExpectNormalLevelsUntouched() {
        Play(fmt::format("expect SAVE_HIGHEST_LEVEL {}\nexpect SAVE_LEVEL_1 \"2|500\"\nexpect SAVE_LEVEL_2 null",
                         m_highestLevel));
    }

private:
    std::string m_kind;
    int m_highestLevel = 0;
};
