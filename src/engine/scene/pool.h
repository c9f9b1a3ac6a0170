// Hands out short-lived objects by template path and takes them back.
#pragma once

#include "engine/scene/node.h"

#include <deque>
#include <string>
#include <vector>

namespace Engine {

// What is handed out is always in its template's state, because it is built anew: a builder costs microseconds, and
// no forgotten field can leak from one use into the next. What comes back rests under the pool's node, inactive but
// readable, for longer than any turn or animation can hold on to it, and then gives up its place.
class Pool : public Component {
public:
    // Without a parent the node stands at the top of the scene. `position` is in the world.
    Node& Spawn(const std::string& path, Vec2 position = {}, Ref<Node> parent = {});
    // A node that is not from this pool, or is back already, is left alone.
    void Despawn(Ref<Node> node);
    void Despawn(Ref<Node> node, float afterSeconds);
    void DespawnAll();

    bool IsSpawned(Ref<Node> node) const;
    // What is out, oldest first.
    std::vector<Ref<Node>> Spawned() const;

private:
    struct Timed {
        Ref<Node> node;
        double time = 0;
    };

    void Update() override;

    Ref<Node> m_shelf;
    std::vector<Ref<Node>> m_spawned;
    std::vector<Timed> m_due;
    std::deque<Timed> m_resting;
};

} // namespace Engine
