// A thing in the scene: a place in the tree, a pose, a rectangle for the UI, and the components that make it act.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Points of a parent's rectangle, for SetAnchor and SetPivot.
namespace Anchor {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace Anchor

enum class Keep { LocalPose, WorldPose };

// Setters return the node, so that a layout reads as one line per node.
class Node final : public Object {
public:
    // A node at the top of the current scene.
    static Node& Create(std::string name);
    Node& AddChild(std::string name);
    // Takes the node, its components and its children away at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return m_destroyed; }
    // Lets a top-level node survive scene loads.
    Node& KeepAcrossScenes();

    // These search the active nodes of the whole world.
    static Ref<Node> FindByName(std::string_view name);
    static Ref<Node> FindByTag(std::string_view tag);
    template <class T>
    static Ref<T> FindComponent() {
        return Root().GetInChildren<T>();
    }
    // The unnamed node above all top-level nodes, where walks of the tree begin.
    static Node& Root();

    const std::string& Name() const { return m_name; }
    Node& SetName(std::string name);
    const std::string& Tag() const { return m_tag; }
    Node& SetTag(std::string tag);
    // What physics queries filter by; not the sorting layer.
    const std::string& Layer() const { return m_layer; }
    Node& SetLayer(std::string layer);
    // The path from the top of the scene.
    std::string DebugName() const override;

    bool IsActiveSelf() const { return m_activeSelf; }
    // Active itself, under active parents.
    bool IsActive() const { return m_active; }
    Node& SetActive(bool active);

    // Empty for a top-level node.
    Ref<Node> Parent() const;
    // An empty parent is the top of the scene. The node becomes the last child.
    Node& SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
    bool IsInside(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node& Child(int index) const { return *m_children.at(index); }
    // A copy, so the tree may change while it is walked.
    std::vector<Ref<Node>> Children() const;
    // A child by name or by a path such as "Panel/Title", active or not.
    Ref<Node> Find(std::string_view path) const;
    void DestroyChildren();
    int SiblingIndex() const;
    Node& SetSiblingIndex(int index);
    Node& SetAsFirstSibling() { return SetSiblingIndex(0); }
    Node& SetAsLastSibling() { return SetSiblingIndex(m_parent->ChildCount()); }

    // The component's Awake runs when the enclosing template or scene is built (see BuildScope), or else at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), HooksOf<T>());
        return added;
    }
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : m_components)
            if (dynamic_cast<T*>(component.get()))
                return Ref<Component>(component.get()).template As<T>();
        return {};
    }
    template <class T>
    T& GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    // On this node or below it, depth first.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        Ref<T> found;
        Visit(includeInactive, [&](const Node& node) { return !(found = node.Get<T>()); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> all;
        Visit(includeInactive, [&](const Node& node) {
            for (const auto& component : node.m_components)
                if (const Ref<T> match = Ref<Component>(component.get()).template As<T>())
                    all.push_back(match);
            return true;
        });
        return all;
    }
    // On this node or above it.
    template <class T>
    Ref<T> GetInParent() const {
        const Ref<T> found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParent<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // The pose of the pivot, relative to the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + m_anchoredPosition; }
    Node& SetLocalPosition(Vec2 position) { return SetAnchoredPosition(position - AnchorPoint()); }
    float LocalRotation() const { return m_rotation; }
    Node& SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return m_scale; }
    Node& SetLocalScale(Vec2 scale);
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec2{scale, scale}); }
    // Breaks ties of sorting order: the greater depth lies farther back. It adds up from parent to child.
    float Depth() const { return m_depth; }
    Node& SetDepth(float depth);

    // The pose in the world.
    Vec2 Position() const { return LocalToWorld().origin; }
    Node& SetPosition(Vec2 position);
    float Rotation() const;
    Node& SetRotation(float degrees);
    Vec2 WorldScale() const;
    const Affine& LocalToWorld() const {
        if (m_dirty)
            Refresh();
        return m_localToWorld;
    }
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Apply(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Apply(worldPoint); }

    // The rectangle. Anchors are fractions of the parent's rectangle and the pivot a fraction of this one; all start
    // at the centre. With the default size of zero, anchored and local position are the same.
    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    Node& SetAnchors(Vec2 min, Vec2 max);
    Node& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
    Vec2 Pivot() const { return m_pivot; }
    Node& SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return m_anchoredPosition; }
    Node& SetAnchoredPosition(Vec2 position);
    // How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    Node& SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    Node& SetSize(Vec2 size) { return SetSizeDelta(size - AnchorSpan()); }
    // Fills the parent's rectangle, less the margins.
    Node& Stretch(float margin = 0) { return Stretch(margin, margin, margin, margin); }
    Node& Stretch(float left, float top, float right, float bottom);
    // Short forms for layouts.
    Node& At(float x, float y) { return SetAnchoredPosition({x, y}); }
    Node& At(Vec2 anchor, float x, float y) { return SetAnchor(anchor).At(x, y); }
    Node& Sized(float width, float height) { return SetSize({width, height}); }
    Rect LocalRect() const;
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

    // Nodes are made by Create and AddChild.
    class Key {
        friend class Node;
        friend class World;
        Key() = default;
    };
    Node(Key, std::string name, Node* parent);

private:
    friend class World;

    // A hook that is not accessible here was declared by a derived class, so it counts as overridden.
    template <class T>
    static constexpr Component::Hooks HooksOf() {
        using Inherited = void (Component::*)();
        // clang-format off
        return {!requires { { &T::Update } -> std::same_as<Inherited>; },
                !requires { { &T::OnAnimate } -> std::same_as<Inherited>; },
                !requires { { &T::LateUpdate } -> std::same_as<Inherited>; },
                !requires { { &T::OnMoved } -> std::same_as<Inherited>; }};
// clang-format on
} // namespace Engine

void Attach(std::unique_ptr<Component> component, Component::Hooks hooks);
// Depth first, until `visitor` answers false.
bool Visit(bool includeInactive, const std::function<bool(const Node&)>& visitor) const;
std::unique_ptr<Node> Detach();
void RefreshActive();
void SpreadActive(std::vector<Ref<Component>>& affected);
Vec2 AnchorPoint() const;
Vec2 AnchorSpan() const;
template <class T>
Node& SetPose(T& field, T value);
void Invalidate();
void Refresh() const;

std::string m_name;
std::string m_tag;
std::string m_layer;
Node* m_parent;
std::vector<std::unique_ptr<Component>> m_components;
std::vector<std::unique_ptr<Node>> m_children;

Vec2 m_anchoredPosition{};
Vec2 m_scale{1, 1};
Vec2 m_anchorMin = Anchor::kCenter;
Vec2 m_anchorMax = Anchor::kCenter;
Vec2 m_pivot = Anchor::kCenter;
Vec2 m_sizeDelta{};
float m_rotation = 0;
float m_depth = 0;

// A dirty node has only dirty children.
mutable Affine m_localToWorld;
mutable Vec2 m_size{};
mutable bool m_dirty = true;

bool m_activeSelf = true;
bool m_active = true;
bool m_persistent = false;
bool m_destroyed = false;
}
;

// Holds back the Awake of new components until the outermost scope ends. Templates and scenes are built inside one;
// open one yourself around a layout that is built while the game runs.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

} // namespace Engine
