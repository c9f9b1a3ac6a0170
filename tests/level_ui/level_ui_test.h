// A fixture for the level's interface: a small level, opened as any number, with ads to be had.
#pragma once

#include "board/grid/board_logic.h"
#include "board/played_level_test.h"
#include "core/remote_config/remote_config_manager.h"
#include "events/event_remote_configures.h"
#include "level_ui/board_gui_manager.h"

class LevelUiTest : public PlayedLevelTest {
protected:
    void SetUp() override {
        Play("set save_has_shows_more_moves_before 1\nuntil scene Home\nwait 1\nuntil button play");
    }

    // Up to the objective popup. `mode` is as the driver's command takes it.
    void Enter(int number, const std::string& mode = "") {
        const std::shared_ptr<LevelData> level = TextBoard::ToLevel("R R G G b B O O v V R", BallsConfigure::Shipped());
        level->availableBallAmount = 1;
        level->goalPointArray = {10000, 20000, 30000};
        Zorvik::Board::BoardLoader::SubstituteLevel(number, LevelJsonParser::ToJSON(*level));
        Play("level " + std::to_string(number) + ' ' + mode + "\nuntil scene GamePlay\nuntil button play");
    }
    void Start(int number, const std::string& mode = "") {
        Enter(number, mode);
        Play("tap play\nuntil aiming");
    }

    static BoardGUIManager& Hub() { return *Board().Display(); }
    static EventRemoteConfigures& Events() { return RemoteConfigManager::Instance().EventConfigures(); }

    // Starts the first configured event of that kind.
    static EventInstance RunEvent(const std::string& name, int progress, int points) {
        const EventRemoteData& event = *Events().GetFirstEventByEventName(name);
        const auto instance = std::make_shared<EventPrefsAttribute>();
        instance->eventName = name;
        instance->priority = event.priority;
        instance->triggeredLevel = event.triggerLevels.at(0);
        instance->duration = -1;
        instance->progress = progress;
        instance->progressPoint = points;
        instance->rewards = event.conditions.back().rewards;
        Events().activeEvents = {instance};
        return instance;
    }
};
