/*
 * Searches for the largest scale, over the possible column counts, at which a group of icons
 * overlaps none of the given rectangles. Measure stores an outline for each column count and
 * BestShape searches those, so Measure must run again when the shown icons change. It leaves the
 * group at full size in the last columns it tried, so TakeShape should follow.
 */
#include "map/hud/clear_of_the_player.h"

#include "engine/render/camera.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kScaleStep = 0.01f;
constexpr float kLeastButtonHeight = 88;

} // namespace

// Icons 110 high may shrink to 88 / 110 = 0.8 of their size.
ClearOfThePlayer::ClearOfThePlayer(float iconHeight) : m_smallestScale(kLeastButtonHeight / iconHeight) {}

int ClearOfThePlayer::ShownIcons() const {
    const std::vector<Ref<Node>> children = GetNode().Children();
    return static_cast<int>(std::ranges::count_if(children, [](const Ref<Node>& child) { return child->IsActive(); }));
}

void ClearOfThePlayer::LayOut(int columns) {
    if (const Ref<Engine::GridLayout> grid = GetNode().Get<Engine::GridLayout>()) {
        grid->SetColumns(columns);
        // Measure reads the group's rectangle straight after this, so the new layout cannot wait.
        Engine::LayoutGroup::RebuildNow(GetNode());
    }
}

void ClearOfThePlayer::Measure() {
    Node& group = GetNode();
    const Ref<Engine::GridLayout> grid = group.Get<Engine::GridLayout>();
    // Taken on the first call alone, because later the group may already be shrunk or folded by
    // TakeShape.
    if (!std::exchange(m_knowsBuiltShape, true)) {
        m_fullScale = group.LocalScale().x;
        m_builtColumns = grid ? grid->Columns() : 1;
    }
    m_outlines.clear();
    const int icons = ShownIcons();
    if (icons == 0)
        return;
    const Vec2 middle = Camera::MainView().Center();
    // ClearScale shrinks the outlines from full size, so they have to be measured at it.
    group.SetLocalScale(m_fullScale);
    const auto measure = [&](int columns) {
        LayOut(columns);
        const Rect rect = group.WorldRect();
        m_outlines.push_back({columns, {rect.min - middle, rect.max - middle}, group.Position() - middle});
    };
    measure(m_builtColumns);
    for (int columns = 1; grid && columns <= icons; ++columns)
        if (columns != m_builtColumns)
            measure(columns);
}

std::optional<ClearOfThePlayer::Shape> ClearOfThePlayer::BestShape(const std::vector<Rect>& clear) const {
    if (m_outlines.empty())
        return Shape{.columns = m_builtColumns, .scale = m_fullScale};
    std::optional<Shape> best;
    // A later outline must be strictly better, so on a tie the built columns win, being measured
    // first.
    for (const Outline& outline : m_outlines)
        if (const std::optional<float> scale = ClearScale(outline, clear); scale && (!best || *scale > best->scale))
            best = Shape{.columns = outline.columns, .scale = *scale};
    return best;
}

std::optional<float> ClearOfThePlayer::ClearScale(const Outline& outline, const std::vector<Rect>& clear) const {
    // From 1 down to 0.8 makes 20 steps, so 21 scales are tried. Rounding keeps a quotient such as
    // 19.99 from losing the last one, and the max lets the full scale be tried in any case.
    const int steps = std::max(static_cast<int>(std::lround((m_fullScale - m_smallestScale) / kScaleStep)), 0);
    for (int step = 0; step <= steps; ++step) {
        const float scale = m_fullScale - static_cast<float>(step) * kScaleStep;
        const float shrink = scale / m_fullScale;
        const Vec2 pivot = outline.pivot;
        // Each corner moves towards the pivot, which stays put: at a shrink of 0.8, one that was 2
        // units away ends up 1.6 away.
        const Rect shrunk{pivot + (outline.rect.min - pivot) * shrink, pivot + (outline.rect.max - pivot) * shrink};
        if (std::ranges::none_of(clear, [&shrunk](const Rect& rect) { return rect.Overlaps(shrunk); }))
            return scale;
    }
    return std::nullopt;
}

void ClearOfThePlayer::TakeShape(const std::optional<Shape>& shape) {
    const Shape taken = shape.value_or(Shape{.columns = m_builtColumns, .scale = m_smallestScale});
    LayOut(taken.columns);
    GetNode().SetLocalScale(taken.scale);
}
