// Where the map comes to rest, and how its icons stand about the player there. The camera rests on the next level,
// with Flumo beside it; the icons fold and shrink to leave that level's node, the three below it, the one above it and
// Flumo clear. Where they cannot, the camera rests a little lower or higher, no more than it must. It settles again
// when the icons shown change, unless the map has been moved from its rest meanwhile: then only the icons give way.
#pragma once

#include "core/base_behaviour.h"

#include <optional>
#include <vector>

class ClearOfThePlayer;

class MapRest : public Engine::Component {
public:
    // Nothing moves over `stillPieces`, which no level at rest may lie under either.
    explicit MapRest(std::vector<Ref<Node>> stillPieces);

    void Awake() override;

    // Empty until the map is built.
    std::optional<float> CameraHeight() const { return m_rest; }

private:
    void Settle();
    // The height at which the camera rests nearest to the next level while the icons can leave its surroundings clear.
    float ChooseRest() const;
    // The player's surroundings with the camera at `height`, relative to the middle of the view.
    std::vector<Rect> Surroundings(float height) const;
    // The part of the view that the banner leaves, relative to its middle.
    Rect Open() const;
    // Whether all the surroundings lie in view and no icon or still piece need cover them.
    bool LeavesClear(const std::vector<Rect>& surroundings) const;

    std::vector<Ref<Node>> m_stillPieces;
    std::vector<Ref<ClearOfThePlayer>> m_groups;
    // How many icons each group showed when the map last settled.
    std::vector<int> m_shownIcons;
    // In the world, where the next level is shown at rest and in view.
    std::vector<Rect> m_surroundings;
    std::optional<float> m_rest;
};
