// Keeps a group of the map's icons off the player's surroundings: the group shrinks towards its pivot, which lies at
// its corner of the screen, and a grid may fold into other columns, whichever leaves its icons larger. Where the map
// comes to rest, and so what must be kept clear, is the map's rest's to say.
#pragma once

#include "core/base_behaviour.h"

#include <optional>
#include <vector>

class ClearOfThePlayer : public Engine::Component {
public:
    struct Shape {
        int columns = 1;
        float scale = 1;
    };

    // The icons stay large enough to press: no lower than the least height of a button, at a height of `iconHeight`
    // in the canvas.
    explicit ClearOfThePlayer(float iconHeight);

    int ShownIcons() const;
    // Takes the group's measure in every shape that it can take with the icons that it shows now.
    void Measure();
    // The shape, of those measured, that leaves the rectangles clear with the largest icons; none if even the smallest
    // covers one. The rectangles are relative to the middle of the view.
    std::optional<Shape> BestShape(const std::vector<Rect>& clear) const;
    // Where there is none, the group keeps its columns at its smallest.
    void TakeShape(const std::optional<Shape>& shape);

private:
    // The group at its full size in one shape, relative to the middle of the view.
    struct Outline {
        int columns = 1;
        Rect rect;
        Vec2 pivot;
    };

    void LayOut(int columns);
    // The largest scale at which the outline leaves the rectangles clear.
    std::optional<float> ClearScale(const Outline& outline, const std::vector<Rect>& clear) const;

    float m_smallestScale;
    float m_fullScale = 1;
    int m_builtColumns = 1;
    bool m_knowsBuiltShape = false;
    // The built columns first. Empty while the group shows nothing.
    std::vector<Outline> m_outlines;
};
