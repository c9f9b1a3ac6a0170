/*
 * Builds the two tween sequences for goals, each tied to the owner passed in: an endless jump,
 * which the caller gets back, and a single stamp of the tick.
 */
#include "events/widgets/goal_motion.h"

#include "engine/ui/image.h"

namespace GoalMotion {

namespace {

struct Beat {
    float lift;
    Vec2 scale;
    float seconds;
    Ease ease;
};

constexpr Beat kJumpBeats[] = {
    {-3, {1.5f, 0.5f}, 0.2f, Ease::InCubic},
    {13, {0.5f, 1.2f}, 0.5f, Ease::OutCubic},
    {0, {1, 1}, 0.5f, Ease::OutBounce},
};
constexpr float kRestSeconds = 0.5f;
constexpr float kTickStartScale = 1.5f;
constexpr float kTickSeconds = 0.5f;

} // namespace

Tween Jump(BaseBehaviour& owner, Node& goal) {
    Tween jump = Tween::Sequence(&owner);
    // Targets are taken from the pose at the time of the call, not from the beat before: a goal at
    // y 40 goes to 37, 53 and back to 40. The loop therefore does not drift, but a call in
    // mid-jump would take that pose as the rest.
    for (const Beat& beat : kJumpBeats)
        jump.Append(Tween::AnchoredMoveY(goal, goal.AnchoredPosition().y + beat.lift, beat.seconds).SetEase(beat.ease))
            .Join(Tween::Scale(goal, goal.LocalScale() * beat.scale, beat.seconds).SetEase(beat.ease));
    return jump.AppendInterval(kRestSeconds).SetLoops(Tween::kForever);
}

void StampTick(BaseBehaviour& owner, Image& tick) {
    Node& node = tick.GetNode().SetActive(true).SetLocalScale(kTickStartScale);
    tick.SetAlpha(0);
    Tween::Sequence(&owner).Append(Tween::Scale(node, 1, kTickSeconds)).Join(Tween::Fade(&tick, 1, kTickSeconds));
}

} // namespace GoalMotion
