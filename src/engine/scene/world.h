// One run of the engine: it owns the tree of nodes and steps it a frame at a time.
#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Node;

// There is at most one at a time. When it ends, so does every RunState.
class World {
public:
    struct Options {
        Vec2 screenSize{720, 1280};
        // Pixels at the top and bottom edge that notches and gesture bars take.
        float safeInsetTop = 0;
        float safeInsetBottom = 0;
        std::uint64_t seed = 1;
    };

    World() : World(Options{}) {}
    explicit World(const Options& options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    const Options& GetOptions() const { return m_options; }

    // Input; dispatcher; starts; update; routines; tweens and animation; late update; `draw`; end-of-frame
    // routines; destruction; scene change.
    void Step(float realSeconds, const std::function<void()>& draw = {});

    bool HasFocus() const { return m_hasFocus; }
    // Tells every active component, then onFocus.
    void SetFocus(bool hasFocus);

    void Quit() { m_wantsQuit = true; }
    bool WantsQuit() const { return m_wantsQuit; }

    // First thing in a frame, once Input holds the frame's state: the UI takes its input here.
    Signal<> onInput;
    // After the late updates, whether the frame is drawn or not: canvases and layouts settle here.
    Signal<> onLayout;
    Signal<bool> onFocus;

private:
    friend class BuildScope;
    friend class Component;
    friend class Node;
    using ComponentList = std::vector<Ref<Component>>;

    // One per-frame hook and the live components that have it.
    struct Phase {
        const char* name;
        void (Component::*hook)();
        bool Component::Hooks::*flag;
        ComponentList components;

        void Enlist(Component& component);
        void Run();
    };

    void Register(Component& component);
    void Enlist(Component& component);
    void RunAwakes();
    void RunStarts();
    void RunDestruction();
    static void Retire(Component& component);
    void DestroyTopLevel(bool alsoPersistent);
    void ChangeScene();

    Options m_options;
    std::unique_ptr<Node> m_root;
    ComponentList m_toAwake;
    ComponentList m_toStart;
    Phase m_update{"Update", &Component::Update, &Component::Hooks::update};
    Phase m_animate{"OnAnimate", &Component::OnAnimate, &Component::Hooks::animate};
    Phase m_lateUpdate{"LateUpdate", &Component::LateUpdate, &Component::Hooks::lateUpdate};
    ComponentList m_doomedComponents;
    std::vector<Ref<Node>> m_doomedNodes;
    int m_buildDepth = 0;
    bool m_hasFocus = true;
    bool m_wantsQuit = false;
};

// The screen in pixels, fixed for the run. Its origin is the bottom left corner.
namespace Screen {
Vec2 Size();
inline float Width() {
    return Size().x;
}
inline float Height() {
    return Size().y;
}
Rect SafeArea();
} // namespace Screen

} // namespace Engine
