/*
 * Evaluates a clip at a moment and writes the result over a pose. Apply replaces what is keyed,
 * while ApplyMixed evaluates two clips on copies of the same pose and blends them bone by bone.
 */
#include "engine/skeleton/skeleton_clip.h"

namespace Engine {
namespace {

constexpr float kFullTurn = 360;

BonePose Mix(const BonePose& from, const BonePose& to, float weight) {
    // Turns the short way round: from 350 to 10 the remainder of 340 is -20, so halfway gives 10 -
    // 10 = 0, not 180.
    const float shortestTurn = std::remainder(from.rotation - to.rotation, kFullTurn);
    return {Lerp(from.position, to.position, weight), to.rotation + shortestTurn * (1 - weight),
            Lerp(from.scale, to.scale, weight),       Lerp(from.tint, to.tint, weight),
            Lerp(from.alpha, to.alpha, weight),       to.sprite};
}

bool IsUnseen(const BonePose& bone) {
    return bone.alpha == 0 || bone.scale.x == 0 || bone.scale.y == 0;
}

} // namespace

BonePose BoneAnimation::Sample(float time, const BonePose& unkeyed) const {
    return {position.Sample(time, unkeyed.position), rotation.Sample(time, unkeyed.rotation),
            scale.Sample(time, unkeyed.scale),       tint.Sample(time, unkeyed.tint),
            alpha.Sample(time, unkeyed.alpha),       sprite.Sample(time, unkeyed.sprite)};
}

void SkeletonClip::Apply(float time, std::vector<BonePose>& pose) const {
    // Time is held at the duration, so a clip that has ended keeps its last pose.
    for (const BoneAnimation& animation : bones)
        pose[animation.bone] = animation.Sample(std::min(time, duration), pose[animation.bone]);
}

void SkeletonClip::ApplyMixed(float time, const SkeletonClip& before, float timeBefore, float weight,
                              std::vector<BonePose>& pose) const {
    // Both clips start from this pose, so a bone that neither keys comes through the blend
    // unchanged.
    std::vector<BonePose> from = pose;
    before.Apply(timeBefore, from);
    Apply(time, pose);
    // A bone that this clip brings in from nothing must not flash up first.
    for (const BoneAnimation& animation : bones)
        if (IsUnseen(animation.Sample(0, {})))
            from[animation.bone] = pose[animation.bone];
    for (size_t bone = 0; bone < pose.size(); ++bone)
        pose[bone] = Mix(from[bone], pose[bone], weight);
}

} // namespace Engine
