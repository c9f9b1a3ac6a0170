// A bare screen with a message. It ends neither of its animations: that is left to whoever animates it.
#pragma once

#include "engine/text/text.h"
#include "ui/screens/base_screen.h"

namespace ScreenMgr {

class Popup : public BaseScreen {
public:
    void OnShow() override {
        if (textMessage)
            textMessage->SetText(Message);
    }
    // The first child is the shadow and the second the panel.
    void OnAnimationIn() override { GetNode().Child(1).SetLocalScale(0); }
    void OnAnimationOut() override {}

    std::string Message;
    Ref<Text> textMessage;
};

} // namespace ScreenMgr
