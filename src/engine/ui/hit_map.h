// Everything that catches the pointer at one moment, in the order in which it is drawn.
#pragma once

#include "engine/render/draw_state.h"
#include "engine/scene/node.h"

#include <optional>
#include <vector>

namespace Engine {

class Selectable;

// Points are screen pixels from the bottom left.
class HitMap {
public:
    HitMap();

    // The frontmost node that catches the pointer there.
    Ref<Node> NodeAt(Vec2 screenPoint) const;
    // A point at which a press would reach the control: its centre if that is free. Empty when it is covered, clipped
    // away or off the screen.
    std::optional<Vec2> PointOf(const Selectable& control) const;

    // The nearest enabled T on or above a node.
    template <class T>
    static Ref<T> HandlerOf(Ref<Node> node) {
        for (; node; node = node->Parent())
            for (const auto& component : node->Components())
                if (const Ref<T> handler = Ref<Component>(component.get()).As<T>(); handler && component->IsEnabled())
                    return handler;
        return {};
    }

private:
    struct Target {
        Ref<Node> node;
        Rect localRect;
        Affine worldToLocal;
        std::optional<Rect> clip;
        Sorting sorting;
        float depth;
    };

    void Visit(Node& node, DrawState state, float depth);

    std::vector<Target> m_targets;
};

} // namespace Engine
