/*
 * Steps a world by chosen amounts of time and checks where tweens have put a node and which
 * callbacks have run. Single tweens, sequences, loops and paths act on the same fixture node, so
 * later tweens start from where earlier ones left it. Several steps are longer than a tween or a
 * sequence step, which shows how leftover time is carried on.
 */
#include "engine/core/guard.h"
#include "engine/tween/tween.h"
#include "support/world_test.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Tweens : public WorldTest {
protected:
    // Linear, so that positions follow directly from the elapsed share of time.
    Tween SlideX(float to, float seconds) { return Tween::LocalMoveX(node, to, seconds).SetEase(Ease::Linear); }
    float X() const { return node.LocalPosition().x; }

    Node& node = Node::Create("Node");
};

} // namespace

TEST_F(Tweens, OneReadsItsStartLateRunsWhileInactiveAndEndsExactly) {
    SlideX(0.3f, 1).SetDelay(0.5f);
    Tween::LocalMoveY(node, 8, 1);
    // Set after both tweens were created: they must read this position, not the earlier one, when
    // they begin.
    node.SetActive(false).SetLocalPosition({10.3f, 0});
    world.Step(0.5f);
    // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, and 0.75 of 8 is 6. X has just used up its
    // delay.
    EXPECT_THAT(node.LocalPosition(), IsNear(10.3f, 6)) << "the default ease is out-quad";
    world.Step(0.5f);
    EXPECT_NEAR(X(), 5.3f, 1e-4);
    world.Step(7);
    // Compared without tolerance, so the end must be the target itself and not a sum that rounding
    // has shifted.
    EXPECT_EQ(node.LocalPosition(), Vec2(0.3f, 8));
}

TEST_F(Tweens, ASequenceCarriesLeftoverTimeAndSkipsNoStep) {
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(X()); };
    const Tween sequence = Tween::Sequence(node)
                               .Append(SlideX(1, 1))
                               .Join(Tween::Scale(node, 2, 0.5f))
                               .AppendCallback(note)
                               .Append(SlideX(5, 0).OnComplete(node, note))
                               .AppendInterval(1)
                               .Append(SlideX(9, 2))
                               .OnComplete(node, note);
    // 1 for the slide, 0 for the joined scale and the instant slide, 1 for the interval and 2 for
    // the last slide.
    EXPECT_EQ(sequence.Duration(), 4);
    world.Step(3);
    // One step of 3 passes the callback, the instant slide and the interval, then stops halfway
    // between 5 and 9.
    EXPECT_FLOAT_EQ(X(), 7);
    world.Step(3);
    world.Step(3);
    EXPECT_THAT(seen, ElementsAre(1, 5, 9));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweens, SequencesLoopEitherWay) {
    for (const auto& [type, expected] : {std::pair{LoopType::Restart, 0.5f}, std::pair{LoopType::Yoyo, 2.0f}}) {
        node.SetLocalPosition({});
        const Tween loop =
            Tween::Sequence(node).Append(SlideX(1, 1)).Append(SlideX(3, 1)).SetLoops(Tween::kForever, type);
        world.Step(2.5f);
        // Half a second into the second round, Restart is on its way from 0 to 1, while Yoyo runs
        // back from 3 at speed 2. After 4.5 seconds both are in a forward round at 0.5.
        EXPECT_FLOAT_EQ(X(), expected);
        world.Step(2);
        EXPECT_FLOAT_EQ(X(), 0.5f);
        // An endless loop would go on moving the node during the next round of the test.
        loop.Kill();
    }
}

TEST_F(Tweens, ASequenceTakesAnEaseOverTheWholeAndRestartsFromItsFirstValues) {
    int completions = 0;
    const Tween sequence = Tween::Sequence(node).Append(SlideX(2, 1)).Append(SlideX(4, 1));
    // KeepAlive is what allows Restart after the sequence has completed.
    sequence.SetEase(Ease::InQuad).KeepAlive().OnComplete(node, [&] { ++completions; });
    for (int round = 1; round <= 2; ++round) {
        world.Step(1);
        // In-quad turns half of the time into a quarter, 0.5 of 2 seconds, where the first slide
        // is at 1. Reading the start anew in round two would begin at 4 and give 3.
        EXPECT_FLOAT_EQ(X(), 1);
        world.Step(1);
        world.Step(1);
        EXPECT_EQ(completions, round);
        sequence.Restart();
    }
}

