/*
 * Fills the popup for the level that DataManager has selected, and acts on its buttons. OnShow
 * runs its steps in a fixed order, since later ones read what earlier ones leave behind: the file
 * prefix leads to the target, the target to the rewards, and the streak row decides on the video
 * offer. Once the popup has come in, the event bar and the pointing hand start; when it goes out,
 * routines and video are stopped. The same buttons serve on the map and inside a level, and
 * IsInLevel picks between loading the game scene and asking the GameManager.
 */
#include "map/level_popup/level_select_gui_popup.h"

#include "ads/ads_consts.h"
#include "analytics/analytics_helper.h"
#include "board/flow/game_manager.h"
#include "board/level/level_data.h"
#include "board/view/prefab_manager.h"
#include "core/audio/sound_manager.h"
#include "core/const.h"
#include "core/localization_key_consts.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/scene_names.h"
#include "core/utils.h"
#include "economy/rewards/rewarded_item_configures.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "events/dungeon/gui_dungeon_progress_controller.h"
#include "events/event_remote_configures.h"
#include "level_ui/bars/gui_3_boosters_group.h"
#include "level_ui/results/booster_video_offer.h"
#include "map/level_popup/win_preview.h"
#include "platform/localization.h"
#include "ui/global/global_ui_manager.h"
#include "ui/kit/palette.h"
#include "ui/widgets/gui_reward_board_animation.h"
#include "ui/widgets/gui_rewarded_item.h"

using Platform::Translate;
using Zorvik::GameManager;
namespace Terms = LocalizationKeyConsts;

namespace {

// Stands in when a normal level has no target entry or another mode's level data does not load.
constexpr LevelTargetData kUsualTarget{static_cast<int>(BallType::QuestFlumo), 1};

constexpr float kBoardAppearSeconds = 1;
constexpr float kRewardDropScale = 1.5f;
constexpr float kRewardDropSeconds = 0.5f;
constexpr float kSecondsBetweenRewards = 0.2f;

constexpr int kFirstLevelWithoutHand = 4;
// From the play button's middle, in canvas units.
constexpr Vec2 kHandOffset{100, -100};
constexpr float kHandScale = 0.35f;
constexpr float kHandGrowSeconds = 0.5f;
constexpr float kHandSeconds = 30;

EventRemoteConfigures& Events() {
    return RemoteConfigManager::Instance().EventConfigures();
}

bool IsInLevel() {
    return Engine::Scenes::ActiveName() == SceneNames::kGamePlay;
}

bool IsNormalLevel() {
    return DataManager::SelectedLevelMode() == LevelMode::NORMAL;
}

// The draw, the check for a loaded video and the showing of it have to name the same placement, so
// they ask here.
const char* VideoPlacement() {
    return IsInLevel() ? AdsConsts::SCREEN_START_WITH_BOOSTER_AFTER_LOSE
                       : AdsConsts::SCREEN_START_WITH_BOOSTER_SELECT_LEVEL;
}

// The running event whose map the selected level is on.
EventInstance SelectedDungeon() {
    const LevelMode mode = DataManager::SelectedLevelMode();
    if (mode == LevelMode::NORMAL || mode == LevelMode::DAILY_QUEST)
        return nullptr;
    return Events().GetEventAttributeByName(Zorvik::Utils::GetLevelModeName(mode));
}

// Outside normal mode the target is read from the level's own data, found with the selected
// prefix, so that prefix has to be set before this is called.
LevelTargetData SelectedTarget() {
    const int level = DataManager::SelectedLevel();
    if (IsNormalLevel()) {
        const LevelTargetData* target = DataManager::GetTargetDataByLevel(level);
        return target ? *target : kUsualTarget;
    }
    const auto data = Zorvik::Utils::LoadLevelDataById(level, DataManager::SelectedLevelMode(),
                                                       DataManager::SelectedLevelFilePrefix());
    return data ? LevelTargetData{static_cast<int>(data->targetBallType), data->targetBallAmount} : kUsualTarget;
}

// A new player is led from the first win straight into level 2, and from the second into level 3; once each.
bool TakeGuidedStart(int level) {
    // Asked before the flag is touched, so opening level 2 in some other way does not use up its
    // guided start.
    if ((level != 2 && level != 3) || !IsNormalLevel() || DataManager::NextAction() != DataManager::Action::NEXT)
        return false;
    const char* key = level == 2 ? PlayerPrefConsts::SAVE_FIRST_TIME_WIN_LEVEL01_NEXTLV02
                                 : PlayerPrefConsts::SAVE_FIRST_TIME_WIN_LEVEL02_NEXTLV03;
    if (PlayerPrefUtils::GetInt(key) != 0)
        return false;
    // Spends the flag: a second call for the same level returns false, so ask once per showing.
    PlayerPrefUtils::SetInt(key, 1);
    PlayerPrefUtils::Save();
    return true;
}

} // namespace

