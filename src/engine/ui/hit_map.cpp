/*
 * Walks the node tree once on construction, records a target for each node that catches the
 * pointer, and answers queries from that snapshot. The targets end up sorted back to front, so
 * NodeAt searches from the end, and PointOf relies on NodeAt to tell whether a control can be
 * reached. A map does not follow later changes to the tree, so build a new one after nodes have
 * moved or been switched on or off.
 */
#include "engine/ui/hit_map.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

#include <typeinfo>
#include <unordered_map>

namespace Engine {

namespace {

// Where PointOf tries a control, in fractions of its rectangle.
constexpr float kTrialSpots[] = {0.5f, 0.3f, 0.7f, 0.05f, 0.95f};

Vec2 ScreenToWorld(Vec2 point) {
    const Rect view = Camera::MainView();
    // On a screen 800 wide, with a view 16 wide that starts at -8, pixel 200 lies a quarter of the
    // way in, at -8 + 4 = -4.
    return view.min + view.Size() * (point / Screen::Size());
}

Vec2 WorldToScreen(Vec2 point) {
    const Rect view = Camera::MainView();
    return (point - view.min) / view.Size() * Screen::Size();
}

// Most components are none of these, and a cast that fails is slow, so each class is asked once.
bool BearsOnHits(const Component& component) {
    // The answer depends on the component's class and not on the instance, so it can be kept for
    // every later map.
    static std::unordered_map<const std::type_info*, bool> answers;
    const auto [answer, isNew] = answers.try_emplace(&typeid(component));
    if (isNew)
        answer->second = dynamic_cast<const Image*>(&component) || dynamic_cast<const CanvasGroup*>(&component) ||
                         dynamic_cast<const DrawModifier*>(&component) ||
                         dynamic_cast<const PointerHandler*>(&component) ||
                         dynamic_cast<const DragHandler*>(&component);
    return answer->second;
}

} // namespace

HitMap::HitMap() {
    Visit(Node::Root(), {}, 0);
    // A greater depth lies further back. Equal targets must keep the order of the visit, in which
    // a parent precedes its children and a later sibling comes out on top, hence the stable sort.
    std::stable_sort(m_targets.begin(), m_targets.end(), [](const Target& a, const Target& b) {
        return a.sorting != b.sorting ? a.sorting < b.sorting : a.depth > b.depth;
    });
}

Ref<Node> HitMap::NodeAt(Vec2 screenPoint) const {
    const Vec2 point = ScreenToWorld(screenPoint);
    for (auto target = m_targets.rbegin(); target != m_targets.rend(); ++target)
        if (target->localRect.Contains(target->worldToLocal.Apply(point)) &&
            (!target->clip || target->clip->Contains(point)))
            return target->node;
    return {};
}

std::optional<Vec2> HitMap::PointOf(const Selectable& control) const {
    const Node& node = control.GetNode();
    const Rect rect = node.LocalRect();
    const Rect screen{{}, Screen::Size()};
    for (const float y : kTrialSpots)
        for (const float x : kTrialSpots) {
            // The centre is tried first and the other 24 spots after it, so a control whose middle
            // is covered can still be found near an edge.
            Vec2 point = WorldToScreen(node.ToWorld(rect.min + rect.Size() * Vec2{x, y}));
            if (screen.Contains(point) && HandlerOf<PointerHandler>(NodeAt(point)).Get() == &control)
                return point;
        }
    return std::nullopt;
}

// The state is passed by value, so what a node's modifiers change reaches its subtree but not its
// siblings.
void HitMap::Visit(Node& node, DrawState state, float depth) {
    if (!node.IsActive())
        return;
    // Once a modifier further up has set a sorting, depths no longer add up. The depth of the node
    // that sets it still counts, since its modifiers run only below.
    if (!state.sorting)
        depth += node.Depth();

    const Image* image = nullptr;
    const Button* button = nullptr;
    bool handlesPointer = false;
    for (const auto& owned : node.Components()) {
        const Component* component = owned.get();
        if (!BearsOnHits(*component))
            continue;
        // Noted before the enabled check on purpose: a node with a disabled image catches nothing,
        // even if it also has a pointer handler.
        if (const auto* asImage = dynamic_cast<const Image*>(component))
            image = asImage;
        if (!component->IsEnabled())
            continue;
        // Leaves out the node and everything below it, whatever its other components are.
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component); group && !group->BlocksRaycasts())
            return;
        if (const auto* modifier = dynamic_cast<const DrawModifier*>(component))
            modifier->Modify(state);
        if (const auto* asButton = dynamic_cast<const Button*>(component))
            button = asButton;
        handlesPointer |= dynamic_cast<const PointerHandler*>(component) || dynamic_cast<const DragHandler*>(component);
    }

    if (image ? image->IsEnabled() && image->RaycastTarget() : handlesPointer) {
        const Affine& toWorld = node.LocalToWorld();
        // The axes are parallel or zero, as when a node is scaled to 0 on one side, and such a
        // transform has no inverse. The children are visited all the same.
        const bool collapsed = toWorld.xAxis.x * toWorld.yAxis.y == toWorld.xAxis.y * toWorld.yAxis.x;
        if (!collapsed)
            m_targets.push_back({node, button ? button->TouchRect() : node.LocalRect(), toWorld.Inverse(), state.clip,
                                 image ? image->SortingIn(state) : state.sorting.value_or(Sorting{}), depth});
    }
    for (int i = 0; i < node.ChildCount(); ++i)
        Visit(node.Child(i), state, depth);
}

} // namespace Engine
