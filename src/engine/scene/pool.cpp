#include "engine/scene/pool.h"

#include "engine/core/time.h"
#include "engine/scene/templates.h"

namespace Engine {

namespace {
// A returned node goes only when it has rested this long and this many newer ones rest beside it. The count keeps it
// readable while the game waits for the player, the time through a burst of returns.
constexpr double kRestSeconds = 20;
constexpr std::size_t kShelfSize = 600;
} // namespace

Node& Pool::Spawn(const std::string& path, Vec2 position, Ref<Node> parent) {
    const BuildScope listedBeforeAwake;
    return *m_spawned.emplace_back(Templates::Instantiate(path, position, parent));
}

void Pool::Despawn(Ref<Node> node) {
    if (!node || std::erase(m_spawned, node) == 0)
        return;
    if (!m_shelf)
        m_shelf = GetNode().AddChild("Returned").SetActive(false);
    node->SetActive(false).SetParent(m_shelf);
    m_resting.push_back({node, Time::Now()});
}

void Pool::Despawn(Ref<Node> node, float afterSeconds) {
    m_due.push_back({node, Time::Now() + afterSeconds});
}

void Pool::DespawnAll() {
    for (const Ref<Node>& node : Spawned())
        Despawn(node);
}

bool Pool::IsSpawned(Ref<Node> node) const {
    return node && std::ranges::find(m_spawned, node) != m_spawned.end();
}

std::vector<Ref<Node>> Pool::Spawned() const {
    std::vector<Ref<Node>> alive = m_spawned;
    std::erase(alive, nullptr);
    return alive;
}

void Pool::Update() {
    const double now = Time::Now();
    for (const Timed& due : std::exchange(m_due, {})) {
        if (due.time <= now)
            Despawn(due.node);
        else
            m_due.push_back(due);
    }
    while (m_resting.size() > kShelfSize && now - m_resting.front().time > kRestSeconds) {
        if (const Ref<Node> node = m_resting.front().node)
            node->Destroy();
        m_resting.pop_front();
    }
}

} // namespace Engine
