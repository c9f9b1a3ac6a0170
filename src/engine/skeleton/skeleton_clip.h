// One named animation of a skeleton: what it does to each bone over time.
#pragma once

#include "engine/tween/timeline.h"

namespace Engine {

// A bone relative to its parent, in pixels and degrees.
struct BonePose {
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};
    Color tint;
    float alpha = 1;
    // Its place in a skin; the first place is always empty.
    std::size_t sprite = 0;
};

struct BoneAnimation {
    std::size_t bone = 0;
    // Of the pose itself, not of the offsets from the setup pose that the file gives.
    Timeline<Vec2> position;
    Timeline<float> rotation;
    Timeline<Vec2> scale;
    Timeline<Color> tint;
    Timeline<float> alpha;
    Timeline<std::size_t> sprite;

    BonePose Sample(float time, const BonePose& unkeyed) const;
};

struct SkeletonClip {
    std::string name;
    float duration = 0;
    std::vector<BoneAnimation> bones;

    // Overwrites what the clip keys, and leaves the rest of the pose.
    void Apply(float time, std::vector<BonePose>& pose) const;
    // The same, only `weight` of the way from where the clip before it stopped.
    void ApplyMixed(float time, const SkeletonClip& before, float timeBefore, float weight,
                    std::vector<BonePose>& pose) const;
};

} // namespace Engine
