/*
 * Shows a banner with the number of bubbles gained, then reports back. Build puts it together from
 * PrizeBanner, and Configure sets the text and starts the animation.
 */
#include "level_ui/overlays/gui_bonus_bubbles.h"

#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "level_ui/overlays/prize_banner.h"

#include <fmt/format.h>

void GUIBonusBubbles::Build(Node& root) {
    const PrizeBanner banner = PrizeBanner::Build(root);
    banner.icon.SetSprite("ui/booster_moves");
    root.Add<GUIBonusBubbles>().message = banner.message;
}

void GUIBonusBubbles::Configure(int bubbleAmount, Action onComplete) {
    message->SetText(fmt::format("+{} bubbles", bubbleAmount));
    // Starting from zero makes the banner grow in. The whole show takes 0.3 + 1.5 + 0.3 = 2.1
    // seconds before onComplete runs.
    Node& node = GetNode().SetLocalScale(0);
    Tween::Sequence(this)
        .Append(Tween::Scale(node, 1, 0.3f).SetEase(Ease::OutBack))
        .AppendInterval(1.5f)
        .Append(Tween::Scale(node, 0, 0.3f).SetEase(Ease::InBack))
        .OnComplete(this, [onComplete] { Invoke(onComplete); });
}
