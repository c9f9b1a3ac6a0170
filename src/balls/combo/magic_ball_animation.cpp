/*
 * Dresses the creature in its colour and switches it from idling to popping.
 */
#include "balls/combo/magic_ball_animation.h"

#include "engine/skeleton/skeleton.h"

void MagicBallAnimation::Configure(int sortingOrder, float scale, int subtype) {
    PlainCharacter::Configure(sortingOrder, scale);
    ConfigureCharacterSkinByColor(subtype);
    AnimateIdle();
}

void MagicBallAnimation::ConfigureCharacterSkinByColor(int subtypeColor) {
    characterAnimation->SetSkin(ColorName(subtypeColor, "default"));
}

void MagicBallAnimation::AnimatePopping() {
    // The idle loop runs as a routine, which could otherwise start its clip over the pop.
    Interrupt();
    PlayOnce(popAnimation);
}
