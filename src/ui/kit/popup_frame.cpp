/*
 * Builds a popup from back to front: the shadow on the root, then inside the content the halo and
 * head, the panel, the leaves, the body, the ribbon and the close button. Later children cover
 * earlier ones, so this order is what tucks the head behind the panel.
 */
#include "ui/kit/popup_frame.h"

#include "engine/ui/canvas_group.h"
#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/pictures.h"
#include "ui/kit/widgets.h"

namespace Kit {

namespace {

// The panel's width at which the ribbon has its own size.
constexpr float kRibbonPanelWidth = 592;

Node& AddPeekingFlumo(Node& content, float panelTop) {
    Icon(content, "ui/halo", {0, panelTop - 80}, 680).SetAlpha(0.6f);
    return Picture(content, "ui/flumo_head", {0, panelTop + 114}).GetNode();
}

void AddLeaves(Node& content, Vec2 panelSize) {
    for (const float side : {-1.0f, 1.0f}) {
        // For a panel of 592 by 640 the leaves stand at -310 and 310, 262 below the centre; the
        // scale of -side mirrors the right one.
        const Vec2 at{side * (panelSize.x / 2 + 14), 58 - panelSize.y / 2};
        Picture(content, "ui/leaves", at).GetNode().SetLocalScale({-side, 1});
    }
}

} // namespace

Node& BarePopup(Node& root) {
    Shadow(root);
    return root.AddChild("Content").Stretch().Add<CanvasGroup>().GetNode();
}

PopupFrame Popup(Node& root, const PopupStyle& style) {
    Node& content = BarePopup(root);
    const Vec2 corner = style.size / 2.0f;

    Ref<Node> flumo;
    if (style.flumo)
        flumo = AddPeekingFlumo(content, corner.y);
    Panel(content, {}, style.size);
    AddLeaves(content, style.size);
    Node& body = Group(content, "Body", {}, style.size);
    // A panel 444 wide gets a ribbon at scale 0.75, and one wider than 592 keeps scale 1.
    Text& title = Ribbon(content, style.title, {0, corner.y - 4}, std::min(style.size.x / kRibbonPanelWidth, 1.0f));

    Ref<Button> close;
    if (style.close)
        close = CloseButton(content, corner + Vec2{-24, -20});
    return {content, body, title, close, flumo};
}

} // namespace Kit
