/*
 * Builds and drives a button that swaps a video for a booster. Build hangs the component on the
 * button's own node and passes the button's clicks on through the component's onClick, so owners
 * connect to the offer and never to the button. DrawBooster picks a booster without touching any
 * offer; its result can then be handed to Show, which fills in the label and icon before the node
 * becomes visible.
 */
#include "level_ui/results/booster_video_offer.h"

#include "board/settings/booster_configures.h"
#include "core/localization_key_consts.h"
#include "core/persistence/data_manager.h"
#include "core/remote_config/records/rewarded_video_configures.h"
#include "core/remote_config/remote_config_manager.h"
#include "platform/localization.h"
#include "ui/kit/kit.h"

#include <fmt/format.h>

BoosterVideoOffer& BoosterVideoOffer::Build(Node& parent, std::string leadTerm, Vec2 at) {
    Button& button = Kit::PillButton(parent, "video", {}, at, Kit::Tone::Blue, kSize);
    Node& node = button.GetNode();
    auto& offer = node.Add<BoosterVideoOffer>();
    offer.m_leadTerm = std::move(leadTerm);
    // Capturing the reference works because the component sits on the very node that carries the
    // button.
    button.onClick.Connect(&offer, [&offer] { offer.onClick(); });

    Kit::Icon(node, "ui/icon_video", {-166, 6}, 62);
    offer.m_label = Kit::Outline(Kit::Body(node, {}, {-6, 6}, {250, 84}, 27), Kit::OutlineOf(Kit::Tone::Blue));
    offer.m_label->SetLineSpacing(0.85f).SetColor(Kit::Palette::kGold);

    const Kit::CounterParts prize = Kit::RewardSlot(node, {}, {172, 8}, 104);
    offer.m_icon = prize.icon;
    Tween::Scale(prize.node, 1.08f, 0.6f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
    return offer;
}

const BoosterField* BoosterVideoOffer::DrawBooster(std::string_view placement) {
    return BoosterConfigures::Shipped().GetBoosterById(
        RemoteConfigManager::Instance().RewardedVideoConfigures().GetBoosterVideoRewardedByScreen(
            placement, DataManager::SelectedLevel(), DataManager::SelectedLevelMode()));
}

// Only the first '%' is replaced. If the term translates to "Start with a %", the label reads
// "Start with a" and the coloured booster words follow on a new line; a translation without '%' is
// shown unchanged.
void BoosterVideoOffer::Show(const BoosterField* booster) {
    using namespace LocalizationKeyConsts;
    std::string text = Platform::Translate(m_leadTerm);
    if (const std::size_t slot = text.find('%'); slot != std::string::npos)
        text.replace(slot, 1,
                     fmt::format("\n<color=white><size=26>{}</size></color>", Platform::Translate(FREE_BOOSTER)));
    m_label->SetFont(Platform::Translate(NORMAL_FONT)).SetText(text);
    m_icon->SetSprite(booster ? booster->icon : "ui/gift");
    GetNode().SetActive(true);
}

void BoosterVideoOffer::Hide() {
    GetNode().SetActive(false);
}