void LevelSelectGUIPopup::OnShow() {
    GUIBasePopup::OnShow();
    const EventInstance dungeon = SelectedDungeon();
    ConfigureDungeonProgress(dungeon);
    const EventRemoteData* event = Events().GetEventByAttribute(dungeon);
    DataManager::SetSelectedLevelFilePrefix(event ? event->levelFileNamePrefix : "");

    const int level = DataManager::SelectedLevel();
    levelText->SetFont(Translate(Terms::LIGHT_FONT))
        .SetText(fmt::format("{} {}", Translate(Terms::LEVEL_TITLE), level));
    // No close button during a guided start. It is back the next time the level is shown, as the
    // flag is spent by then.
    closeButton->GetNode().SetActive(!TakeGuidedStart(level));
    ShowStar();
    ShowTarget();
    HandleRewardsWithEvents();
    ShowVideoOffer();
    // Last, since it measures the rows that the steps above have switched on or off.
    Arrange();
}

void LevelSelectGUIPopup::ConfigureDungeonProgress(const EventInstance& eventAtt) {
    // Also tells OnAnimationInEnd whether there is a bar to animate.
    m_progressRow->SetActive(eventAtt != nullptr);
    if (eventAtt)
        dungeonProgressController->Configure(eventAtt, QuestItemProgressAction::DO_NOTHING);
}

void LevelSelectGUIPopup::ShowStar() {
    // Only normal levels keep their stars.
    int earned = IsNormalLevel() ? DataManager::GetStarsByLevel(DataManager::SelectedLevel()) : 0;
    // With 2 earned, the counter reads 2, 1, 0 across the three stars: two normal, one gray.
    for (const Ref<Image>& star : stars)
        star->SetSprite(earned-- > 0 ? normalStarSprite : grayStarSprite);
}

void LevelSelectGUIPopup::ShowTarget() {
    const LevelTargetData target = SelectedTarget();
    m_targetType = target.targetType;
    m_targetAmount = target.targetAmount;

    const auto kind = static_cast<BallType>(m_targetType);
    const bool isBoss = kind == BallType::QuestDefeatBall;
    headerImage->SetSprite(isBoss ? hardLevelHeaderSprite : normalLevelHeaderSprite);
    backgroundFrameImage->SetSprite(isBoss ? hardLevelBackgroundFrameSprite : normalLevelBackgroundFrameSprite);
    levelText->SetOutlineColor(isBoss ? kHardTitleOutline : Kit::Palette::kRibbonOutline);

    const std::tuple<BallType, Sprite, const char*> looks[] = {
        {BallType::QuestFlumo, flumoLevelSprite, Terms::LEVEL_SAVE_FLUMOS},
        {BallType::QuestCollectBall, chestnutLevelSprite, Terms::LEVEL_COLLECT_CHESNUT},
        {BallType::QuestDefeatBall, bossLevelSprite, Terms::LEVEL_DEFEAT_FOX},
        {BallType::QuestWorm, wormLevelSprite, Terms::LEVEL_SAVE_SNAILS},
        {BallType::QuestSquirrel, squirrelLevelSprite, Terms::LEVEL_SAVE_SQUIRRELS},
    };
    descriptionText->SetFont(Translate(Terms::NORMAL_FONT)).SetText("");
    // A kind that is not listed keeps the art already in the frame.
    for (const auto& [type, art, term] : looks)
        if (type == kind) {
            contentFrame->SetSprite(art);
            descriptionText->SetText(Translate(term));
        }
}

