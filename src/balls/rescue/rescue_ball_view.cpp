/*
 * Dresses the creature for its ball and later hands it to the board's spawner. After a pop this
 * happens in the callback given to the base class, on a drop as soon as the base call returns.
 */
#include "balls/rescue/rescue_ball_view.h"

#include "balls/current_board.h"
#include "balls/rescue/rescue_character_spawner.h"
#include "core/audio/sound_manager.h"

void RescueBallView::ConfigureTexture() {
    ShowCharacter().ConfigureInBall(shieldSprite->SortingOrder(), CellWidth(), Subtype());
    character->AnimateInBall();
    // Unlike the other creatures' balls, this one keeps its shield in sight.
    BaseBallView::ConfigureTexture();
}

void RescueBallView::Pop(int score, DamageType damageType, Action /*onFinishPopping*/) {
    HideSprite();
    BaseBallView::Pop(score, damageType, [this] {
        SoundManager::Instance().PlayBallPopping();
        SpawnRescueCharacter();
    });
}

void RescueBallView::Drop(float toPositionY, float maxDuration, int score, Action /*onComplete*/) {
    BaseBallView::Drop(toPositionY, maxDuration, score, {});
    SpawnRescueCharacter();
}

void RescueBallView::SpawnRescueCharacter() {
    // The view gives up its creature before Spawn receives it. It must still hold one, as the
    // pointer is dereferenced unchecked.
    CurrentBoard().CharacterSpawner()->Spawn(*std::exchange(character, {}), m_releaseOffsetY);
}
