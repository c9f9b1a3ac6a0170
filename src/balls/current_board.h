// The board on which the balls are being played.
#pragma once

#include "board/flow/game_manager.h"
#include "board/turn/board_manager.h"

// Throws outside a level.
inline Zorvik::Board::BoardManager& CurrentBoard() {
    return *Zorvik::GameManager::s_Instance()->Board();
}
