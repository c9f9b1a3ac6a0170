#include "level_ui/results/gui_lost_progress_tag.h"

#include "ui/kit/kit.h"

#include <fmt/format.h>

GUILostProgressTag& GUILostProgressTag::Build(Node& parent, Vec2 at) {
    Node& node = Kit::Inset(parent, at, kSize).GetNode().SetName("Lost Progress Tag");
    auto& tag = node.Add<GUILostProgressTag>();
    tag.targetIconImage = Kit::Icon(node, {}, {-170, 0}, 68);
    tag.targetNameText = Kit::AlignLeft(Kit::Label(node, {}, {-124, 0}, 30, 230));
    tag.targetAmountText = Kit::AlignRight(Kit::Number(node, {}, {202, 0}, 36, 90));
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
        graphic->SetAlpha(fromAlpha);
        fade.Insert(0, Tween::Fade(graphic, toAlpha, duration));
    }
    return fade;
}
