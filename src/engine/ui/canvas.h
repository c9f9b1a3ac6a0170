// The root of a piece of interface: it fills the main camera's view and gives all below it one place in the draw order.
#pragma once

#include "engine/render/draw_state.h"

#include <optional>

namespace Engine {

// A canvas below another one is an ordinary rectangle that only overrides the place in the draw order.
class Canvas : public DrawModifier {
public:
    static constexpr Vec2 kReferenceSize{720, 1280};

    explicit Canvas(SortingLayer layer = SortingLayer::UI, int order = 0) : m_sorting{layer, order} {}

    SortingLayer GetSortingLayer() const { return m_sorting.layer; }
    void SetSortingLayer(SortingLayer layer) { m_sorting.layer = layer; }
    int SortingOrder() const { return m_sorting.order; }
    void SetSortingOrder(int order) { m_sorting.order = order; }

    // 0 keeps the reference width and 1 the reference height. Until this is set, the whole reference size fits.
    void SetMatchWidthOrHeight(float match);
    // Screen pixels per canvas unit.
    float ScaleFactor() const;

    // Happens twice a frame by itself; call it to read world positions right after moving the camera.
    void FitToCamera();

    void Modify(DrawState& state) const override;
    void Awake() override;

private:
    Sorting m_sorting;
    std::optional<float> m_match;
};

} // namespace Engine
