// A small speech bubble in which Flumo explains something. Its owner shows and hides its node.
#pragma once

#include "core/base_behaviour.h"

#include <string>

class GUIMiniTutorialPopup : public BaseBehaviour {
public:
    // Hidden at first.
    static GUIMiniTutorialPopup& Build(Node& parent);

    void Configure(Vec2 pos, const std::string& message);

    Ref<Text> messageText;
};
