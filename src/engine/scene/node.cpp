/*
 * Keeps the tree of nodes and derives each node's active state, pose and rectangle from its
 * parent's. Pose setters change local fields and mark the branch dirty; the matrix and size are
 * worked out again when next read. Active flags spread down at once instead, and components get
 * their hooks after the whole branch has changed. Destroying only queues a node with the World,
 * and a BuildScope holds back the Awake of new components.
 */
#include "engine/scene/node.h"

#include "engine/scene/world.h"

#include <stdexcept>

namespace Engine {

namespace {

float DivideOr(float value, float divisor, float fallback) {
    constexpr float kTiny = 1e-9f;
    return std::abs(divisor) > kTiny ? value / divisor : fallback;
}

} // namespace

// A new node is active in itself, so its state is simply its parent's. The root has no parent and
// starts active.
Node::Node(Key, std::string name, Node* parent)
    : m_name(std::move(name)), m_parent(parent), m_active(!parent || parent->m_active) {}

Node& Node::Root() {
    return *World::Current().m_root;
}

Node& Node::Create(std::string name) {
    return Root().AddChild(std::move(name));
}

Node& Node::AddChild(std::string name) {
    return *m_children.emplace_back(std::make_unique<Node>(Key{}, std::move(name), this));
}

void Node::Destroy() {
    // The flag keeps a second call from queueing the node twice.
    if (!std::exchange(m_destroyed, true))
        World::Current().m_doomedNodes.emplace_back(this);
}

void Node::DestroyChildren() {
    for (const auto& child : m_children)
        child->Destroy();
}

Node& Node::KeepAcrossScenes() {
    m_persistent = true;
    return *this;
}

void Node::Attach(std::unique_ptr<Component> component, Component::Hooks hooks) {
    component->m_node = this;
    component->m_hooks = hooks;
    World::Current().Register(*m_components.emplace_back(std::move(component)));
}

// Names and searches

Node& Node::SetName(std::string name) {
    m_name = std::move(name);
    return *this;
}

Node& Node::SetTag(std::string tag) {
    m_tag = std::move(tag);
    return *this;
}

Node& Node::SetLayer(std::string layer) {
    m_layer = std::move(layer);
    return *this;
}

std::string Node::DebugName() const {
    // Parent() is empty for a top-level node, so the root adds nothing to the path.
    return Parent() ? m_parent->DebugName() + '/' + m_name : m_name;
}

// The starting node is visited even when inactive. A false answer ends the whole walk, not just
// this branch. The visitor must not add or remove children on the way, as the lists are being
// iterated.
bool Node::Visit(bool includeInactive, const std::function<bool(const Node&)>& visitor) const {
    if (!visitor(*this))
        return false;
    return std::ranges::all_of(m_children, [&](const auto& child) {
        return (!includeInactive && !child->m_activeSelf) || child->Visit(includeInactive, visitor);
    });
}

namespace {

// Tests a child before its descendants, and those before its next sibling. An inactive child hides
// its whole branch.
Ref<Node> FindActive(const Node& parent, const std::string& (Node::*property)() const, std::string_view value) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& child = parent.Child(i);
        if (!child.IsActiveSelf())
            continue;
        if (const Ref<Node> found = (child.*property)() == value ? child : FindActive(child, property, value))
            return found;
    }
    return {};
}

} // namespace

Ref<Node> Node::FindByName(std::string_view name) {
    return FindActive(Root(), &Node::Name, name);
}

Ref<Node> Node::FindByTag(std::string_view tag) {
    return FindActive(Root(), &Node::Tag, tag);
}

Ref<Node> Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // For "Panel/Title" this matches "Panel" and passes "Title" on. The first child with the name
    // decides; later namesakes are not searched.
    for (const auto& child : m_children)
        if (child->m_name == path.substr(0, slash))
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    return {};
}

// Active flags

Node& Node::SetActive(bool active) {
    m_activeSelf = active;
    RefreshActive();
    return *this;
}

void Node::RefreshActive() {
    // The whole branch changes before any hook runs, as a hook may change the tree again.
    std::vector<Ref<Component>> affected;
    SpreadActive(affected);
    // Liveness is read afresh here, so a component whose branch an earlier hook has switched back
    // sees no change and gets no hook.
    for (const Ref<Component>& component : affected)
        component->RefreshLiveness();
}

void Node::SpreadActive(std::vector<Ref<Component>>& affected) {
    const bool active = m_activeSelf && m_parent->m_active;
    // The children depend on this result, so if it is unchanged, nothing below changes either.
    if (active == m_active)
        return;
    m_active = active;
    for (const auto& component : m_components) {
        // Ends the routines before OnDisable runs. The epoch has moved on, so activating the node
        // again does not revive them.
        if (!active)
            component->StopAllRoutines();
        affected.emplace_back(component.get());
    }
    for (const auto& child : m_children)
        child->SpreadActive(affected);
}

// The tree

Ref<Node> Node::Parent() const {
    return m_parent && m_parent->m_parent ? m_parent : nullptr;
}

