/*
 * Builds and drives one numbered quest marker: an icon with a pending, gift or passed sprite, a
 * tick and a jump. Build makes the nodes and Configure sets the state to show; both Animate
 * methods first go through StopJumping, so that they start from the rest pose.
 */
#include "events/daily_quest/gui_daily_quest_node.h"

#include "events/widgets/goal_motion.h"
#include "ui/kit/kit.h"

namespace {

constexpr float kSize = 92;

} // namespace

GUIDailyQuestNode& GUIDailyQuestNode::Build(Node& parent, Vec2 at, int number) {
    Image& image = Kit::Icon(parent, "", at, kSize);
    Node& root = image.GetNode().SetName("Quest");
    auto& node = root.Add<GUIDailyQuestNode>();
    node.nodeImage = image;
    node.normalNodeSprite = Sprite::Load("event_paths/quest_pending");
    node.passedNodeSprite = Sprite::Load("event_paths/quest_passed");
    node.tickObject = Kit::Icon(root, "ui/icon_check", {0, 6}, 46).GetNode();
    Kit::Heading(root, std::to_string(number), {0, -36}, 28, kSize);
    return node;
}

void GUIDailyQuestNode::Configure(Sprite giftBoxSprite, bool didQuestComplete) {
    // A gift box replaces only the pending look; a completed quest shows the passed sprite even if
    // it has one.
    const Sprite pending = giftBoxSprite ? giftBoxSprite : normalNodeSprite;
    nodeImage->SetSprite(didQuestComplete ? passedNodeSprite : pending);
    tickObject->SetActive(didQuestComplete);
    StopJumping();
}

void GUIDailyQuestNode::StopJumping() {
    m_jumpAnimation.Kill();
    Node& node = GetNode();
    // Recorded once, at the first stop, before AnimateJumping has moved anything. Taken anew in
    // mid-jump, it would make the displacement permanent.
    if (!m_rest)
        m_rest = Pose{node.AnchoredPosition(), node.LocalScale()};
    node.SetAnchoredPosition(m_rest->position).SetLocalScale(m_rest->scale);
}

void GUIDailyQuestNode::AnimateJumping() {
    StopJumping();
    m_jumpAnimation = GoalMotion::Jump(*this, GetNode());
}

void GUIDailyQuestNode::AnimateCompletedQuest() {
    StopJumping();
    nodeImage->SetSprite(passedNodeSprite);
    GoalMotion::StampTick(*this, *tickObject->Get<Image>());
}
