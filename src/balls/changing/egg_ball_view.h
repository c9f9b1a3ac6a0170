// The egg, which hatches a coloured ball into the nearest free cell after every turn that it spends near the bottom.
#pragma once

#include "balls/changing/changing_ball_view.h"
#include "balls/changing/egg_animation.h"

#include <optional>

class BoardLogic;

class EggBallView : public ChangingBallView<EggAnimation> {
public:
    enum class State { IDLE, SPAWNING };

    // How many rings around the egg are searched for a free cell.
    static constexpr int RoundLevelLimit = 3;

    State SpawnState() const { return IsTransforming() ? State::SPAWNING : State::IDLE; }

    void ConfigureEvents() override;
    void ConfigureTexture() override;
    void ConfigureBallInBoard() override;
    void HandleTransform() override;

    void AnimateSpawnBall(int ballIndex) { StartRoutine(DoAnimateSpawnBall(ballIndex)); }
    // Puts a ball of the cannon's next random colour into the grid, which grows by a row if it must.
    BaseBallView& SpawnBall(int ballIndex);

private:
    std::optional<int> FindFreeCell(int eggCell) const;
    Routine DoAnimateSpawnBall(int ballIndex);

    Ref<BoardLogic> m_Logic;
};
