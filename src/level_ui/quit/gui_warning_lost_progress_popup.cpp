/*
 * Collects what the player would lose by leaving the level and shows it as a grid of tags.
 * Configure reads the board, then rebuilds the tags for events, rewards, targets and stars and
 * scales the grid to its box. The tags stay at scale zero until the popup has come in, when a
 * routine drops them in one by one. Derived popups call BuildTagList before Configure, and fill
 * buttonArrayRectTrans if their buttons are to be animated.
 */
#include "level_ui/quit/gui_warning_lost_progress_popup.h"

#include "board/flow/game_manager.h"
#include "board/grid/board_logic.h"
#include "board/level/level_data.h"
#include "board/turn/board_manager.h"
#include "core/persistence/data_manager.h"
#include "core/remote_config/remote_config_manager.h"
#include "economy/rewards/rewarded_item_configures.h"
#include "engine/ui/grid_layout.h"
#include "events/event_remote_configures.h"
#include "level_ui/results/gui_lost_progress_tag.h"
#include "map/level_popup/win_preview.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ping_pong_button.h"

#include <algorithm>

namespace {

constexpr int kMostTagsInOneRow = 4;
constexpr float kTagSpacing = 4;
constexpr Vec2 kLargestList{496, 320};
constexpr float kListMargin = 10;
constexpr float kLargestTagScale = 1.3f;

constexpr float kTagDropScale = 1.5f;
constexpr float kAppearSeconds = 0.5f;
constexpr float kSecondsBetween = 0.1f;

struct TargetLook {
    const char* icon;
    const char* name;
};

// A target without a case of its own gets the look of the default branch.
TargetLook LookOf(BallType target) {
    switch (target) {
    case BallType::QuestCollectBall:
        return {"ui/target_chestnut", "Chesnuts"};
    case BallType::QuestDefeatBall:
        return {"ui/target_fox", "Foxes"};
    case BallType::QuestWorm:
        return {"ui/target_worm", "Worms"};
    case BallType::QuestSquirrel:
        return {"ui/target_squirrel", "Squirrels"};
    default:
        return {"ui/target_flumo", "Flumos"};
    }
}

const EventRemoteConfigures& Events() {
    return RemoteConfigManager::Instance().EventConfigures();
}

bool IsNormalLevel() {
    return DataManager::SelectedLevelMode() == LevelMode::NORMAL;
}

} // namespace

void GUIWarningLostProgressPopup::BuildTagList(Node& column) {
    Kit::Label(column, Kit::Term("lost_progress_des"), {}, 32);
    Node& box = Kit::Inset(column, {}, kLargestList).GetNode();
    // Four columns are only the start; FitTags sets the number again for each list.
    progressTagsContainer = Kit::Grid(box, {}, kMostTagsInOneRow, GUILostProgressTag::kSize, Vec2{kTagSpacing});
}

void GUIWarningLostProgressPopup::Configure() {
    // The board and its level data are dereferenced without a check, so a level has to be loaded.
    const Zorvik::Board::BoardManager& board = *Zorvik::GameManager::s_Instance()->Board();
    m_levelTargetAmount = board.GetLevelData()->targetBallAmount;
    m_targetBallType = board.GetLevelData()->targetBallType;
    m_targetCompletedAmount = board.Logic()->GoalHandler().CollectedAmount();
    m_currentStars = board.Logic()->GetCurrentGainedStars();
    // Has to come last, because the tags are made from the four fields above.
    ConfigureProgressTags();
}

void GUIWarningLostProgressPopup::ConfigureProgressTags() {
    // Tags are hidden and not destroyed, so that SpawnTag can use them again.
    HideAllTags();
    m_progressTags.clear();

    // Event medals are shown in normal mode only; the rewards, target and stars below appear in
    // the other modes too.
    if (IsNormalLevel())
        AddEventTags();
    for (const EventRewardData& reward : GetRewardsWithEvents()) {
        const RewardedItemField& look = RewardedItemConfigures::Get().GetRewardedItemByType(reward.name);
        AddTag(look.icon, look.name, reward.amount);
    }
    const TargetLook target = LookOf(m_targetBallType);
    AddTag(target.icon, target.name, m_targetCompletedAmount);
    AddTag("ui/star", "Stars", m_currentStars);
    FitTags();
}

void GUIWarningLostProgressPopup::AddEventTags() {
    const EventRemoteConfigures& events = Events();
    if (events.GetUnlockLevelEventAttribute())
        AddTag("ui/medal_unlock", "Unlock Level", 0, false);
    if (events.GetEventSaveFlumoAttribute())
        AddTag("ui/medal_flumos", "Save Flumos", TargetAmountOf(BallType::QuestFlumo));
    if (events.GetSaveSquirrelsEvent())
        AddTag("ui/medal_squirrels", "Save Squirrels", TargetAmountOf(BallType::QuestSquirrel));
    if (events.GetCollectChestnutEvent())
        AddTag("ui/medal_chestnuts", "Collect Chestnuts", TargetAmountOf(BallType::QuestCollectBall));
    if (events.GetCollectStarsEvent())
        AddTag("ui/medal_stars", "Collect Stars", m_currentStars);
    if (events.GetLevelRushEventAttribute())
        AddTag("ui/medal_rush", "Level Rush", 1);
}

