// One to three prizes, as a cluster that fills the node's rectangle.
#pragma once

#include "core/base_behaviour.h"

#include <vector>

class GUI3BoostersGroup : public Engine::Component {
public:
    static GUI3BoostersGroup& Build(Node& parent, Vec2 at, Vec2 size);

    void Configure(const std::vector<Sprite>& boosterImages);
    void RemoveChilds();
};
