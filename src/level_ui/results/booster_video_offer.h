// The button that offers a free booster for a video, in the popups that come before and after a level.
#pragma once

#include "core/base_behaviour.h"

#include <string>
#include <string_view>

struct BoosterField;

class BoosterVideoOffer : public BaseBehaviour {
public:
    static constexpr Vec2 kSize{472, 112};

    // The button is named "video". In `leadTerm`, such as "start_with_a", "%" stands for the words "free booster".
    static BoosterVideoOffer& Build(Node& parent, std::string leadTerm, Vec2 at);

    // What a video of that placement earns in the selected level, drawn afresh from the boosters that are configured;
    // null when there is none, or the game does not know it.
    static const BoosterField* DrawBooster(std::string_view placement);

    // Without a booster it shows a wrapped gift.
    void Show(const BoosterField* booster = nullptr);
    void Hide();

    Signal<> onClick;

private:
    std::string m_leadTerm;
    Ref<Text> m_label;
    Ref<Image> m_icon;
};
