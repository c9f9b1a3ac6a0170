// A fixture that opens a text board in the real game and waits until the player may aim.
#pragma once

#include "board/flow/game_manager.h"
#include "board/level/board_loader.h"
#include "board/level/level_json_parser.h"
#include "board/level/text_board.h"
#include "board/model/balls_configure.h"
#include "board/turn/board_manager.h"
#include "playtest/driver.h"
#include "playtest/level_controls.h"

#include <gmock/gmock.h>

class PlayedLevelTest : public testing::Test {
protected:
    // Every booster is unlocked by then, and it has no tutorial.
    static constexpr int kPlainLevel = 20;

    // The game shuffles the colours, as for any level.
    void Open(std::string_view board, const std::function<void(LevelData&)>& adjust = {}, int number = kPlainLevel) {
        const std::shared_ptr<LevelData> level = TextBoard::ToLevel(board, BallsConfigure::Shipped());
        Invoke(adjust, *level);
        Zorvik::Board::BoardLoader::SubstituteLevel(number, LevelJsonParser::ToJSON(*level));
        Play("set save_has_shows_more_moves_before 1\nads empty\nlevel " + std::to_string(number));
        Play("click play\nuntil aiming");
    }

    Engine::Json Play(std::string_view script) { return driver.RunScript(script); }
    static Zorvik::GameManager& Level() { return *Zorvik::GameManager::s_Instance(); }
    static Zorvik::Board::BoardManager& Board() { return *Playtest::RunningBoard(); }

    Playtest::Driver driver;
};
