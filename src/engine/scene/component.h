// A piece of behaviour or appearance on a node, driven by the World through its hooks.
#pragma once

#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace Engine {

class Node;

class Component : public Object {
public:
    // Not yet set in the constructor: begin in Awake.
    Node& GetNode() const { return *m_node; }
    std::string DebugName() const override;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the first step now. The routine ends when this component is destroyed or its node deactivated; on an
    // inactive node nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++m_routineEpoch; }

    // Removes just this component, at the end of the frame.
    void DestroyComponent();

    // Once, when its template or scene is fully built and wired, whether the node is active or not.
    virtual void Awake() {}
    // After Awake, each time the component becomes, or stops being, active and enabled.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before its first Update. It waits for the component to be active and enabled.
    virtual void Start() {}
    virtual void Update() {}
    // Beside the tweens, after the routines: for skeletons and particles.
    virtual void OnAnimate() {}
    virtual void LateUpdate() {}
    virtual void OnFocus(bool /*hasFocus*/) {}
    // Everything that is destroyed along with it can still be read.
    virtual void OnDestroy() {}
    // The node's world pose or size has changed since it was last read. Only take note here.
    virtual void OnMoved() {}

private:
    friend class Node;
    friend class World;
    friend struct Detail::Fiber;

    // The per-frame hooks that the concrete class overrides; the World visits no others.
    struct Hooks {
        bool update = false;
        bool animate = false;
        bool lateUpdate = false;
        bool moved = false;
    };

    // Calls OnEnable or OnDisable if that is due.
    void RefreshLiveness();

    Node* m_node = nullptr;
    std::uint32_t m_routineEpoch = 0;
    Hooks m_hooks;
    Hooks m_listed;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_live = false;
    bool m_started = false;
    bool m_retired = false;
};

} // namespace Engine
