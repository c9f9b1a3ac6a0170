/*
 * Combines the enabled flag, the node's active state and the awake and retired flags into one live
 * state, and hands routine starts and removals on to the scheduler and the World.
 */
#include "engine/scene/component.h"

#include "engine/core/guard.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace Engine {

std::string Component::DebugName() const {
    return Object::DebugName() + (m_node ? " on " + m_node->DebugName() : "");
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    RefreshLiveness();
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_node && m_node->IsActive();
}

// A refused routine is destroyed without running a line, as it is created suspended.
RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_retired || !m_node->IsActive())
        return {};
    return Scheduler::Start(*this, std::move(routine));
}

void Component::DestroyComponent() {
    World::Current().m_doomedComponents.emplace_back(this);
}

void Component::RefreshLiveness() {
    const bool live = m_awake && !m_retired && IsActiveAndEnabled();
    if (live == m_live)
        return;
    // Stored before the hook runs, so a hook that calls SetEnabled compares against the new state.
    m_live = live;
    if (live) {
        World::Current().Enlist(*this);
        Guard("OnEnable", this, [this] { OnEnable(); });
    } else {
        Guard("OnDisable", this, [this] { OnDisable(); });
    }
}

} // namespace Engine
