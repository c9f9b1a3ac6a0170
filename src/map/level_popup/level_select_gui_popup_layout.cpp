/*
 * Builds the popup's nodes once, wires its buttons and hands the parts to the fields that the
 * showing code switches and fills. Build takes a ready frame, hangs the rewards board and a tag on
 * it, fills a column with rows, and finally gathers the pieces under one panel node. Arrange
 * scales and moves that panel at each showing, and AddRewardRow makes the row on the board when
 * there is something to win.
 */
#include "map/level_popup/level_select_gui_popup.h"

#include "engine/skeleton/skeleton.h"
#include "events/dungeon/gui_dungeon_progress_controller.h"
#include "level_ui/bars/gui_3_boosters_group.h"
#include "level_ui/results/booster_video_offer.h"
#include "ui/kit/kit.h"
#include "ui/kit/popup_column.h"
#include "ui/widgets/gui_reward_board_animation.h"
#include "ui/widgets/gui_rewarded_item.h"

namespace {

constexpr Vec2 kPanelSize{592, 700};
constexpr float kRowWidth = 472;
// The panel's wood and paper above and below its rows.
constexpr float kPanelMargins = 112;
// What the ribbon and the squirrel with its board take up above the panel.
constexpr float kRibbonRise = 60;
// With the rewards board showing, this takes the place of kRibbonRise; the two are not added.
constexpr float kRewardsRise = 350;
// What the smallest screen has between its top edge and the banner.
constexpr float kMostHeight = 1150;
constexpr float kRewardSize = 84;
constexpr float kRewardGap = 8;
// Room for three rewards at full size: 3 * (84 + 8) = 276.
constexpr float kBoardWidth = 276;

void AddTargetRow(LevelSelectGUIPopup& popup, Node& rows) {
    Node& target = Kit::Inset(rows, {}, {kRowWidth, 268}).GetNode();
    Node& window = Kit::Plate(target, "map_ui/window", {0, 34}, {448, 176}).GetNode();
    // Only a first picture: ShowTarget puts in the one for the level.
    popup.contentFrame = Kit::Icon(window, "ui/target_flumo", {}, 136);
    Node& goal = popup.contentFrame->GetNode();
    // Floats between -5 and 5 without end. The bubbles below are its children, so they float along
    // and vanish with it when a streak takes the window.
    Tween::AnchoredMoveY(goal.At(0, -5), 5, 1.1f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
    Kit::Icon(goal, "map_ui/bubble", {}, 164);
    Kit::Icon(goal, "map_ui/bubble", {-124, -22}, 52);
    Kit::Icon(goal, "map_ui/bubble", {118, 26}, 40);
    Kit::Icon(goal, "map_ui/bubble", {146, -18}, 24);
    popup.eventStreakCharacter = Kit::Group(window, "Streak");
    popup.eventStreakCharacter->Add<Skeleton>("map_streak_flumo");
    popup.descriptionText = Kit::Body(target, {}, {0, -92}, {440, 70}, 37);
    popup.flumoLevelSprite = Sprite::Load("ui/target_flumo");
    popup.squirrelLevelSprite = Sprite::Load("ui/target_squirrel");
    popup.chestnutLevelSprite = Sprite::Load("ui/target_chestnut");
    popup.wormLevelSprite = Sprite::Load("ui/target_worm");
    popup.bossLevelSprite = Sprite::Load("ui/target_fox");
}

void AddStreakRow(LevelSelectGUIPopup& popup, Node& rows) {
    Node& streak = Kit::Inset(rows, {}, {kRowWidth, 124}).GetNode();
    // The whole row is the container, so switching it off takes the flame, text and boosters with
    // it.
    popup.rewardBoosterContainer = streak;
    Node& flame = Kit::Icon(streak, "map_ui/flame", {-180, 4}, 104).GetNode();
    popup.rewardStreakAmountText = Kit::Heading(flame, {}, {0, -16}, 44, 64);
    Kit::Body(streak, Kit::Term("map_streak_boosters"), {-14, 0}, {210, 100}, 26);
    popup.streakRewardBoostersController = GUI3BoostersGroup::Build(streak, {162, 0}, {124, 108});
}

} // namespace

LevelSelectGUIPopup& LevelSelectGUIPopup::Build(Node& parent) {
    auto [popup, frame] = Create<LevelSelectGUIPopup>(parent, kName, {.size = kPanelSize});
    popup.container = frame.content;
    popup.levelText = frame.title;
    popup.closeButton = frame.close;
    popup.closeButton->onClick.Connect(&popup, &LevelSelectGUIPopup::Close);

    popup.headerImage = frame.title.GetNode().Parent()->Get<Image>();
    // Found by its path, so this has to come before the pieces move under "Frame" below.
    popup.backgroundFrameImage = frame.content.Find("Panel/panel_wood")->Get<Image>();
    // Taken from the fresh frame, before ShowTarget can put the hard look on it.
    popup.normalLevelHeaderSprite = popup.headerImage->GetSprite();
    popup.normalLevelBackgroundFrameSprite = popup.backgroundFrameImage->GetSprite();
    popup.hardLevelHeaderSprite = Sprite::Load("map_ui/ribbon_hard");
    popup.hardLevelBackgroundFrameSprite = Sprite::Load("map_ui/panel_hard");

    // First, so that the ribbon lies over the foot of the board.
    popup.rewardsGroup = Kit::Group(frame.content, "Rewards", {0, kPanelSize.y / 2 + 118}).SetAsFirstSibling();
    popup.rewardBoardAnimation = GUIRewardBoardAnimation::Build(*popup.rewardsGroup, {});
    popup.rewardContainer = Kit::Group(*popup.rewardsGroup, "Items", {0, 6});

    popup.hardLevelTag = Kit::Plate(frame.content, "ui/badge_gold", {-196, kPanelSize.y / 2 - 88}, {150, 44})
                             .GetNode()
                             .SetLocalRotation(12);
    Kit::Heading(*popup.hardLevelTag, Kit::Term("map_tough_level"), {0, 1}, 26, 124);

    Node& rows = Kit::PopupColumn(frame);
    popup.m_rows = rows;
    popup.stars = Kit::Stars(rows, {}, 0.72f);
    popup.normalStarSprite = Sprite::Load("ui/star");
    popup.grayStarSprite = Sprite::Load("ui/star_empty");
    AddTargetRow(popup, rows);
    AddStreakRow(popup, rows);
    popup.dungeonProgressController = GUIDungeon_ProgressController::Build(rows);
    popup.m_progressRow = popup.dungeonProgressController->GetNode();

    popup.playButton = Kit::PillButton(rows, "play", Kit::Term("map_play"), {});
    popup.playButton->onClick.Connect(&popup, &LevelSelectGUIPopup::PlayInGame);
    popup.freeBoosterButton = BoosterVideoOffer::Build(rows, "start_with_a", {});
    popup.freeBoosterButton->onClick.Connect(&popup, &LevelSelectGUIPopup::StartWithBooster);

    // Listed before "Frame" is made, so that it is not moved into itself. What is added to the
    // content after this, like the hand, stays outside the panel and is not scaled by Arrange.
    const std::vector<Ref<Node>> pieces = frame.content.Children();
    popup.m_panel = Kit::Group(frame.content, "Frame");
    for (const Ref<Node>& piece : pieces)
        piece->SetParent(popup.m_panel, Keep::LocalPose);
    return popup;
}

Node& LevelSelectGUIPopup::AddRewardRow(int rewardCount) {
    const Engine::BuildScope wiredBeforeAwake;
    // Four rewards need 368 and shrink to 0.75; up to three keep their size.
    const float width = static_cast<float>(rewardCount) * (kRewardSize + kRewardGap);
    Node& row = Kit::Row(*rewardContainer, {}, kRewardGap).SetLocalScale(std::min(kBoardWidth / width, 1.0f));
    GUIRewardedItem::Build(row, {}, kRewardSize);
    return row;
}

void LevelSelectGUIPopup::Arrange() {
    // Rows were just switched on or off, and without this their size could still be the old one.
    Engine::LayoutGroup::RebuildNow(*m_rows);
    const float height = m_rows->Size().y + kPanelMargins;
    const float rise = rewardsGroup->IsActiveSelf() ? kRewardsRise : kRibbonRise;
    // Rows of 888 with the board give 1000 + 350, a scale of about 0.85 and a y of about -125.
    // Half the scaled rise is taken off so that panel and board are centred together.
    const float scale = std::min(kMostHeight / (height + rise), 1.0f);
    m_panel->SetLocalScale(scale).At(0, 24 - rise / 2 * scale);
}
