// Finds the colours that the cannon could pop right now, so that the ammo can favour them.
#pragma once

#include "core/base_behaviour.h"

#include <vector>

class AimDirectionHandler;

class EdgeColorBallDetector : public BaseBehaviour {
public:
    // The colours, each once, of the balls within reach that already touch another of their colour.
    std::vector<int> Scan() const;

    Ref<AimDirectionHandler> aimDirectionHandler;
};
