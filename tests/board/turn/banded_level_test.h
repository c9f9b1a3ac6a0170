// A level of one-coloured rows, in which a test decides shot by shot whether the lowest row pops.
#pragma once

#include "board/cannon/cannon_ammo.h"
#include "board/grid/board_logic.h"
#include "board/played_level_test.h"
#include "board/view/base_ball_view.h"
#include "core/remote_config/remote_config_manager.h"

class BandedLevelTest : public PlayedLevelTest {
protected:
    // Popping the last of the rows frees the Flumo in it and wins.
    static std::string Bands(int rows) {
        std::string board = "R R R R R r R R R R R\n";
        for (int row = 1; row < rows; ++row)
            board += row % 2 ? "B B B B B B B B B B\n" : "R R R R R R R R R R R\n";
        return board;
    }

    static RemoteConfigManager& Remote() { return RemoteConfigManager::Instance(); }
    static BoardLogic& Logic() { return *Board().Logic(); }
    static Zorvik::Cannon::CannonAmmo& Ammo() { return *Board().Ammo(); }

    // Both return as soon as the ball has left the cannon.
    void FireAtLowestRow() { Fire(LowestRowColor(), 90); }
    // Off to one side, where the stray ball is out of the way of later shots.
    void FireAStray() { Fire((LowestRowColor() + 1) % BallsConfigure::Shipped().ColorCount(), 60); }

    void PopRows(int rows) {
        for (int i = 0; i < rows; ++i) {
            FireAtLowestRow();
            Play("until aiming");
        }
    }

private:
    static int LowestRowColor() {
        for (int row = Logic().Rows() - 1;; --row)
            if (const Ref<BaseBallView> leftmost = Logic().BallAt(row * Logic().Cols() + row % 2))
                return leftmost->Subtype();
    }

    void Fire(int color, float degrees) {
        Ammo().LoadedBall()->Configure(
            *BallsConfigure::Shipped().GetBallByType(BallType::ColorBall, color, ShieldType::None));
        Playtest::Shoot(driver, degrees);
    }
};
