#include "events/daily_quest/gui_daily_quest_node.h"

#include "ui/kit/kit.h"

namespace {

constexpr float kSize = 92;
constexpr float kJumpPauseSeconds = 0.5f;
constexpr float kTickStartScale = 1.5f;
constexpr float kTickSeconds = 0.5f;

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
    const Sprite pending = giftBoxSprite ? giftBoxSprite : normalNodeSprite;
    nodeImage->SetSprite(didQuestComplete ? passedNodeSprite : pending);
    tickObject->SetActive(didQuestComplete);
    StopJumping();
}

void GUIDailyQuestNode::StopJumping() {
    m_jumpAnimation.Kill();
    Node& node = GetNode();
    if (!m_rest)
        m_rest = Pose{node.AnchoredPosition(), node.LocalScale()};
    node.SetAnchoredPosition(m_rest->position).SetLocalScale(m_rest->scale);
}

void GUIDailyQuestNode::AnimateJumping() {
    struct Beat {
        float lift;
        Vec2 scale;
        float seconds;
        Ease ease;
    };
    constexpr Beat kBeats[] = {
        {-3, {1.5f, 0.5f}, 0.2f, Ease::InCubic},
        {13, {0.5f, 1.2f}, 0.5f, Ease::OutCubic},
        {0, {1, 1}, 0.5f, Ease::OutBounce},
    };

    StopJumping();
    Node& node = GetNode();
    m_jumpAnimation = Tween::Sequence(this);
    for (const Beat& beat : kBeats)
        m_jumpAnimation
            .Append(Tween::AnchoredMoveY(node, m_rest->position.y + beat.lift, beat.seconds).SetEase(beat.ease))
            .Join(Tween::Scale(node, m_rest->scale * beat.scale, beat.seconds).SetEase(beat.ease));
    m_jumpAnimation.AppendInterval(kJumpPauseSeconds).SetLoops(Tween::kForever);
}

void GUIDailyQuestNode::AnimateCompletedQuest() {
    StopJumping();
    nodeImage->SetSprite(passedNodeSprite);

    const Ref<Image> tick = tickObject->Get<Image>();
    tickObject->SetActive(true).SetLocalScale(kTickStartScale);
    tick->SetAlpha(0);
    Tween::Sequence(this).Append(Tween::Scale(tickObject, 1.0f, kTickSeconds)).Join(Tween::Fade(tick, 1, kTickSeconds));
}
