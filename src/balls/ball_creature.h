// What the creatures that live in balls share: colour skins, and an idle that starts out of step with the others'.
#pragma once

#include "characters/plain_character.h"

class BallCreature : public PlainCharacter {
public:
    using PlainCharacter::ConfigureSortingOrder;
    // Can lift the creature above the interface, but never puts it back.
    void ConfigureSortingOrder(int sortingOrder, bool isUILayer);
    // Blue stands in for a number that is no colour.
    virtual void ConfigureCharacterSkinByColor(int subtypeColor);

protected:
    static std::string ColorName(int subtypeColor, const char* otherwise = "blue");

    // Holds the pose for up to a second.
    Routine DoHoldStill();
    Routine DoLoopOutOfStep(std::string clip);
    // Ends whatever the creature was doing, holding still included.
    void Interrupt();
};
