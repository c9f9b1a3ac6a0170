// A fixture that plays the real game with only some of the shipped events left to run.
#pragma once

#include "board/level/board_loader.h"
#include "board/level/level_json_parser.h"
#include "board/level/text_board.h"
#include "board/model/balls_configure.h"
#include "core/array_extensions.h"
#include "core/persistence/player_pref_utils.h"
#include "economy/rewards/rewards.h"
#include "engine/scene/scenes.h"
#include "events/event_animation_data_configures.h"
#include "events/live_events.h"
#include "map/hud/popup_queue.h"
#include "playtest/driver.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

class LiveEventTest : public testing::Test {
protected:
    static constexpr std::string_view kFlumoBoard = "r r r r r r r r r r r";

    // A player who has won that level, and for whom every other kind of event is over.
    void Begin(int highestLevel, const std::vector<std::string>& kinds) {
        Play(fmt::format("ads empty\nset save_has_shows_more_moves_before 1\nset SAVE_HIGHEST_LEVEL {}", highestLevel));
        for (const EventAnimationDataField& row : EventAnimationDataConfigures::Get().items)
            if (!ArrayExtensions::Contains(kinds, row.eventName))
                PlayerPrefUtils::SetString("ids_ended_event_" + row.eventName, "9999");
        Play("until scene Home\nuntil button play");
    }

    static void SetProgress(std::string_view kind, int progress, int points) {
        const EventInstance event = LiveEvents().GetEventAttributeByName(kind);
        event->progress = progress;
        event->progressPoint = points;
        LiveEvents().SaveActivedEvents();
    }

    // Up to the win popup, with three stars.
    void Win(int number, std::string_view board = kFlumoBoard) {
        const std::shared_ptr<LevelData> level = TextBoard::ToLevel(board, BallsConfigure::Shipped());
        level->availableBallAmount = 3;
        level->goalPointArray = {1, 2, 3};
        Zorvik::Board::BoardLoader::SubstituteLevel(number, LevelJsonParser::ToJSON(*level));
        Play(fmt::format("level {}\nbot\nuntil popup Win Popup", number));
    }

    // The win popup's button answers once the popup has finished its show.
    void LeaveForMap() { Play("click next\nuntil scene Map"); }

    // The next popup of the live events to take input, or "" when none comes. Any other is closed on the way.
    std::string NextPopup() {
        static constexpr std::string_view kOurs[] = {Const::POPUP_QUEST_EVENT, Const::POPUP_QUEST_REWARD_EVENT,
                                                     Const::POPUP_END_EVENT, Const::POPUP_STREAK,
                                                     Const::POPUP_DUNGEON_EVENT};
        constexpr double kStep = 0.2;
        constexpr double kQuietSeconds = 2;
        for (double quiet = 0, waited = 0; quiet < kQuietSeconds && waited < 30; waited += kStep) {
            driver->Wait(kStep);
            quiet = Popups().ScreenQueueCount() == 0 ? quiet + kStep : 0;
            const Ref<BaseScreen> popup = Popups().Current();
            if (!popup || popup->IsTransitioning() || popup->IsLocked())
                continue;
            if (ArrayExtensions::Contains(kOurs, popup->GetNode().Name()))
                return popup->GetNode().Name();
            Popups().Hide();
        }
        return "";
    }

    bool Shows(const std::string& text) const {
        return std::ranges::count(driver->State()["texts"].Items(), Engine::Json(text)) > 0;
    }

    Engine::Json Play(std::string_view script) { return driver->RunScript(script); }

    TempFolder save;
    std::optional<Playtest::Driver> driver{Playtest::Options{.saveFolder = save.Path()}};
};
