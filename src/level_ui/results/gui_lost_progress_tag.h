// One tile of the list of what the player is about to lose: an icon, a name and an amount.
#pragma once

#include "core/base_behaviour.h"

#include <string_view>
#include <vector>

namespace Engine {
class Drawable;
}

class GUILostProgressTag : public BaseBehaviour {
public:
    static constexpr Vec2 kSize{116, 144};

    static GUILostProgressTag& Build(Node& parent, Vec2 at = {});

    void Configure(Sprite icon, std::string_view name, int amount, bool canShowAmount);
    Tween Fade(float fromAlpha, float toAlpha, float duration);

    Ref<Image> targetIconImage;
    Ref<Text> targetNameText;
    Ref<Text> targetAmountText;
    // All that fades.
    std::vector<Ref<Engine::Drawable>> childs;
};
