#include "balls/rescue/rescue_character_spawner.h"

#include "balls/rescue/rescue_character.h"
#include "board/settings/board_constants.h"
#include "board/view/board_scaler.h"
#include "board/view/board_spawner.h"
#include "engine/core/random.h"

#include <algorithm>

namespace {

constexpr float kGroundBelowCannon = 3;

// The landing place, in balls from a quarter of the screen's width and from the cannon's row.
constexpr float kLandingLeft = -1, kLandingRight = 3;
constexpr float kLandingLow = 0.4f, kLandingHigh = 1.2f;

// The area for hopping about: its sides in balls from the screen's middle and edge, its ends in units from the cannon.
constexpr float kAreaFromMiddle = 2, kAreaFromEdge = 1;
constexpr float kAreaBelow = 1, kAreaAbove = 2;

} // namespace

void RescueCharacterSpawner::Spawn(RescueCharacter& rescueCharacter, float offsetY) {
    rescueCharacter.GetNode().SetParent({}).SetActive(true);
    const Rect area = GetMovementArea();
    // The landing places reach past the screen's edge; the area does not.
    const float x = std::min(GetRandomGroundPosX(), area.max.x);
    const Vec2 ground{x, GetRandomGroundPosY() + offsetY - kGroundBelowCannon};
    rescueCharacter.ConfigureInGround(LayerOrderContants::RESCUE_CHARACTER_IN_GROUND, 1, area);
    rescueCharacter.Fall(ground);
    rescueCharacterList.emplace_back(rescueCharacter);
}

void RescueCharacterSpawner::Reset() {
    for (const Ref<RescueCharacter>& creature : std::exchange(rescueCharacterList, {}))
        BoardSpawner::Instance().Despawn(creature->GetNode());
}

void RescueCharacterSpawner::SortOrderRescueCharacter() {
    std::ranges::stable_sort(rescueCharacterList, std::greater{},
                             [](const Ref<RescueCharacter>& creature) { return creature->GetNode().Position().y; });
    int order = LayerOrderContants::RESCUE_CHARACTER_IN_GROUND;
    for (const Ref<RescueCharacter>& creature : rescueCharacterList)
        creature->ConfigureSortingOrder(order++);
}

float RescueCharacterSpawner::GetRandomGroundPosX() {
    const BoardScaler& scaler = BoardScaler::Instance();
    return scaler.ScreenWidthInUnit() / 4 +
           Engine::Random::Range(kLandingLeft, kLandingRight) * scaler.GetColumnWidth();
}

float RescueCharacterSpawner::GetRandomGroundPosY() {
    const BoardScaler& scaler = BoardScaler::Instance();
    return scaler.GetCannonPositionY() + Engine::Random::Range(kLandingLow, kLandingHigh) * scaler.GetColumnWidth();
}

Rect RescueCharacterSpawner::GetMovementArea() {
    const BoardScaler& scaler = BoardScaler::Instance();
    const float ball = scaler.GetColumnWidth();
    const float cannonY = scaler.GetCannonPositionY();
    return {{kAreaFromMiddle * ball, cannonY - kAreaBelow},
            {scaler.ScreenWidthInUnit() / 2 - kAreaFromEdge * ball, cannonY + kAreaAbove}};
}
