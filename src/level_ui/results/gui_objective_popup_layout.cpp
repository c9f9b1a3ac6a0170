/*
 * Assembles the objective popup once: the target with its amount and message, the gift row, the
 * video offer and the play button. The popup keeps references to the changing parts, which OnShow
 * fills from the level and from the booster chosen in Configure.
 */
#include "level_ui/results/gui_objective_popup.h"

#include "core/const.h"
#include "core/localization_key_consts.h"
#include "level_ui/results/booster_video_offer.h"
#include "level_ui/results/result_popup_parts.h"
#include "ui/kit/kit.h"

using ResultPopup::kSectionWidth;

GUIObjectivePopup& GUIObjectivePopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIObjectivePopup>(parent, Const::POPUP_OBJECTIVE, {.close = false});
    popup.m_levelText = frame.title;
    Node& column = Kit::PopupColumn(frame);

    Node& mission = Kit::Group(column, "Mission", {}, {kSectionWidth, 330});
    Kit::Glow(mission, {0, 48}, 340).SetColor(Kit::Palette::kGold);
    // This sprite is just the starting picture; ShowTarget replaces it for each target it knows.
    const Kit::CounterParts target = Kit::RewardSlot(mission, "ui/target_flumo", {0, 48}, 200);
    popup.m_targetImage = target.icon;
    popup.m_targetAmountText = target.text;
    // Begins at -6 degrees and swings to 6 and back, 0.9 seconds each way.
    Tween::Rotate(target.icon.GetNode().SetLocalRotation(-6), 6, 0.9f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
    popup.m_questMessageText = Kit::Body(mission, {}, {0, -118}, {kSectionWidth, 90}, 40);

    Node& gift = Kit::Inset(column, {}, {kSectionWidth, 104}).GetNode();
    // Gift and video offer are both built, but ShowStartBooster shows at most one of them.
    popup.m_gift = gift;
    popup.m_giftImage = Kit::RewardSlot(gift, {}, {-172, 0}, 96).icon;
    Kit::Label(gift, Kit::Term(LocalizationKeyConsts::FREE_BOOSTER), {10, 0}, 36, 250);
    Kit::Icon(gift, "ui/check", {184, 0}, 64);

    popup.m_videoOffer = BoosterVideoOffer::Build(column, LocalizationKeyConsts::START_WITH_A, {});
    popup.m_videoOffer->onClick.Connect(&popup, &GUIObjectivePopup::WatchVideo);
    Kit::PillButton(column, "play", Kit::Term("ig_play_btn"), {}).onClick.Connect(&popup, &GUIObjectivePopup::Play);
    return popup;
}
