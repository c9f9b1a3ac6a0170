/*
 * Gives ball creatures their colour skin, their sorting and a random pause before a loop, all by
 * way of the character's animation.
 */
#include "balls/ball_creature.h"

#include "board/model/balls_configure.h"
#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"

namespace {

constexpr float kLongestHoldSeconds = 1;

} // namespace

void BallCreature::ConfigureSortingOrder(int sortingOrder, bool isUILayer) {
    if (isUILayer)
        characterAnimation->SetSortingLayer(Engine::SortingLayer::UI);
    ConfigureSortingOrder(sortingOrder);
}

void BallCreature::ConfigureCharacterSkinByColor(int subtypeColor) {
    characterAnimation->SetSkin(ColorName(subtypeColor));
}

std::string BallCreature::ColorName(int subtypeColor, const char* otherwise) {
    const BallsConfigure& balls = BallsConfigure::Shipped();
    // With six colours, 5 is the last valid number; -1 and 6 both give `otherwise`.
    return subtypeColor >= 0 && subtypeColor < balls.ColorCount() ? balls.ColorArray[subtypeColor] : otherwise;
}

Routine BallCreature::DoHoldStill() {
    characterAnimation->SetTimeScale(0);
    co_await Seconds{Engine::Random::Range(0.0f, kLongestHoldSeconds)};
    characterAnimation->SetTimeScale(1);
}

// Takes the clip by value, because the routine still needs it after the wait, when the caller's
// string may be gone.
Routine BallCreature::DoLoopOutOfStep(std::string clip) {
    co_await DoHoldStill();
    PlayLooping(clip);
}

void BallCreature::Interrupt() {
    StopAllRoutines();
    // A routine stopped inside DoHoldStill never reaches its last line, so without this the
    // animation would stay frozen at time scale 0.
    characterAnimation->SetTimeScale(1);
}