TEST_F(Tweens, KillingStopsOnlyThatTargetAndRunsNoCallback) {
    Node& other = Node::Create("Other");
    SlideX(4, 2).OnComplete(node, [] { FAIL(); });
    Tween::Scale(other, 3, 2);
    world.Step(1);
    Tween::KillAll(node);
    world.Step(1);
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_EQ(other.LocalScale().x, 3);
}

TEST_F(Tweens, OneMayBeCompletedFromItsOwnCallback) {
    int completions = 0;
    const Tween sequence = Tween::Sequence(node).OnComplete(node, [&] { ++completions; });
    // The callback completes its sequence before the slide has begun, so the slide still has to be
    // brought to its end of 4.
    sequence.AppendCallback([&] { sequence.Complete(); }).Append(SlideX(4, 2));
    const Tween scale = Tween::Scale(node, 3, 2).OnComplete(node, [&] { ++completions; });
    scale.OnUpdate(node, [&] { scale.Complete(); });
    for (int frame = 0; frame < 3; ++frame) {
        world.Step(0.9f);
        EXPECT_EQ(X(), 4);
        EXPECT_EQ(node.LocalScale().x, 3);
        // One completion per tween, even though Complete is called from within the tween's own
        // update, and none in later frames.
        EXPECT_EQ(completions, 2);
    }
}

TEST_F(Tweens, AnExceptionEndsTheTween) {
    // Going through an empty Ref throws inside the setter. The second step adds no further
    // exception, as the tween has ended.
    const Tween faulty = Tween::Value(node, 0, 1, 1, [](float) {
        Ref<Node> {
            } -> Destroy();
    });
    world.Step(2);
    world.Step(2);
    EXPECT_EQ(TakeCaughtExceptions().size(), 1u);
    EXPECT_FALSE(faulty.IsActive());
}

TEST_F(Tweens, PathsKeepAnEvenSpeedAndShakesComeToRest) {
    Tween::Path(node, {{3, 0}, {3, 0}, {3, 1}}, 4).SetEase(Ease::Linear);
    world.Step(3.5f);
    // The path is 3 + 0 + 1 = 4 long and takes 4 seconds, so 3.5 seconds lead to (3, 0.5). The
    // repeated point has no length and must not take time or cause a division by zero.
    EXPECT_THAT(node.Position(), IsNear(3, 0.5f));
    world.Step(1);

    Tween::Path(node, {{4, 2}, {5, 1}}, 2, PathType::CatmullRom).SetEase(Ease::Linear);
    world.Step(1);
    // The curve from (3, 1) over (4, 2) to (5, 1) is symmetric, so half of the time is at its
    // middle point.
    EXPECT_THAT(node.Position(), IsNear(4, 2));
    world.Step(1);

    Tween::ShakePosition(node, {1, 1}, 1);
    world.Step(0.1f);
    EXPECT_GT(Distance(node.Position(), {5, 1}), 0.1f);
    world.Step(1);
    EXPECT_EQ(node.Position(), Vec2(5, 1));
}

TEST(Eases, EachIsContinuousFromZeroToOne) {
    // Walks the enum by number up to InOutBounce; an ease added after that one needs a new upper
    // bound here.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease)
        for (int step = 0; step < 1000; ++step) {
            const auto at = [&](int i) { return Evaluate(static_cast<Ease>(ease), static_cast<float>(i) / 1000); };
            ASSERT_NEAR(at(step), at(step + 1), 0.05f) << "ease " << ease << " at " << step;
        }
    // This ease first swings back below its start, so callers cannot assume values between 0 and
    // 1.
    EXPECT_LT(Evaluate(*ParseEase("in-back"), 0.3f), 0);
    EXPECT_EQ(ParseEase("InOutBounce"), Ease::InOutBounce);
}

TEST(Curves, TheyPassThroughTheirKeysWithoutOvershooting) {
    const Curve curve{{0, 0}, {0.1f, 1}, {0.9f, 1.1f}, {1, 0}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
    // Also samples outside the keys, from -0.5 to 1.5. The limit leaves a little room for rounding
    // above the highest key, 1.1.
    for (float t = -0.5f; t < 1.5f; t += 0.01f)
        EXPECT_THAT(curve.Evaluate(t), testing::AllOf(testing::Ge(0), testing::Le(1.10001f))) << t;
}
