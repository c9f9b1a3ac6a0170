/*
 * Builds skeletons from JSON written on the spot, drives them by hand with Advance or through the
 * world with Wait, and judges them by the quads they draw. Make stores one file per skeleton, and
 * MakeSlider supplies the one-bone figure that the playback tests share. Between them the tests
 * cover the hierarchy, keys, skins, tracks, blending, completion and the complaints about faulty
 * files.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/animation/animation_test.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class SkeletonTest : public AnimationTest {
protected:
    Skeleton& Make(const std::string& json) {
        const std::string name = fmt::format("figure{}", ++m_made);
        Write("skeletons/" + name + ".json", json);
        return Node::Create(name).Add<Skeleton>(name);
    }

    // The bone rests at (0, 5) and its sprite is 10 wide, which the expected numbers build on. A
    // key reads as time, value and easing, and one without a time holds from the start. Without a
    // "duration" a clip lasts until its last key, so "jump" takes 1.5 s because of its sprite.
    Skeleton& MakeSlider() {
        return Make(R"({"atlas": "test", "bones": [{"name": "body", "at": [0, 5], "sprite": "dot"}], "clips": {
            "right": {"body": {"move": "1: 100 0 Linear"}},
            "left": {"duration": 0.5, "body": {"move": "-100 0"}},
            "grow": {"body": {"scale": "0: 0, 1: 10 Linear"}},
            "jump": {"body": {"move": "1: 0 50 Step", "sprite": "0.5: block, 1.5: -"}}}})");
    }

private:
    int m_made = 0;
};

TEST_F(SkeletonTest, BonesAreDrawnInListOrderAndInheritFromParentsListedLater) {
    Skeleton& skeleton = Make(R"({"atlas": "test", "bones": [
        {"name": "hand", "parent": "arm", "at": [30, 0], "sprite": "dot", "tint": "#ff0000"},
        {"name": "arm", "at": [100, 0], "rotate": 90, "scale": 2, "alpha": 0.2, "sprite": "test/block"}]})");

    const std::vector<Quad> quads = Drawn(skeleton);
    ASSERT_EQ(quads.size(), 2u);
    // The arm turns the hand's (30, 0) by 90 degrees to (0, 30), doubles it to (0, 60) and adds
    // its own (100, 0). Its scale makes the hand 10 * 2 wide, and its alpha of 0.2 takes the red
    // to 51.
    EXPECT_THAT(quads[0].center, IsNear(100, 60));
    EXPECT_EQ(quads[0].width, 20);
    EXPECT_THAT(quads[0].color, ElementsAre(51, 0, 0, 51));
    EXPECT_EQ(quads[1].width, 100);
}

TEST_F(SkeletonTest, KeysOffsetTheSetupPoseAndStepsAndSpritesSwitchOnTime) {
    Skeleton& skeleton = MakeSlider();
    EXPECT_EQ(skeleton.Play("right"), 1);
    skeleton.Advance(0.25f);
    EXPECT_THAT(Drawn(skeleton).at(0).center, IsNear(25, 5));

    skeleton.SetToSetupPose();
    EXPECT_EQ(skeleton.Play("jump"), 1.5f);
    skeleton.Advance(0.75f);
    // At 0.75 the sprite has switched at 0.5, but the Step key at 1 is still ahead, so the bone
    // has not moved at all.
    EXPECT_THAT(Drawn(skeleton).at(0).center, IsNear(0, 5));
    EXPECT_EQ(Drawn(skeleton).at(0).width, 50);
    skeleton.Advance(0.25f);
    EXPECT_THAT(Drawn(skeleton).at(0).center, IsNear(0, 55));
    skeleton.Advance(9);
    EXPECT_TRUE(Drawn(skeleton).empty());
}

TEST_F(SkeletonTest, SkinsFillPlaceholdersAndFallBackOnTheDefault) {
    Skeleton& skeleton = Make(R"({"atlas": "test",
        "bones": [{"name": "body", "sprite": "dot_{colour}"}, {"name": "hat", "sprite": "{hat}"}],
        "skins": {"default": {"colour": "green"}, "party": {"hat": "block"}}})");
    const auto widthsIn = [&](const char* skin) {
        skeleton.SetSkin(skin);
        std::vector<float> widths;
        for (const Quad& quad : Drawn(skeleton))
            widths.push_back(quad.width);
        return widths;
    };
    EXPECT_THAT(widthsIn("default"), ElementsAre(24));
    // "violet" has no entry under "skins", yet it picks dot_violet, which is 30 wide. The hat
    // finds no sprite in the first two skins and is left out without a complaint.
    EXPECT_THAT(widthsIn("violet"), ElementsAre(30));
    // "party" says nothing of the colour, so that comes from "default" and gives the green 24; the
    // hat adds the block of 50.
    EXPECT_THAT(widthsIn("party"), ElementsAre(24, 50));
    EXPECT_THAT(errors.Lines(), ElementsAre());
}

TEST_F(SkeletonTest, ClipsCompleteInTheSkeletonsOwnTimeAndTheQueueWaitsForALoopsRound) {
    Skeleton& skeleton = MakeSlider();
    std::vector<std::string> completed;
    skeleton.onComplete.Connect(&skeleton, [&](const std::string& clip) { completed.push_back(clip); });
    skeleton.SetTimeScale(2);
    skeleton.Play("right", true);
    Wait(0.6f);
    // 0.6 s at double speed is 1.2 s of the clip, so its second round stands at 0.2 of the way to
    // 100.
    EXPECT_NEAR(Drawn(skeleton).at(0).center.x, 20, 0.1);

    skeleton.Queue("left");
    // Brings the clip to 1.8 s, just short of the end of its second round, so "left" still has to
    // wait.
    Wait(0.3f);
    EXPECT_EQ(skeleton.CurrentClip(), "right");
    Wait(3);
    EXPECT_EQ(skeleton.CurrentDuration(), 0.5f);
    EXPECT_THAT(completed, ElementsAre("right", "right", "left"));
}

TEST_F(SkeletonTest, AListenerMayLoadAnotherSkeleton) {
    Skeleton& skeleton = MakeSlider();
    skeleton.Play("right");
    skeleton.Play("grow", false, 1);
    // Both clips last 1 s, so both end within the one Advance below. The listener replaces the
    // skeleton's data in the middle of that call, which therefore must not rely on the tracks it
    // began with.
    skeleton.onComplete.Connect(&skeleton, [&](const std::string&) { skeleton.Load(""); });
    skeleton.Advance(2);
    EXPECT_EQ(skeleton.CurrentClip(), "");
}

TEST_F(SkeletonTest, ClipsBlendUnlessTheOldWasNeverSeenOrTheNewEntersFromNothing) {
    Skeleton& skeleton = MakeSlider();
    skeleton.Play("right");
    skeleton.Play("left");
    // "right" was replaced before any time passed, so "left" shows at full strength at once.
    EXPECT_THAT(Drawn(skeleton).at(0).center, IsNear(-100, 5));

    skeleton.Advance(0.2f);
    skeleton.Play("jump");
    skeleton.Advance(Skeleton::kDefaultMixSeconds / 4);
    // A quarter of the mix from -100 to 0 is -75, as "jump" has no offset before its key at 1.
    EXPECT_THAT(Drawn(skeleton).at(0).center, IsNear(-75, 5));

    skeleton.Play("grow");
    skeleton.Advance(0.02f);
    // "grow" begins at scale 0, so it is not mixed: 0.02 s in, the scale is 0.2 and the width 2. A
    // blend with the old full size would show it far larger.
    EXPECT_EQ(Drawn(skeleton).at(0).width, 2);
}

TEST_F(SkeletonTest, AHigherTrackOverridesOnlyWhatItKeys) {
    Skeleton& skeleton = MakeSlider();
    skeleton.Play("right");
    skeleton.Play("grow", false, 1);
    skeleton.Advance(0.5f);
    EXPECT_THAT(Drawn(skeleton).at(0).center, IsNear(50, 5));
    // Track 1 keys the scale alone, which is 5 halfway, while the position still comes from
    // "right" on track 0.
    EXPECT_EQ(Drawn(skeleton).at(0).width, 50);
    skeleton.ClearTrack(1);
    EXPECT_EQ(Drawn(skeleton).at(0).width, 10);
}

TEST_F(SkeletonTest, WhatIsMissingIsNamedAndChangesNothing) {
    Skeleton& skeleton = MakeSlider();
    skeleton.Play("right");
    EXPECT_EQ(skeleton.Play("dance"), 0);
    skeleton.SetSkin("gold");
    EXPECT_EQ(skeleton.CurrentClip(), "right");
    EXPECT_EQ(Drawn(skeleton).size(), 1u);
    EXPECT_TRUE(Drawn(Node::Create("ghost").Add<Skeleton>("ghost")).empty());
    for (const char* name : {"dance", "gold", "skeletons/ghost.json"})
        EXPECT_TRUE(errors.Contains(name)) << name;
}

TEST_F(SkeletonTest, ASlipInTheFileIsReported) {
    // The capture gathers the log of all cases, so a complaint must be a text that no earlier case
    // brings about, or its check proves nothing.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": [{"name": "a", "rotation": 3}]})", "rotation"},
        {R"({"bones": [{"name": "a", "parent": "nobody"}]})", "nobody"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "two bones"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})", "ancestor"},
        {R"({"bones": [{"name": "a"}], "clips": {"c": {"a": {"rotate": "1: 5 OutBak"}}}})", "OutBak"},
        {R"({"bones": [{"name": "a"}], "clips": {"c": {"a": {"alpha": "1: 0, 0.5: 1"}}}})", "order of time"},
    };
    for (const auto& [json, complaint] : cases) {
        Make(json);
        EXPECT_TRUE(errors.Contains(complaint)) << json;
    }
}

} // namespace
