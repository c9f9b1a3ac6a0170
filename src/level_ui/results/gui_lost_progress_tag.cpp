/*
 * Builds a tile with an icon, a name and an amount, fills it, and fades all its drawables
 * together. Build must come first, as it collects the drawables that Fade works on.
 */
#include "level_ui/results/gui_lost_progress_tag.h"

#include "ui/kit/kit.h"

#include <fmt/format.h>

GUILostProgressTag& GUILostProgressTag::Build(Node& parent, Vec2 at) {
    Node& node = Kit::Card(parent, at, kSize).GetNode().SetName("Lost Progress Tag");
    auto& tag = node.Add<GUILostProgressTag>();
    tag.targetIconImage = Kit::Icon(node, {}, {0, 24}, 80);
    tag.targetNameText = Kit::Body(node, {}, {0, -40}, {100, 42}, 17).SetLineSpacing(0.8f);
    tag.targetAmountText = Kit::AlignRight(Kit::Number(node, {}, {54, -2}, 26, 96));
    // Collected last, so that the icon and both texts are included.
    tag.childs = node.GetAllInChildren<Engine::Drawable>(true);
    return tag;
}

void GUILostProgressTag::Configure(Sprite icon, std::string_view name, int amount, bool canShowAmount) {
    targetIconImage->SetSprite(icon);
    targetNameText->SetText(name);
    targetAmountText->SetText(fmt::format("x{}", amount)).GetNode().SetActive(canShowAmount);
}

Tween GUILostProgressTag::Fade(float fromAlpha, float toAlpha, float duration) {
    const Tween fade = Tween::Sequence(this);
    for (const Ref<Engine::Drawable>& graphic : childs) {
        // Applied at once rather than when the tween starts, so a tile fading in from 0 does not
        // flash. Every fade is inserted at time 0 and so runs in parallel.
        graphic->SetAlpha(fromAlpha);
        fade.Insert(0, Tween::Fade(graphic, toAlpha, duration));
    }
    return fade;
}
