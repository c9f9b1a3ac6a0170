/*
 * Drives the mascot's reactions on top of the inherited clip queue. A separate routine keeps
 * adding random idles, aiming and firing drop the queue to be seen at once, and misses and pops
 * wait their turn in it. Winning and losing end the random idles and settle into a loop.
 */
#include "characters/main_character.h"

#include "engine/core/random.h"
#include "engine/skeleton/skeleton.h"

#include <utility>

namespace {
// In front of the falling balls and behind the cannon.
constexpr int kSortingOrder = 6;
} // namespace

MainCharacter& MainCharacter::Build(Node& parent) {
    Node& node = parent.AddChild("Main Character");
    auto& character = node.Add<MainCharacter>();
    character.characterAnimation = node.Add<Skeleton>("mascot", kSortingOrder);
    return character;
}

void MainCharacter::Configure(const std::string& skinName) {
    BaseCharacterAnimation::Configure(skinName);
    // Resolves to the override below, so it starts the random idles and not the base's loop.
    AnimateIdle();
}

void MainCharacter::AnimateIdle() {
    // Without the stop, a second call would leave two routines adding idles.
    m_idleRoutine.Stop();
    m_idleRoutine = StartRoutine(DoAnimateIdle());
}

Routine MainCharacter::DoAnimateIdle() {
    for (;;) {
        co_await Seconds{Engine::Random::Range(minimumDelay, maximumDelay)};
        AddAnimation(Engine::Random::Generator().Pick(idleAnimations), false);
    }
}

void MainCharacter::OnAiming() {
    // The flag stays set until OnFired, so repeated calls during one aim do not restart the clip.
    if (!std::exchange(m_aiming, true))
        AnimateAiming();
}

void MainCharacter::OnFired() {
    m_aiming = false;
    AnimateShot();
}

void MainCharacter::AnimateAiming() {
    AddEmptyAnimation(aimAnimation, false);
}

void MainCharacter::AnimateShot() {
    AddEmptyAnimation(shotAnimation, false);
}

void MainCharacter::AnimateMissTheShot() {
    AddAnimation(missShotAnimation, false);
}

void MainCharacter::AnimatePoppingBall() {
    AddAnimation(Engine::Random::Generator().Pick(popBallAnimations), false);
}

void MainCharacter::AnimateWin() {
    // A further random idle would break into the closing loop.
    m_idleRoutine.Stop();
    AddAnimation(winAnimation, true);
}

void MainCharacter::AnimateLose() {
    m_idleRoutine.Stop();
    AddAnimation(loseAnimation, true);
}
