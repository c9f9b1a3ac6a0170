// The cover that hides the screen while a level is being opened.
#pragma once

#include "core/base_behaviour.h"

class TargetScreen : public BaseBehaviour {
public:
    // Hidden at first.
    static TargetScreen& Build(Node& parent);

    void Show() { container->SetActive(true); }
    void Hide() { container->SetActive(false); }
    bool IsShown() const { return container->IsActiveSelf(); }

    Ref<Node> container;
};
