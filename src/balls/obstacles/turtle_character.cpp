/*
 * Plays the turtle's last clips and tells its owner when to let it fall.
 */
#include "balls/obstacles/turtle_character.h"

void TurtleCharacter::AnimateDie(Action onStartingFalling) {
    StopAllRoutines();
    StartRoutine(DoAnimateDie(std::move(onStartingFalling)));
}

Routine TurtleCharacter::DoAnimateDie(Action onStartingFalling) {
    co_await PlayOnce(appearAnimation);
    // Called between the two clips, so that the swaying accompanies the fall.
    Invoke(onStartingFalling);
    PlayLooping(swayAnimation);
}
