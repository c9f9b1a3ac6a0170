// The banner that announces bought moves.
#pragma once

#include "core/base_behaviour.h"

class GUIBonusBubbles : public BaseBehaviour {
public:
    static void Build(Node& root);

    void Configure(int bubbleAmount, Action onComplete);

    Ref<Text> message;
};
