/*
 * Plays a clip once, then loops the idle one. Configure holds the skeleton at the start of the
 * appear clip with a time scale of 0, and AnimateAppear sets it running, so a hit needs
 * AnimateAppear before it to be seen moving.
 */
#include "ui/widgets/gui_reward_board_animation.h"

#include "engine/skeleton/skeleton.h"

GUIRewardBoardAnimation& GUIRewardBoardAnimation::Build(Node& parent, Vec2 at) {
    Node& node = parent.AddChild("Reward Board").SetAnchoredPosition(at);
    auto& board = node.Add<GUIRewardBoardAnimation>();
    board.characterAnimation = node.Add<Skeleton>("reward_board");
    board.characterAnimation->SetMixSeconds(0);
    board.Configure();
    return board;
}

void GUIRewardBoardAnimation::Start() {
    // Build assigns the skeleton; a board made otherwise takes the one on its own node.
    if (!characterAnimation)
        characterAnimation = GetNode().Get<Skeleton>();
    // In a popup this hook waits for the first showing, which may have set the board going already.
    if (!m_hasAppeared)
        characterAnimation->SetTimeScale(0);
}

void GUIRewardBoardAnimation::Configure() {
    characterAnimation->Play(appearAnimation);
    characterAnimation->SetTimeScale(0);
}

Routine GUIRewardBoardAnimation::AnimateAppear() {
    m_hasAppeared = true;
    characterAnimation->SetTimeScale(1);
    co_await PlayThenIdle(appearAnimation);
}

Routine GUIRewardBoardAnimation::AnimateHit() {
    return PlayThenIdle(hitAnimation);
}

Routine GUIRewardBoardAnimation::PlayThenIdle(std::string clip) {
    // Play returns the seconds to wait. The clip's name is taken by value, so the coroutine owns
    // it across the wait.
    co_await Seconds{characterAnimation->Play(clip)};
    characterAnimation->Play(idleAnimation, true);
}
