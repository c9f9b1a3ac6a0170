// A tick box whose tick pops in.
#pragma once

#include "core/base_behaviour.h"

class GUICheckbox : public BaseBehaviour {
public:
    static GUICheckbox& Build(Node& parent, Vec2 at, float size = 64);

    void Configure();
    void AnimateChecked();

    Ref<Skeleton> animation;
    std::string normalAnimation = "normal";
    std::string checkedAnimation = "checked";
};
