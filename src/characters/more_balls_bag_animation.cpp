#include "characters/more_balls_bag_animation.h"

#include "engine/skeleton/skeleton.h"

void MoreBallsBagAnimation::Configure(const std::string& skinName) {
    BaseCharacterAnimation::Configure(skinName);
    characterAnimation->SetVisible(false);
}

void MoreBallsBagAnimation::AnimateAppear() {
    // Blending in from the unseen idle would show the bag on the grass for a moment before it drops there.
    characterAnimation->SetToSetupPose();
    characterAnimation->SetVisible(true);
    AddEmptyAnimation(appearAnimation, false);
}

void MoreBallsBagAnimation::AnimateDisappear() {
    AddEmptyAnimation(disappearAnimation, false, [this] { characterAnimation->SetVisible(false); });
}
