// The slim strip along the bottom edge, which shows one tip after another.
#pragma once

#include "core/base_behaviour.h"

class BannerAd : public BaseBehaviour {
public:
    // It starts hidden.
    static BannerAd& Build(Node& parent);

    void OnEnable() override;

private:
    Routine DoShowTips();

    Ref<Image> m_icon;
    Ref<Text> m_text;
};
