#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_state.h"
#include "engine/scene/component.h"

#include <vector>

namespace Engine {

class DrawList;
class Texture;
struct SpriteRecord;

// The base of every component that puts something on the screen, in the world or under a canvas.
class Drawable : public Component {
public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    // Under a canvas the canvas's layer and order hold instead, unless the drawable keeps its own.
    SortingLayer GetSortingLayer() const { return m_sorting.layer; }
    void SetSortingLayer(SortingLayer layer) { m_sorting.layer = layer; }
    int SortingOrder() const { return m_sorting.order; }
    void SetSortingOrder(int order) { m_sorting.order = order; }
    void SetSorting(SortingLayer layer, int order) { m_sorting = {layer, order}; }

    bool KeepsOwnSorting() const { return m_keepsOwnSorting; }
    void SetKeepsOwnSorting(bool keeps) { m_keepsOwnSorting = keeps; }

    // The place that this drawable takes, given what its node inherits.
    Sorting SortingIn(const DrawState& state) const {
        return state.sorting && !m_keepsOwnSorting ? *state.sorting : m_sorting;
    }

    // Local units per art pixel: 1 under a canvas, 1/100 in the world. It searches the ancestors; while drawing, ask
    // the list instead.
    float UnitsPerPixel() const;

    // Adds quads in the node's local space. The list applies the inherited alpha and clip; the drawable applies its
    // own colour. Not called while the alpha is 0, nor in a run that is not drawn, so it must not affect the game.
    virtual void Draw(DrawList& list) const = 0;
    // Adds the textures that it draws from, whether it is shown now or not. The pages of an atlas that no drawable
    // names are let go at a change of scene.
    virtual void ListTextures(std::vector<const Texture*>& /*textures*/) const {}
    // Adds the masks whose negatives it draws with, whether it is shown now or not, so that they are cut with the
    // scene and not in the frame that first needs them.
    virtual void ListMasks(std::vector<const SpriteRecord*>& /*masks*/) const {}

private:
    Color m_color = Color::Hex(0xFFFFFF);
    Sorting m_sorting;
    bool m_keepsOwnSorting = false;
};

} // namespace Engine
