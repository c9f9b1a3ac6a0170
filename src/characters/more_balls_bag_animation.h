// The bag of extra balls as a character: out of sight until it is told to appear.
#pragma once

#include "characters/base_character_animation.h"

class MoreBallsBagAnimation : public BaseCharacterAnimation {
public:
    void Configure(const std::string& skinName) override;
    void AnimateAppear();
    void AnimateDisappear();

    std::string appearAnimation = "appear";
    std::string disappearAnimation = "disappear";
};