// A node counts as inside itself, which lets SetParent refuse that case too.
bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    for (const auto& child : m_children)
        children.emplace_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    // Ownership moves out first, or erasing the slot would destroy the node. m_parent still names
    // the old parent, and the caller must put the node back into a list.
    std::unique_ptr<Node> self = std::move(*place);
    m_parent->m_children.erase(place);
    return self;
}

Node& Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = m_parent->m_children;
    // The index counts places after the node is taken out. With A, B, C, moving A to 2 gives B, C,
    // A; 3 is clamped to 2, as two siblings remain.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->ChildCount()), std::move(self));
    return *this;
}

Node& Node::SetParent(Ref<Node> parent, Keep keep) {
    Node& newParent = parent ? *parent : Root();
    if (&newParent == m_parent)
        return *this;
    if (newParent.IsInside(*this))
        throw std::logic_error(DebugName() + " cannot become a child of itself");

    // Read before the move, since afterwards these would be worked out from the new parent.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    newParent.m_children.push_back(Detach());
    m_parent = &newParent;
    Invalidate();
    if (keep == Keep::WorldPose) {
        const Vec2 parentScale = newParent.WorldScale();
        SetPosition(position).SetRotation(rotation);
        // A world scale of 2 under a parent scale of 4 becomes 0.5. Where the parent's scale is
        // almost zero, the old local scale stays.
        SetLocalScale({DivideOr(scale.x, parentScale.x, m_scale.x), DivideOr(scale.y, parentScale.y, m_scale.y)});
    }
    // The new parent may differ in its active state.
    RefreshActive();
    return *this;
}

// Pose and rectangle

template <class T>
Node& Node::SetPose(T& field, T value) {
    // Setting an equal value leaves the branch clean and calls no OnMoved.
    if (field != value) {
        field = value;
        Invalidate();
    }
    return *this;
}

void Node::Invalidate() {
    // Everything below a dirty node is dirty already, so the walk can stop. OnMoved thus comes
    // once until the pose or size is read again.
    if (std::exchange(m_dirty, true))
        return;
    for (const auto& component : m_components)
        if (component->m_hooks.moved)
            component->OnMoved();
    for (const auto& child : m_children)
        child->Invalidate();
}

void Node::Refresh() const {
    const Affine local = Affine::From(LocalPosition(), m_rotation, m_scale);
    // Reading the parent refreshes it first, so no node becomes clean under a dirty parent.
    m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
    m_size = AnchorSpan() + m_sizeDelta;
    m_dirty = false;
}

Vec2 Node::AnchorPoint() const {
    if (!m_parent)
        return {};
    // Measured from the parent's pivot. In a parent 200 wide with pivot 0.5, both anchors at 1
    // give 200 * (1 - 0.5) = 100.
    return m_parent->Size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot - m_parent->m_pivot);
}

Vec2 Node::AnchorSpan() const {
    return m_parent ? m_parent->Size() * (m_anchorMax - m_anchorMin) : Vec2{};
}

Vec2 Node::Size() const {
    if (m_dirty)
        Refresh();
    return m_size;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the origin: a width of 100 with pivot 0.25 spans -25 to 75.
    return {-size * m_pivot, size * (Vec2{1, 1} - m_pivot)};
}

Node& Node::SetLocalRotation(float degrees) {
    return SetPose(m_rotation, degrees);
}
Node& Node::SetLocalScale(Vec2 scale) {
    return SetPose(m_scale, scale);
}
Node& Node::SetPivot(Vec2 pivot) {
    return SetPose(m_pivot, pivot);
}
Node& Node::SetAnchoredPosition(Vec2 position) {
    return SetPose(m_anchoredPosition, position);
}
Node& Node::SetSizeDelta(Vec2 delta) {
    return SetPose(m_sizeDelta, delta);
}
Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    return SetPose(m_anchorMin, min).SetPose(m_anchorMax, max);
}

Node& Node::SetDepth(float depth) {
    m_depth = depth;
    return *this;
}

Node& Node::Stretch(float left, float top, float right, float bottom) {
    SetAnchors({0, 0}, {1, 1}).SetSizeDelta({-left - right, -top - bottom});
    // In a parent 200 wide, margins of 10 and 30 give a width of 160 and, with pivot 0.5, an
    // offset of -10. Set the pivot beforehand, as the offset depends on it.
    return SetAnchoredPosition({Lerp(left, -right, m_pivot.x), Lerp(bottom, -top, m_pivot.y)});
}

Node& Node::SetPosition(Vec2 position) {
    return SetLocalPosition(m_parent->ToLocal(position));
}

float Node::Rotation() const {
    // A plain sum of local angles, so it is not wrapped to one turn.
    return m_parent ? m_parent->Rotation() + m_rotation : 0;
}

Node& Node::SetRotation(float degrees) {
    return SetLocalRotation(degrees - m_parent->Rotation());
}

Vec2 Node::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

BuildScope::BuildScope() {
    ++World::Current().m_buildDepth;
}

BuildScope::~BuildScope() {
    // Closing an inner scope takes the depth from 2 to 1 and runs nothing. The depth is already 0
    // while the Awakes run, so a scope opened in one of them calls RunAwakes at its own end.
    if (--World::Current().m_buildDepth == 0)
        World::Current().RunAwakes();
}

} // namespace Engine
