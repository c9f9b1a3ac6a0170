/*
 * Builds the bubble hidden, with an empty text that Configure fills and places; Configure does not
 * show it.
 */
#include "tutorial/gui_mini_tutorial_popup.h"

#include "core/localization_key_consts.h"
#include "platform/localization.h"
#include "ui/kit/kit.h"

GUIMiniTutorialPopup& GUIMiniTutorialPopup::Build(Node& parent) {
    Node& node = Kit::Group(parent, "Mini Tutorial", {}, {600, 150}).SetActive(false);
    auto& bubble = node.Add<GUIMiniTutorialPopup>();
    Kit::Picture(node, "tutorial/speech_bubble", {48, 0});
    Kit::RewardSlot(node, "ui/target_flumo", {-276, -10}, 128);
    bubble.messageText = Kit::Body(node, "", {62, 2}, {456, 126}, 33);
    return bubble;
}

void GUIMiniTutorialPopup::Configure(Vec2 pos, const std::string& message) {
    // The font comes from the translations too, so it is looked up with each message to suit the
    // current language.
    messageText->SetFont(Platform::Translate(LocalizationKeyConsts::NORMAL_FONT)).SetText(message);
    GetNode().SetAnchoredPosition(pos);
}
