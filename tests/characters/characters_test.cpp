/*
 * Runs animated characters frame by frame and compares the order of the clips they show with the
 * order expected. The tests call a character's event methods, let time pass through Watch or Wait,
 * and then look at clips, colliders and states. Time moves only in those two helpers, so calls
 * made in a row fall within the same frame, which several tests use to make one call overtake
 * another.
 */
#include "characters/main_character.h"
#include "characters/more_balls_bag_animation.h"
#include "characters/more_balls_bag_controller.h"
#include "characters/play_animation_random.h"
#include "characters/worm_with_bag_character.h"
#include "engine/physics/collider.h"
#include "engine/skeleton/skeleton.h"
#include "support/world_test.h"

namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;

class CharacterTest : public WorldTest {
protected:
    // The clips that the skeleton shows over that time, each named once for as long as it stays.
    std::vector<std::string> Watch(const Skeleton& skeleton, float seconds) {
        // The list opens with the clip already showing, so a clip that runs on from an earlier
        // call is named again at the start of the next.
        std::vector<std::string> clips{std::string(skeleton.CurrentClip())};
        for (float time = 0; time < seconds; time += kFrame) {
            Step();
            if (skeleton.CurrentClip() != clips.back())
                clips.emplace_back(skeleton.CurrentClip());
        }
        return clips;
    }

    Node& stage = Node::Create("Stage");
};

class ClipQueue : public CharacterTest {
protected:
    ClipQueue() {
        // The skeleton has to be connected before Configure, after which the character rests in
        // "idle".
        character.characterAnimation = skeleton;
        character.Configure("default");
    }

    Skeleton& skeleton = stage.Add<Skeleton>("mascot");
    BaseCharacterAnimation& character = stage.Add<BaseCharacterAnimation>();
    std::vector<std::string> ended;
};

// Adding "miss" replaces the callback of "shot" while both clips stay queued. After one second
// "shot" is over and "miss" is playing, and still nothing has been called; the one entry comes
// when "miss" ends.
TEST_F(ClipQueue, OnlyTheLatestCallbackRunsAndOnlyAfterItsOwnClip) {
    character.AddAnimation("shot", false, [&] { ended.push_back("shot"); });
    character.AddAnimation("miss", false, [&] { ended.push_back("miss"); });
    EXPECT_THAT(Watch(skeleton, 1), ElementsAre("idle", "shot", "miss"));
    EXPECT_TRUE(ended.empty());
    EXPECT_THAT(Watch(skeleton, 3), ElementsAre("miss", "idle"));
    EXPECT_THAT(ended, ElementsAre("miss"));
}

TEST_F(ClipQueue, ALoopDropsWhatIsBehindItAndBecomesTheFallback) {
    character.AddAnimation("shot", false);
    character.AddAnimation("win", true);
    character.AddAnimation("miss", false);
    EXPECT_THAT(Watch(skeleton, 5), ElementsAre("idle", "shot", "win"));
    // Unlike AddAnimation, this does not wait for the current clip, so "clap" is the first one
    // seen. Afterwards the character returns to the loop "win" instead of "idle".
    character.AddEmptyAnimation("clap", false);
    EXPECT_THAT(Watch(skeleton, 2), ElementsAre("clap", "win"));
}

TEST_F(ClipQueue, ACallbackMayStartTheNextClipWithACallbackOfItsOwn) {
    // The inner call sets a new callback while the old one is still running, so clearing the old
    // one must not wipe out the new.
    character.AddEmptyAnimation("shot", false,
                                [&] { character.AddEmptyAnimation("miss", false, [&] { ended.push_back("miss"); }); });
    EXPECT_THAT(Watch(skeleton, 3), ElementsAre("shot", "miss", "idle"));
    EXPECT_THAT(ended, ElementsAre("miss"));
}

TEST_F(CharacterTest, TheMascotAimsOncePerShotAndStopsFidgetingWhenTheLevelEnds) {
    MainCharacter& mascot = MainCharacter::Build(stage);
    const Skeleton& skeleton = *mascot.characterAnimation;
    mascot.Configure("default");

    mascot.OnAiming();
    EXPECT_THAT(Watch(skeleton, 2), ElementsAre("aim", "idle"));
    // No shot was fired since the last aim, so this call changes nothing; OnFired is what makes
    // the next aim count.
    mascot.OnAiming();
    EXPECT_EQ(skeleton.CurrentClip(), "idle");
    mascot.OnFired();
    mascot.OnAiming();
    EXPECT_THAT(Watch(skeleton, 6), Contains(AnyOf("wave", "look_around", "stretch")));

    mascot.OnWinning();
    // Gives the clip in progress time to end. The 20 seconds after it are well beyond the 6 in
    // which a fidget was certain to show above.
    Wait(3);
    EXPECT_THAT(Watch(skeleton, 20), ElementsAre("win"));
}

TEST_F(CharacterTest, TheBagEndsAsItWasLastTold) {
    MoreBallsBagController& bag = MoreBallsBagController::Build(stage);
    // Waits until the last animation is over, and also checks that the bag can be touched exactly
    // when it can be seen.
    const auto isThere = [&] {
        Wait(2);
        EXPECT_EQ(bag.bagCollider->IsEnabled(), bag.bagAnimation->characterAnimation->IsVisible());
        return bag.bagCollider->IsEnabled();
    };
    bag.Configure();
    EXPECT_FALSE(isThere());
    bag.AnimateDisappear();
    bag.AnimateAppear();
    EXPECT_TRUE(isThere());
    bag.AnimateAppear();
    bag.AnimateDisappear();
    EXPECT_FALSE(isThere());
}

TEST_F(CharacterTest, ADecorationGoesThroughAllItsClips) {
    const Skeleton& bird = stage.Add<Skeleton>("meadow_bird");
    stage.Add<PlayAnimationRandom>().listAnimDontLoop = {0};
    EXPECT_THAT(Watch(bird, 3.9f), ElementsAre("idle"));
    EXPECT_THAT(Watch(bird, 90), testing::IsSupersetOf({"hop", "idle", "sing"}));
}

TEST_F(CharacterTest, TheWormComesWaitsAndLeavesButNotAfterAnEarlyWin) {
    using State = WormWithBagCharacter::WormAndBagState;
    WormWithBagCharacter& worm = WormWithBagCharacter::Build(stage);
    const Skeleton& skeleton = *worm.characterAnimation;
    worm.basePosition = {2, 1};
    worm.Configure();

    worm.MoveIn();
    EXPECT_THAT(Watch(skeleton, 5), ElementsAre("move_in", "move_to_idle", "idle"));
    EXPECT_THAT(worm.GetNode().LocalPosition(), IsNear(2, 1));
    EXPECT_TRUE(worm.characterCollider->IsEnabled());

    // Sent away half way in, he does not stop to wait.
    worm.MoveIn();
    Wait(2);
    worm.OnLosing();
    EXPECT_THAT(Watch(skeleton, 16), ElementsAre("idle_to_sad", "sad_and_walk"));
    EXPECT_EQ(worm.State(), State::NONE);

    worm.OnWinning();
    worm.MoveIn();
    // The win came first, so MoveIn is ignored: the state stays WON and the worm stays hidden.
    EXPECT_EQ(worm.State(), State::WON);
    EXPECT_FALSE(skeleton.IsVisible());
}

} // namespace
