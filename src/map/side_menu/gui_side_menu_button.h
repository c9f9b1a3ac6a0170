// A tab of the side menu, with a mark for news on its page.
#pragma once

#include "core/base_behaviour.h"

class GUISideMenuButton : public BaseBehaviour {
public:
    void ConfigureTexture(Sprite sprite);
    void ShowHideAlertIcon(bool canShow) { alertIcon->SetActive(canShow); }

    Ref<Image> buttonImage;
    Ref<Node> alertIcon;
};
