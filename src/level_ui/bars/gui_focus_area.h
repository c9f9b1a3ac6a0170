// The two tree trunks that frame the board on a screen that is wider than it.
#pragma once

#include "core/base_behaviour.h"

class GUIFocusArea : public BaseBehaviour {
public:
    static GUIFocusArea& Build(Node& parent);

    // The width of the margin on either side.
    void Configure(float focusOffsetX);

    Ref<Node> rightStrokeTrans;
    Ref<Node> leftStrokeTrans;
};
