/*
 * Picks one pair when the level starts, so that background and foreground always match.
 */
#include "board/stage/background_controller.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"

void BackgroundController::Start() {
    const BackgroundSprite& pair = Engine::Random::Generator().Pick(backgroundSprites);
    background->SetSprite(pair.background);
    foreground->SetSprite(pair.foreground);
}