void GUIWarningLostProgressPopup::AddTag(const std::string& icon, const std::string& name, int amount,
                                         bool canShowAmount) {
    // The size before adding is the index of the new tag, which keeps m_progressTags in step with
    // the children of the container.
    GUILostProgressTag& tag = SpawnTag(static_cast<int>(m_progressTags.size()));
    tag.Configure(Sprite::Load(icon), name, amount, canShowAmount);
    m_progressTags.emplace_back(tag);
}

void GUIWarningLostProgressPopup::HideAllTags() {
    for (const Ref<Node>& tag : progressTagsContainer->Children())
        tag->SetActive(false);
}

GUILostProgressTag& GUIWarningLostProgressPopup::SpawnTag(int indexOffset) {
    // Takes a hidden tag if one is left and builds another only when they run out. After a list of
    // seven, a list of five reuses the first five.
    GUILostProgressTag& tag = indexOffset < progressTagsContainer->ChildCount()
                                  ? *progressTagsContainer->Child(indexOffset).Get<GUILostProgressTag>()
                                  : GUILostProgressTag::Build(*progressTagsContainer);
    // Active but at scale zero: the tag takes its place in the grid and stays invisible until the
    // animation.
    tag.GetNode().SetLocalScale(0).SetActive(true);
    return tag;
}

// From two tags to a dozen, the list fills its box, which is no higher than it has to be.
void GUIWarningLostProgressPopup::FitTags() const {
    const int count = static_cast<int>(m_progressTags.size());
    const int rows = count > kMostTagsInOneRow ? 2 : 1;
    // Rounds up, so an odd count leaves the gap in the second row: seven tags give (7 + 1) / 2 = 4
    // columns.
    const int columns = (count + rows - 1) / rows;
    progressTagsContainer->Get<Engine::GridLayout>()->SetColumns(columns);
    const Vec2 size = Vec2{columns, rows} * (GUILostProgressTag::kSize + kTagSpacing);
    const Vec2 fit = (kLargestList - 2 * kListMargin) / size;
    // The tighter side decides, up to 1.3. If a tag with its spacing were 100 by 120, six tags
    // would need 300 by 240; 476 / 300 is 1.59 and 300 / 240 is 1.25, so the scale is 1.25 and the
    // box 320 high.
    const float scale = std::min({fit.x, fit.y, kLargestTagScale});
    progressTagsContainer->SetLocalScale(scale).Parent()->Sized(kLargestList.x, size.y * scale + 2 * kListMargin);
}

std::vector<EventRewardData> GUIWarningLostProgressPopup::GetRewardsWithEvents() const {
    // Uses the full target amount of the level and not the amount collected so far, so the rewards
    // are those of a win.
    return WinPreview::Of(Events(), DataManager::SelectedLevel(), DataManager::SelectedLevelMode(),
                          {static_cast<int>(m_targetBallType), m_levelTargetAmount})
        .rewards;
}

void GUIWarningLostProgressPopup::OnAnimationInEnd() {
    GUIBasePopup::OnAnimationInEnd();
    AnimateProgressTags();
}

void GUIWarningLostProgressPopup::AnimateProgressTags() {
    StartRoutine(DoAnimateProgressTags());
}

Routine GUIWarningLostProgressPopup::DoAnimateProgressTags() {
    // A copy, because ConfigureProgressTags may clear the member while this routine is waiting.
    const std::vector<Ref<GUILostProgressTag>> tags = m_progressTags;
    for (const Ref<GUILostProgressTag>& tag : tags) {
        Node& node = tag->GetNode().SetLocalScale(kTagDropScale);
        Tween::Sequence(node)
            .Insert(0, Tween::Scale(node, 1, kAppearSeconds).SetEase(Ease::OutBounce))
            .Insert(0, tag->Fade(0, 1, kAppearSeconds));
        // Shorter than the 0.5 seconds of a drop, so the tags overlap: the sixth starts as the
        // first one lands.
        co_await Seconds{kSecondsBetween};
    }
}

void GUIWarningLostProgressPopup::ConfigureButtons() {
    for (const Ref<Node>& button : buttonArrayRectTrans) {
        // Pulsing is switched off while the button is hidden; DoAnimateButtons switches it on
        // again.
        if (const Ref<PingPongButton> pulse = button->Get<PingPongButton>())
            pulse->SetEnabled(false);
        button->SetLocalScale(0);
    }
}

void GUIWarningLostProgressPopup::AnimateButtons() {
    StartRoutine(DoAnimateButtons());
}

Routine GUIWarningLostProgressPopup::DoAnimateButtons() {
    for (const Ref<Node>& button : buttonArrayRectTrans) {
        button->SetLocalScale(0);
        // The pulse starts only when the button has reached full size, so that two animations do
        // not set its scale at once. Buttons without a PingPongButton simply stay still.
        Tween::Scale(button, 1, kAppearSeconds).SetEase(Ease::OutBounce).OnComplete(button, [button] {
            if (const Ref<PingPongButton> pulse = button->Get<PingPongButton>()) {
                pulse->SetEnabled(true);
                pulse->PlayPingPong();
            }
        });
        co_await Seconds{kSecondsBetween};
    }
}
