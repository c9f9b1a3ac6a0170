/*
 * Builds the streak popup's nodes and stores those that change later in the popup's fields. A
 * stage with the character, the countdown, the message, a ladder of boards with its bar, and the
 * play button are added to one column in that order. Texts that depend on the event stay empty
 * until OnShow fills them.
 */
#include "core/const.h"
#include "engine/skeleton/skeleton.h"
#include "events/popups/gui_streak_popup.h"
#include "events/widgets/event_character.h"
#include "events/widgets/event_countdown.h"
#include "events/widgets/event_layout.h"
#include "ui/kit/kit.h"
#include "ui/widgets/gui_custom_mark_progress.h"

using EventLayout::kSectionWidth;

namespace {

constexpr Vec2 kBoardSize{156, 228};
// Boards are 156 wide, so this step leaves a gap of 14 between neighbours.
constexpr float kBoardStep = 170;

GUIStreakPopup::Board AddBoard(Node& parent, float x) {
    GUIStreakPopup::Board board;
    Node& node = Kit::Group(parent, "Board", {x, 24}, kBoardSize);
    board.node = node;
    board.glow = Kit::Picture(node, "events/streak_glow", {});
    board.image = Kit::Picture(node, "events/streak_board", {});
    board.targetWinCountText = Kit::Heading(node, {}, {0, 84}, 44, 120);
    Kit::Heading(node, Kit::Term("streak_in_a_row"), {0, 52}, 20, 130);
    board.rewardContainer = Kit::Grid(node, {0, -34}, 2, {60, 60}, {4, 4});
    board.mark = Kit::Picture(node, "events/mark", {0, -144});
    return board;
}

} // namespace

GUIStreakPopup& GUIStreakPopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIStreakPopup>(parent, Const::POPUP_STREAK, {.title = Kit::Term("streak_title")});
    frame.close->onClick.Connect(&popup, &GUIStreakPopup::Close);
    Node& column = Kit::PopupColumn(frame, 10);

    const EventLayout::Stage stage = EventLayout::AddStage(column);
    stage.scenery.SetSprite("events/scene_dusk");
    popup.characterAnimation = stage.character;
    EventCharacter::ShowInPopup(stage.character, Const::RM_EVENT_NAME_HOT_STREAK);
    // Placed after ShowInPopup so that this position is the last one set. It keeps the character
    // to the left of the level texts at x 112.
    popup.characterAnimation->GetNode().At(-104, 4);
    Kit::Heading(stage.node, Kit::Term("streak_level"), {112, 62}, 34, 220);
    popup.currentStreakLevel = Kit::Number(stage.node, {}, {112, -20}, 124, 200);

    popup.countdown = EventCountdown::Build(column, {});
    popup.messageText = Kit::Body(column, {}, {}, {kSectionWidth, 76}, 26);

    Node& ladder = Kit::Group(column, "Ladder", {}, {kSectionWidth, 284});
    // The same picture that AddBoard starts with, so that HighlightBoardStreak can put a board
    // back to normal.
    popup.normalRewardBoardSprite = Sprite::Load("events/streak_board");
    popup.highlightRewardBoardSprite = Sprite::Load("events/streak_board_reached");
    popup.backgroundRewardBoosterSprite = Sprite::Load("ui/slot");
    const Kit::BarParts bar = Kit::Bar(ladder, {0, -120}, {kSectionWidth, 32}, Kit::Tone::Gold);
    popup.progressBar = bar.node.Add<GUICustomMarkProgress>(bar.fill);
    popup.levelProgressArray = {0};
    for (const float x : {-kBoardStep, 0.0f, kBoardStep}) {
        popup.boards.push_back(AddBoard(ladder, x));
        // x is measured from the ladder's centre, and the bar is as wide as the ladder, so this is
        // the fill that ends at the board's middle. With a width of 500 the three would be 0.16,
        // 0.5 and 0.84. Each board needs its own value here, because ConfigureProgress pairs them
        // with the points.
        popup.levelProgressArray.push_back(0.5f + x / kSectionWidth);
    }

    Kit::PillButton(column, "play", Kit::Term("ig_play_btn"), {}).onClick.Connect(&popup, &GUIStreakPopup::Play);
    return popup;
}
