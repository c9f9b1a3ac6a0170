// What all popups have in common: the shadow, the sliding content, and the panel under its ribbon.
#pragma once

#include "engine/ui/button.h"
#include "ui/kit/labels.h"

namespace Kit {

struct PopupStyle {
    Caption title{};
    // Of the wood. The paper is 24 smaller on every side, and the ribbon covers the top 64.
    Vec2 size{592, 640};
    bool close = true;
    // Flumo peeks over the ribbon, which takes another 200 above the panel.
    bool flumo = false;
};

struct PopupFrame {
    // As large as the screen: the node that slides in and out.
    Node& content;
    // The panel's rectangle, between the paper and the ribbon. The popup's own pieces go here.
    Node& body;
    Text& title;
    // Empty unless the style asks for them.
    Ref<Button> close;
    Ref<Node> flumo;
};

// Gives the popup's own node a Shadow and returns its content, for a popup without a panel. The canvas group is on the
// content, so the shadow goes on blocking while the popup slides and its buttons are off.
Node& BarePopup(Node& root);
PopupFrame Popup(Node& root, const PopupStyle& style);

} // namespace Kit
