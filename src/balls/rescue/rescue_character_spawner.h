// Takes over the creatures that are freed from their balls, and keeps them on the meadow until the level ends.
#pragma once

#include "core/base_behaviour.h"

#include <vector>

class RescueCharacter;

class RescueCharacterSpawner : public BaseBehaviour {
public:
    // `offsetY` makes up for art that is drawn below the creature's own position.
    void Spawn(RescueCharacter& rescueCharacter, float offsetY);
    void Reset();
    void SortOrderRescueCharacter();

    static float GetRandomGroundPosX();
    static float GetRandomGroundPosY();
    static Rect GetMovementArea();

    std::vector<Ref<RescueCharacter>> rescueCharacterList;
};
