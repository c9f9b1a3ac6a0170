// The tutorial popup: a looping demonstration and a sentence about it.
#pragma once

#include "ui/screens/gui_base_popup.h"

#include <string>

class GUITutorial : public GUIBasePopup {
public:
    static constexpr const char* kName = "Tutorial Popup";

    static GUITutorial& Build(Node& parent);
    // A framed window for a demonstration, 492 by 420 at scale 1.
    static Skeleton& BuildStage(Node& parent, Vec2 at, float scale);

    // `animationData` names a skeleton, and may be empty. `backgroundTransparent` is the alpha of the popup's shadow.
    void Configure(const std::string& animationData, const std::string& animationName, const std::string& title,
                   Action onAnimationOutEnd, float backgroundTransparent);
    // The pause button, under the popup's shadow, is faded from the popup's coming until it has gone.
    void OnAnimationIn() override;
    void OnAnimationOutEnd() override;
    void Close() { HidePopup(); }

    Ref<Text> titleText;
    Ref<Image> shadowImage;
    Ref<Skeleton> skeletonAnimation;

private:
    Action m_onAnimationOutEnd;
    bool m_coversPause = false;
};