void LevelSelectGUIPopup::HandleRewardsWithEvents() {
    const WinPreview preview = WinPreview::Of(Events(), DataManager::SelectedLevel(), DataManager::SelectedLevelMode(),
                                              {m_targetType, m_targetAmount});
    // Before the early return, because the streak's parts must be set even when there are no
    // rewards.
    ShowStreak(preview.streak);
    // Kept for DoSpawnHand, which also looks at whether there are rewards.
    m_rewards = preview.rewards;
    rewardsGroup->SetActive(!m_rewards.empty());
    if (m_rewards.empty())
        return;

    rewardBoardAnimation->Configure();
    // Clears the row of an earlier showing before a new one is added.
    RemoveRewardChilds();
    m_rewardItems = GUIRewardedItem::ShowRewards(AddRewardRow(static_cast<int>(m_rewards.size())), m_rewards);
    // Hidden at scale 0 until DoAnimateEventRewards drops them in one by one.
    for (const Ref<GUIRewardedItem>& item : m_rewardItems)
        item->GetNode().SetLocalScale(0);
    AnimateEventRewards();
}

void LevelSelectGUIPopup::RemoveRewardChilds() {
    rewardContainer->DestroyChildren();
}

void LevelSelectGUIPopup::ShowStreak(const EventInstance& streak) {
    eventStreakCharacter->SetActive(streak != nullptr);
    contentFrame->GetNode().SetActive(!streak);
    // A streak at 0 shows its character but no booster row. ShowVideoOffer reads this state too.
    rewardBoosterContainer->SetActive(streak && streak->progress >= 1);
    if (!rewardBoosterContainer->IsActiveSelf())
        return;
    std::vector<Sprite> icons;
    for (const EventRewardData& reward : streak->rewards)
        icons.push_back(Sprite::Load(RewardedItemConfigures::Get().GetRewardedItemByType(reward.name).icon));
    streakRewardBoostersController->Configure(icons);
    rewardStreakAmountText->SetText(std::to_string(streak->progress));
}

void LevelSelectGUIPopup::ShowVideoOffer() {
    // A streak that already gives boosters rules out the offer, so ShowStreak must have run.
    const bool isOffered = BoosterVideoOffer::DrawBooster(VideoPlacement()) &&
                           RewardedVideo::IsLoaded(VideoPlacement()) && !rewardBoosterContainer->IsActiveSelf();
    // The level draws the booster again, so this one stays wrapped.
    if (isOffered)
        freeBoosterButton->Show();
    else
        freeBoosterButton->Hide();
    // The tag follows the offer, not the boss look that ShowTarget sets.
    hardLevelTag->SetActive(isOffered);
}

Routine LevelSelectGUIPopup::DoAnimateEventRewards() {
    co_await Seconds{configures.animInTime / 3};
    // Runs alongside: the wait of one second below, not the end of this routine, lets the rewards
    // begin.
    StartRoutine(rewardBoardAnimation->AnimateAppear());
    co_await Seconds{kBoardAppearSeconds};
    for (const Ref<GUIRewardedItem>& item : GUIRewardedItem::Items(m_rewardItems)) {
        Tween::Scale(item->GetNode().SetLocalScale(kRewardDropScale), 1.0f, kRewardDropSeconds)
            .SetEase(Ease::OutBounce);
        item->Fade(0, 1, kRewardDropSeconds);
        // The drop bounces for 0.5 seconds but first lands after about 0.18, so the board is hit
        // at 0.2 while the bounce goes on, and the next reward starts then.
        co_await Seconds{kSecondsBetweenRewards};
        StartRoutine(rewardBoardAnimation->AnimateHit());
    }
}

