/*
 * Runs the frame loop and the life cycle of components. A new component passes through m_toAwake,
 * then m_toStart, and sits in the phase lists for as long as it is live. Destroying only puts
 * things on the doomed lists; RunDestruction retires and frees them at the end of the frame, so
 * hooks can hold plain references until then. Most hooks run inside Guard, and hooks may add to
 * the lists that are being worked through.
 */
#include "engine/scene/world.h"

#include "engine/core/dispatcher.h"
#include "engine/core/guard.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {
World* current = nullptr;
}

World::World(const Options& options) : m_options(options), m_root(std::make_unique<Node>(Node::Key{}, "", nullptr)) {
    if (current)
        throw std::logic_error("there is a World already");
    // A second World throws before this line and never reaches its destructor, so the first one
    // stays current.
    current = this;
    Random::Generator() = RandomGenerator{options.seed};
}

World::~World() {
    // The nodes go first, while the run state, the dispatcher and Current still work for their
    // OnDestroy hooks.
    DestroyTopLevel(true);
    ResetRunState();
    Dispatcher::Clear();
    current = nullptr;
}

World& World::Current() {
    if (!current)
        throw std::logic_error("there is no World");
    return *current;
}

void World::Step(float realSeconds, const std::function<void()>& draw) {
    Time::Advance(realSeconds);
    Input::BeginFrame();
    onInput();
    Dispatcher::RunPosted();
    // Starts come after input and posted calls, so a live component made by those has started
    // before this frame's Update.
    RunStarts();
    m_update.Run();
    Scheduler::ResumeDue();
    Tween::StepAll();
    m_animate.Run();
    m_lateUpdate.Run();
    onLayout();
    if (draw)
        Guard("drawing", draw);
    Scheduler::ResumeEndOfFrame();
    RunDestruction();
    if (Scenes::IsLoadPending())
        ChangeScene();
}

void World::SetFocus(bool hasFocus) {
    // The exchange yields the old value, so being told the same focus twice raises nothing.
    if (std::exchange(m_hasFocus, hasFocus) == hasFocus)
        return;
    for (const Ref<Component>& component : m_root->GetAllInChildren<Component>())
        if (component->m_live)
            Guard("OnFocus", component, [&] { component->OnFocus(hasFocus); });
    onFocus(hasFocus);
}

void World::Register(Component& component) {
    m_toAwake.emplace_back(component);
    // While m_buildDepth is above 0 the component only waits in the list, so that a builder can
    // finish setting it up before Awake.
    if (m_buildDepth == 0)
        RunAwakes();
}

void World::RunAwakes() {
    // The list is taken out first: an Awake may add components, and those must not grow the list
    // being walked.
    for (const Ref<Component>& component : std::exchange(m_toAwake, {})) {
        Guard("Awake", component, [&] { component->Awake(); });
        component->m_awake = true;
        component->RefreshLiveness();
    }
}

void World::Enlist(Component& component) {
    if (!component.m_started)
        m_toStart.emplace_back(component);
    for (Phase* phase : {&m_update, &m_animate, &m_lateUpdate})
        phase->Enlist(component);
}

void World::RunStarts() {
    // A Start may bring in more components. They land in the emptied list and are started by the
    // next round, still before Update. One that is not live is dropped unstarted and needs another
    // Enlist.
    while (!m_toStart.empty())
        for (const Ref<Component>& component : std::exchange(m_toStart, {}))
            if (component && component->m_live && !std::exchange(component->m_started, true))
                Guard("Start", component, [&] { component->Start(); });
}

void World::Phase::Enlist(Component& component) {
    // The m_listed flag keeps a component that goes off and on again within a frame from being
    // listed, and run, twice.
    if (component.m_hooks.*flag && !std::exchange(component.m_listed.*flag, true))
        components.emplace_back(component);
}

void World::Phase::Run() {
    std::erase_if(components, [this](const Ref<Component>& entry) {
        Component* component = entry.Get();
        // The assignment is meant: a component that is no longer live leaves the list and has its
        // flag cleared, so that Enlist can add it again.
        return !component || !(component->m_listed.*flag = component->m_live);
    });
    // Nothing is freed before the frame's end, but the list may grow.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        // This refers to the component and not to its list entry, because a hook that enlists
        // others may move the entries. With the count fixed beforehand, those others wait for the
        // next run.
        Component& component = *components[i];
        // Checked anew for each one, since an earlier hook may have switched it off. One made
        // during Update is already listed for LateUpdate but has not started, so it is passed
        // over.
        if (component.m_live && component.m_started)
            Guard(name, component, [&] { (component.*hook)(); });
    }
}

void World::Retire(Component& component) {
    // A component can be reached more than once, by itself and through a doomed node or that
    // node's parent, but OnDestroy must run once.
    if (std::exchange(component.m_retired, true))
        return;
    component.StopAllRoutines();
    component.RefreshLiveness();
    Guard("OnDestroy", component, [&] { component.OnDestroy(); });
}

void World::RunDestruction() {
    // Every hook runs before anything is freed; a hook may doom more.
    std::vector<Ref<Node>> nodes;
    ComponentList components;
    // What a destructor doomed last time may have been freed along with it.
    std::erase(m_doomedNodes, nullptr);
    std::erase(m_doomedComponents, nullptr);
    while (!m_doomedNodes.empty() || !m_doomedComponents.empty()) {
        // Both lists are emptied by exchange, so whatever a hook dooms is collected for the next
        // round of the loop.
        for (const Ref<Component>& component : std::exchange(m_doomedComponents, {})) {
            components.push_back(component);
            Retire(*component);
        }
        for (const Ref<Node>& node : std::exchange(m_doomedNodes, {})) {
            nodes.push_back(node);
            for (const Ref<Component>& component : node->GetAllInChildren<Component>(true))
                Retire(*component);
        }
    }
    Scheduler::Sweep();
    for (const Ref<Component>& component : components)
        if (const Component* doomed = component.Get())
            std::erase_if(doomed->m_node->m_components, [&](const auto& owned) { return owned.get() == doomed; });
    // A doomed child may have gone with its doomed parent already, which leaves its Ref null.
    for (const Ref<Node>& node : nodes)
        if (node)
            node->Detach();
}

void World::DestroyTopLevel(bool alsoPersistent) {
    // Persistent nodes outlive a scene change but not the World. They do not keep the loop below
    // going, as it asks the same question.
    const auto goes = [&](const auto& node) { return alsoPersistent || !node->m_persistent; };
    // An OnDestroy may make new nodes.
    do {
        for (const auto& node : m_root->m_children)
            if (goes(node))
                node->Destroy();
        RunDestruction();
    } while (std::ranges::any_of(m_root->m_children, goes));
}

void World::ChangeScene() {
    DestroyTopLevel(false);
    // A scene left while slowed or paused must not hand its time scale to the next.
    Time::SetScale(1);
    Guard("building a scene", Scenes::BuildPending);
}

Vec2 Screen::Size() {
    return World::Current().GetOptions().screenSize;
}

Rect Screen::SafeArea() {
    const World::Options& options = World::Current().GetOptions();
    // On a 720 by 1280 screen with insets of 80 at the top and 40 at the bottom, the two pairs are
    // (0, 40) and (720, 1200).
    return {{0, options.safeInsetBottom}, options.screenSize - Vec2{0, options.safeInsetTop}};
}

} // namespace Engine
