/*
 * Picks a random other colour on each turn. The stats change at once, while the skin follows when
 * the clip ends, which also releases the turn.
 */
#include "balls/changing/color_change_ball_view.h"

#include "balls/ball_sounds.h"
#include "balls/current_board.h"
#include "board/level/level_data.h"
#include "engine/core/random.h"

void ColorChangeBallView::ConfigureTexture() {
    ShowCharacter().Configure(OrderBehindBall(), CellWidth(), Subtype());
    character->AnimateIdle();
}

void ColorChangeBallView::HandleTransform() {
    std::vector<int> colors = CurrentBoard().GetLevelData()->colorIndexArray;
    if (colors.size() <= 1)
        return;
    // This edits a copy of the level's list. From {1, 3, 4} a ball of colour 3 picks 1 or 4; from
    // {3, 3} nothing is left.
    std::erase(colors, Subtype());
    if (colors.empty())
        return;
    BallSounds::Play(BallSounds::kChameleon);
    // BeginTransform waits until the early returns are past, since after one of them nothing would
    // release the turn.
    ChangeColor(Engine::Random::Generator().Pick(colors), BeginTransform());
}

void ColorChangeBallView::ChangeColor(int color, Action onComplete) {
    character->ChangeColor(color, std::move(onComplete));
    ReplaceStats(BallType::ColorBall, color, Stats().Shield());
}
