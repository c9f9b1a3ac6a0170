/*
 * Loads the skeletons and particle effects found under the current resource root, expecting no
 * complaint in the log, and then checks the motion of the clips. NamesIn supplies the names to
 * load, PoseAt samples a clip at a time, and Apart measures the gap between two such poses. A clip
 * has to differ visibly somewhere from its first pose or the setup pose, and a start clip has to
 * close on itself.
 */
#include "engine/core/log.h"
#include "engine/particles/particle_effect.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/skeleton_clip.h"
#include "engine/skeleton/skeleton_data.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace {

// Turns a path into the name that Load takes: "skeletons/a/b.json" becomes "a/b". The check for
// emptiness keeps the loops over the names from passing without having looked at anything.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& path : Resources::List(folder))
        names.push_back(std::filesystem::path(path).lexically_relative(folder).replace_extension());
    EXPECT_FALSE(names.empty());
    return names;
}

TEST(ShippedAnimations, AllLoadWithEverySpriteOfEverySkin) {
    // Has to exist before the first load, as the last line judges the log of all of them together.
    const Log::Capture errors;
    for (const std::string& name : NamesIn("skeletons")) {
        const auto data = SkeletonData::Load(name);
        EXPECT_TRUE(data->startClip.empty() || data->clips.contains(data->startClip)) << name;
    }
    for (const std::string& name : NamesIn("particles"))
        EXPECT_FALSE(ParticleEffect::Load(name)->emitters.empty()) << name;
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

// How far apart two poses are: the largest step of any bone that shows in either, in pixels, degrees, hundredths of
// scale or of alpha, or a whole step for another sprite or tint.
struct Gap {
    float size = 0;
    std::size_t bone = 0;
};

// Compares bone by bone by index, so b must have at least as many bones as a. A bone that is all
// but transparent in both poses is skipped, since nobody sees it jump.
Gap Apart(const std::vector<BonePose>& a, const std::vector<BonePose>& b) {
    constexpr float kUnseen = 0.01f;
    Gap widest;
    for (std::size_t bone = 0; bone < a.size(); ++bone) {
        const BonePose& x = a[bone];
        const BonePose& y = b[bone];
        if (std::max(x.alpha, y.alpha) < kUnseen)
            continue;
        // Takes the short way round: 350 and 10 degrees differ by 340, whose remainder is -20, so
        // the turn is 20.
        const float turn = std::abs(std::remainder(x.rotation - y.rotation, 360.0f));
        const float size =
            std::max({Distance(x.position, y.position), turn, 100 * Distance(x.scale, y.scale),
                      100 * std::abs(x.alpha - y.alpha), x.sprite == y.sprite && x.tint == y.tint ? 0.0f : 100.0f});
        if (size > widest.size)
            widest = {size, bone};
    }
    return widest;
}

// Starts from a new setup pose at every call, so nothing of an earlier sample is left in bones
// that the clip does not key.
std::vector<BonePose> PoseAt(const SkeletonData& data, const SkeletonClip& clip, float time) {
    std::vector<BonePose> pose = data.SetupPose();
    clip.Apply(time, pose);
    return pose;
}

TEST(ShippedAnimations, EveryClipMovesAndTheOneThatLoopsByItselfEndsWhereItBegins) {
    constexpr int kSamples = 40;
    constexpr float kStill = 0.5f;
    for (const std::string& name : NamesIn("skeletons")) {
        const auto data = SkeletonData::Load(name);
        for (const auto& [clipName, clip] : data->clips) {
            // A clip of no length sets a pose, as a box that is not ticked.
            if (clip.duration == 0)
                continue;
            const std::vector<BonePose> first = PoseAt(*data, clip, 0);
            // Starting from the distance to the setup pose lets a clip pass that holds one pose,
            // provided it is another one than the setup pose.
            float widest = Apart(first, data->SetupPose()).size;
            for (int sample = 1; sample <= kSamples; ++sample)
                widest = std::max(widest, Apart(first, PoseAt(*data, clip, clip.duration * sample / kSamples)).size);
            EXPECT_GT(widest, kStill) << name << " " << clipName << " stands still";
        }
        if (!data->startClip.empty()) {
            const SkeletonClip& loop = data->clips.at(data->startClip);
            const Gap seam = Apart(PoseAt(*data, loop, 0), PoseAt(*data, loop, loop.duration));
            EXPECT_LT(seam.size, kStill) << name << " " << data->startClip << " jumps by " << seam.size << " at "
                                         << data->bones[seam.bone].name << " as it starts over";
        }
    }
}

} // namespace