// The hand is placed by where the play button is at that moment, so it waits until the popup has
// come in.
void LevelSelectGUIPopup::OnAnimationInEnd() {
    GUIBasePopup::OnAnimationInEnd();
    if (m_progressRow->IsActiveSelf())
        dungeonProgressController->Animate();
    SpawnHand();
}

Routine LevelSelectGUIPopup::DoSpawnHand() {
    // Levels below 4 get the hand in any case, later ones only when there are rewards to win.
    if (DataManager::SelectedLevel() >= kFirstLevelWithoutHand && m_rewards.empty())
        co_return;
    // Made once and reused in later showings.
    if (!m_handAnimationRT)
        m_handAnimationRT = Engine::Templates::Instantiate(PrefabManager::HandAnimation, container);
    m_handAnimationRT->SetLocalScale(0).SetPosition(playButton->GetNode().ToWorld(kHandOffset)).SetActive(true);
    Tween::Scale(m_handAnimationRT, kHandScale, kHandGrowSeconds);
    co_await Seconds{kHandSeconds};
    m_handAnimationRT->SetActive(false);
}

void LevelSelectGUIPopup::OnAnimationOut() {
    GUIBasePopup::OnAnimationOut();
    // This also ends the 30 second wait in DoSpawnHand, which would have hidden the hand, so it is
    // hidden below.
    StopAllRoutines();
    m_video.Cancel();
    if (m_handAnimationRT)
        m_handAnimationRT->SetActive(false);
}

void LevelSelectGUIPopup::PlayInGame() {
    using Zorvik::Analytics::AnalyticsHelper;
    SetLocked(true);
    DataManager::SetNextAction(DataManager::Action::NORMAL);
    SoundManager::Instance().PlayButtonPressed();
    PlayerPrefUtils::SetInt(PlayerPrefConsts::PREFS_CURRENT_LEVEL, DataManager::SelectedLevel());
    PlayerPrefUtils::Save();
    AnalyticsHelper::Send(Const::KEY_START_LEVEL, {AnalyticsHelper::Level()}, {AnalyticsHelper::Mode()});
    if (IsInLevel()) {
        GameManager::s_Instance()->Replay();
        return;
    }
    GlobalUIManager::Instance().ShowTargetScreen();
    GlobalUIManager::Instance().previousScene = GlobalUIManager::AllScenes::IN_GAME;
    Engine::Scenes::Load(SceneNames::kGamePlay);
}

void LevelSelectGUIPopup::StartWithBooster() {
    m_video.Show(VideoPlacement(), [this](bool watched) { HandleOnWatchVideoRewardThenStartGame(watched); });
}

void LevelSelectGUIPopup::HandleOnWatchVideoRewardThenStartGame(bool succeed) {
    // Without a finished video nothing changes here and the popup stays open.
    if (!succeed)
        return;
    if (IsInLevel()) {
        SetLocked(true);
        GameManager::s_Instance()->StartWithBooster();
        return;
    }
    PlayInGame();
    // After PlayInGame, which sets the action to NORMAL; the other way round this one would be
    // overwritten.
    DataManager::SetNextAction(DataManager::Action::START_WITH_BOOSTER_SELECT_LEVEL);
}

void LevelSelectGUIPopup::Close() {
    SoundManager::Instance().PlayButtonPressed();
    if (IsInLevel())
        BackToMap();
    else
        HidePopup();
}

void LevelSelectGUIPopup::BackToMap() {
    // Guards callers other than Close, which has already checked.
    if (!IsInLevel())
        return;
    SetLocked(true);
    GameManager::s_Instance()->BackToMap();
}
