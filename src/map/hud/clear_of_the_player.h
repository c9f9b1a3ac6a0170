// Keeps a group of the map's icons off the player's surroundings, as they stand once the map comes to rest: the next
// level's node, the two below it and the one above it, and Flumo beside it; the third below too, where that can be
// done. The group shrinks towards its pivot, which lies at its corner of the screen, and a grid may fold into other
// columns, whichever leaves its icons larger.
#pragma once

#include "core/base_behaviour.h"

#include <optional>
#include <vector>

class ClearOfThePlayer : public Engine::Component {
public:
    // The icons stay large enough to press: no lower than the least height of a button, at a height of `iconHeight`
    // in the canvas.
    explicit ClearOfThePlayer(float iconHeight);

    void Awake() override;

    // Relative to the middle of the view at rest.
    struct Surroundings {
        // The nodes about the next one, and Flumo.
        std::vector<Rect> kept;
        // The third node below, where the layout allows.
        std::vector<Rect> wished;
    };

private:
    struct Shape {
        int columns = 1;
        float scale = 1;
        bool clearsWished = false;
    };

    void Fit();
    // How the group, as it is laid out now, best leaves the surroundings clear; none if even its smallest size
    // covers what must be kept clear.
    std::optional<Shape> BestShape(int columns) const;
    // The largest scale at which the group leaves those clear.
    std::optional<float> ClearScale(const std::vector<Rect>& clear) const;

    float m_smallestScale;
    float m_fullScale = 1;
    int m_builtColumns = 1;
    // Empty until the map is built.
    std::optional<Surroundings> m_surroundings;
    // How many icons the group showed when it was last fitted.
    int m_fittedIcons = -1;
};
