/*
 * Opens a level by showing its target and deciding on a start booster. Configure makes that
 * decision and stores it in the booster pointer and three flags; OnShow only displays it, as a
 * gift or as a video offer. Play and a finished video both hide the popup, and OnAnimationOutEnd
 * turns the flags into the state, booster type and unlimited mode passed to the callback.
 * Configure therefore has to run before the popup is shown.
 */
#include "level_ui/results/gui_objective_popup.h"

#include "ads/ads_consts.h"
#include "board/flow/game_manager.h"
#include "board/level/level_data.h"
#include "board/settings/booster_configures.h"
#include "board/turn/board_manager.h"
#include "core/array_extensions.h"
#include "core/localization_key_consts.h"
#include "core/persistence/data_manager.h"
#include "core/remote_config/records/unlock_booster_configures.h"
#include "core/remote_config/remote_config_manager.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "events/event_remote_configures.h"
#include "level_ui/results/booster_video_offer.h"
#include "level_ui/results/result_popup_parts.h"
#include "platform/localization.h"

#include <fmt/format.h>

namespace {

using namespace LocalizationKeyConsts;

// Ties a target type to its message term and its picture.
struct Mission {
    BallType target;
    const char* term;
    const char* sprite;
};

constexpr Mission kMissions[] = {
    {BallType::QuestFlumo, LEVEL_SAVE_FLUMOS, "ui/target_flumo"},
    {BallType::QuestCollectBall, LEVEL_COLLECT_CHESNUT, "ui/target_chestnut"},
    {BallType::QuestDefeatBall, LEVEL_DEFEAT_FOX, "ui/target_fox"},
    {BallType::QuestWorm, LEVEL_SAVE_SNAILS, "ui/target_worm"},
    {BallType::QuestSquirrel, LEVEL_SAVE_SQUIRRELS, "ui/target_squirrel"},
};

// The placement of the video that was watched on the way into this level; null when there was none.
const char* WatchedPlacement() {
    switch (DataManager::NextAction()) {
    case DataManager::Action::REPLAY_WITH_BOOSTER:
        return AdsConsts::SCREEN_RETRY_WITH_BOOSTER;
    case DataManager::Action::START_WITH_BOOSTER_AFTER_LOSE:
        return AdsConsts::SCREEN_START_WITH_BOOSTER_AFTER_LOSE;
    case DataManager::Action::START_WITH_BOOSTER_SELECT_LEVEL:
        return AdsConsts::SCREEN_START_WITH_BOOSTER_SELECT_LEVEL;
    default:
        return nullptr;
    }
}

// Unlocks apply to normal levels only, since event levels would be looked up by a number with
// another meaning.
const UnlockBoosterData* UnlockOfThisLevel() {
    if (DataManager::SelectedLevelMode() != LevelMode::NORMAL)
        return nullptr;
    return RemoteConfigManager::Instance().UnlockBoosterConfigures().GetUnlockBoosterDataByLevel(
        DataManager::SelectedLevel());
}

bool IsStreakAtStake() {
    const EventInstance streak =
        RemoteConfigManager::Instance().EventConfigures().GetStreakEventByLevel(DataManager::SelectedLevel());
    // A streak with no progress yet has nothing to lose, so it does not count.
    return streak && streak->progress > 0;
}

} // namespace

void GUIObjectivePopup::Configure(Action onShown, Callback onAnimationOutEnd) {
    m_OnShown = std::move(onShown);
    m_OnAnimationOutEnd = std::move(onAnimationOutEnd);
    // Done here and not in OnShow, which runs again after an interruption: another draw could swap
    // the booster already shown.
    ChooseStartBooster();
}

void GUIObjectivePopup::OnShow() {
    GUIBasePopup::OnShow();
    ResultPopup::ShowLevelTitle(*m_levelText);
    ShowTarget();
    ShowStartBooster();
}

void GUIObjectivePopup::ShowTarget() {
    const std::shared_ptr<LevelData> level = Zorvik::GameManager::s_Instance()->Board()->GetLevelData();
    const auto mission = std::ranges::find(kMissions, level->targetBallType, &Mission::target);
    // For a target missing from the table the picture keeps its current sprite and the message is
    // empty, while the amount is still shown.
    const bool isKnown = mission != std::end(kMissions);
    if (isKnown)
        m_targetImage->SetSprite(mission->sprite);
    m_targetAmountText->SetText(fmt::format("x{}", level->targetBallAmount));
    m_questMessageText->SetFont(Platform::Translate(NORMAL_FONT))
        .SetText(isKnown ? Platform::Translate(mission->term) : "");
}

void GUIObjectivePopup::ChooseStartBooster() {
    const UnlockBoosterData* unlock = UnlockOfThisLevel();
    const char* watched = WatchedPlacement();
    // An unlock beats a watched video, and the watched placement beats the default one of this
    // popup.
    m_booster = unlock ? BoosterConfigures::Shipped().GetBoosterById(unlock->boosterId)
                       : BoosterVideoOffer::DrawBooster(watched ? watched : AdsConsts::SCREEN_OBJECTIVE);

    m_IsUnlimitedBoosterMode = m_booster && unlock;
    m_ShouldRewardBooster = m_booster && (unlock || watched);
    // The flags exclude each other. After REPLAY_WITH_BOOSTER a found booster is already earned,
    // so the gift shows and no video is offered. With neither unlock nor watched video it is only
    // offered, provided that no streak is at stake and a video is loaded.
    m_CanShowVideoAds = m_booster && !m_ShouldRewardBooster && !IsStreakAtStake() &&
                        RewardedVideo::IsLoaded(AdsConsts::SCREEN_OBJECTIVE);
}

void GUIObjectivePopup::ShowStartBooster() {
    m_gift->SetActive(m_ShouldRewardBooster);
    // The flag implies a booster, so the pointer needs no check of its own.
    if (m_ShouldRewardBooster)
        m_giftImage->SetSprite(m_booster->icon);

    if (m_CanShowVideoAds)
        m_videoOffer->Show(m_booster);
    else
        m_videoOffer->Hide();
}

void GUIObjectivePopup::OnAnimationInEnd() {
    GUIBasePopup::OnAnimationInEnd();
    Invoke(m_OnShown);
}

void GUIObjectivePopup::OnAnimationOutEnd() {
    GUIBasePopup::OnAnimationOutEnd();
    // After an interruption the popup is shown again, so neither the video nor the callback may be
    // settled yet.
    if (ResultPopup::WasInterrupted(*this))
        return;
    m_video.Cancel();
    // The type is a mere filler when there is no booster; the state is then Close.
    Invoke(m_OnAnimationOutEnd, m_ShouldRewardBooster ? State::Reward : State::Close,
           m_booster ? m_booster->type : BallType{}, m_IsUnlimitedBoosterMode);
}

// Leaves the reward flag alone, so a gift chosen in Configure is still reported as Reward.
void GUIObjectivePopup::Play() {
    HidePopup();
}

void GUIObjectivePopup::WatchVideo() {
    if (m_CanShowVideoAds)
        m_video.Show(AdsConsts::SCREEN_OBJECTIVE, [this](bool watched) { HandleOnWatchVideoReward(watched); });
}

void GUIObjectivePopup::HandleOnWatchVideoReward(bool succeed) {
    // The popup closes either way, and the flag decides between Reward and Close. The booster
    // exists here, because WatchVideo starts only when one can be offered.
    m_ShouldRewardBooster = succeed;
    HidePopup();
}
