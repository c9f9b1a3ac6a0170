/*
 * Checks what happens to nodes, components, routines, tweens and listeners when something ends
 * while others still refer to it. Recorder writes its hooks into a trace, whose order the tests
 * compare, and Actor ends itself from inside its own callback. Destroying and loading are asked
 * for first and carried out by a later Step, so the tests step before they look at the result.
 */
#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"
#include "support/world_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Trace = std::vector<std::string>;

// Holds the trace by reference, so the trace has to outlive the component up to and including
// OnDestroy.
struct Recorder : Component {
    Recorder(Trace& log, std::string label) : trace(log), name(std::move(label)) {}
    void Note(const char* hook) { trace.push_back(name + '.' + hook); }
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDestroy() override { Note("destroy"); }

    Trace& trace;
    std::string name;
};

// Acts from inside a routine, a tween's callback or a listener, and has more of each pending.
struct Actor : Component {
    Routine DoAct() {
        // Long enough to need memory of its own in usual string implementations, so a routine
        // resumed after its end would read freed memory instead of passing by luck.
        const std::string held(64, 'x');
        co_await NextFrame{};
        // Runs after the first wait, so the object ends while its routine is being resumed and not
        // while it is being started.
        Act();
        for (;;) {
            co_await NextFrame{};
            *later += static_cast<int>(held.size());
        }
    }
    void Act() {
        action(*this);
        // Still readable for the rest of the frame.
        text += GetNode().Name();
    }

    std::function<void(Actor&)> action;
    // Points at the test's counter, which work still pending after the end would raise above 0.
    int* later = nullptr;
    std::string text = std::string(64, 'y');
};

class Lifetime : public WorldTest {
protected:
    Trace trace;
};

class LifetimeEdge : public WorldTest, public testing::WithParamInterface<std::tuple<std::string, std::string>> {};

} // namespace

// Runs nine times, for three places to act from and three ways to end. Whatever is still pending
// on the actor counts into later, which has to stay 0.
TEST_P(LifetimeEdge, AnObjectMayEndInsideItsOwnCallback) {
    const auto [place, ending] = GetParam();
    Scenes::Register("Next", [] {});
    Signal<> signal;
    int later = 0;
    const Ref<Actor> actor = Node::Create("Actor").Add<Actor>();
    actor->later = &later;
    actor->action = [how = ending](Actor& self) {
        if (how == "node")
            self.GetNode().Destroy();
        else if (how == "component")
            self.DestroyComponent();
        else
            Scenes::Load("Next");
    };

    // A plain pointer, so the callbacks below have no check of their own: they must not be called
    // once the actor is gone.
    Actor* self = actor.Get();
    if (place == "routine")
        actor->StartRoutine(actor->DoAct());
    if (place == "tween")
        Tween::Sequence(actor).AppendCallback([self] { self->Act(); }).AppendInterval(0.1f).AppendCallback([&] {
            ++later;
        });
    if (place == "signal") {
        signal.Connect(self, &Actor::Act);
        // Acts at once, ahead of the frame. In this case the listener and the tween below are
        // therefore attached to an actor whose end has already been asked for.
        signal();
    }
    signal.Connect(self, [&] { ++later; });
    Tween::Value(actor, 0, 1, 0.2f, [self](float) { self->text += '.'; }).OnComplete(actor, [&] { ++later; });

    Step();
    EXPECT_FALSE(actor);
    // The listener's owner no longer exists here, so the signal has to pass it over.
    signal();
    // Outlasts both the 0.1 s interval and the 0.2 s tween, so either would have counted by now.
    Wait(0.5f);
    EXPECT_EQ(later, 0);
}

INSTANTIATE_TEST_SUITE_P(All, LifetimeEdge,
                         testing::Combine(testing::Values("routine", "tween", "signal"),
                                          testing::Values("node", "component", "scene")));

TEST_F(Lifetime, ARefNeverReachesTheNextOwnerOfItsSlot) {
    const Ref<Node> old = Node::Create("Old");
    const std::uint32_t slot = old->Id().slot;
    old->Destroy();
    Step();
    // Makes sure that the slot really is used again; otherwise the checks below would not show
    // that a Ref tells the two owners apart.
    ASSERT_EQ(Node::Create("Fresh").Id().slot, slot);
    EXPECT_FALSE(old);
    EXPECT_THROW(old->Name(), std::logic_error);
}

TEST_F(Lifetime, ASceneChangeKeepsItsOrder) {
    Node::Create("Old").Add<Recorder>(trace, "old");
    const Ref<Node> kept = Node::Create("Kept").KeepAcrossScenes();
    Scenes::Register("Next", [&] {
        Node::Create("A").Add<Recorder>(trace, "a");
        Node::Create("B").Add<Recorder>(trace, "b");
        Node::Create("Off").SetActive(false).Add<Recorder>(trace, "off");
        trace.push_back("built");
    });
    Scenes::OnLoaded().Connect(kept.Get(), [&](const std::string& name) { trace.push_back(name); });
    Time::SetScale(3);
    Scenes::Load("Next");
    Step(2);

    // The old scene is destroyed before the new one is built. The new components wake only after
    // the builder has returned, even the inactive one, then the listeners hear the name, and only
    // active components start and update.
    EXPECT_THAT(trace, ElementsAre("old.awake", "old.start", "old.update", "old.destroy", "built", "a.awake", "b.awake",
                                   "off.awake", "Next", "a.start", "b.start", "a.update", "b.update"));
    EXPECT_TRUE(kept);
    EXPECT_EQ(Time::Scale(), 1);
    // The trace is a member of this fixture and is destroyed before the WorldTest base, so the
    // recorders have to go while it still exists.
    Node::Root().DestroyChildren();
    Step();
}

TEST_F(Lifetime, WhatTheOldSceneDoesAsItEndsLeavesNothingBehind) {
    struct Untidy : Component {
        // Its frame, and with that the guard, is freed after the last hook and before the nodes.
        Routine DoHold() {
            // A shared_ptr made from nullptr still calls its deleter, so freeing the routine's
            // frame destroys the child at a point where the scene is already being torn down.
            const std::shared_ptr<void> guard(
                nullptr, [child = Ref<Node>(GetNode().AddChild("Held"))](void*) { child->Destroy(); });
            co_await Seconds{9};
        }
        void Awake() override { StartRoutine(DoHold()); }
        // Adds a node while the scene is ending; it must not survive into the next scene.
        void OnDestroy() override { Node::Create("Debris"); }
    };
    Node::Create("Untidy").Add<Untidy>();
    Scenes::Register("Empty", [] {});
    Scenes::Load("Empty");
    Step();
    EXPECT_EQ(Node::Root().ChildCount(), 0);
    EXPECT_NO_THROW(Step());
}

TEST_F(Lifetime, AnExceptionNamesItsObjectAndTheFrameGoesOn) {
    struct Faulty : Component {
        void Update() override {
            // Using an empty Ref throws, which makes this an Update that fails in every frame.
            Ref<Node> { } -> Destroy(); }
    };
    Node& parent = Node::Create("Popup");
    parent.AddChild("Title").Add<Faulty>();
    parent.Add<Recorder>(trace, "next");
    Step();
    EXPECT_THAT(TakeCaughtExceptions(), ElementsAre(HasSubstr("Faulty on Popup/Title")));
    // The recorder comes after the faulty component, so its update shows that the frame was not
    // cut short.
    EXPECT_EQ(trace.back(), "next.update");
    // An inactive node is not updated, so Faulty does not throw again in the step that destroys
    // it.
    parent.SetActive(false).Destroy();
    Step();
}

TEST_F(Lifetime, ListenersMayChangeTheSignalWhileItRuns) {
    const Object first, second, third;
    auto signal = std::make_unique<Signal<int>>();
    signal->Connect(&first, [&](int round) {
        trace.push_back("first");
        signal->Disconnect(&second);
        signal->Connect(&third, [&](int) { trace.push_back("third"); });
        if (round == 2)
            signal.reset();
    });
    signal->Connect(&second, [&](int) { trace.push_back("second"); });
    (*signal)(1);
    (*signal)(2);
    // "second" is disconnected before its turn in the first round. "third", connected during that
    // round, is first heard in the next one, and still is although the signal has been destroyed
    // by then.
    EXPECT_THAT(trace, ElementsAre("first", "first", "third"));
}

TEST_F(Lifetime, AMethodIsConnectedOnceAndDisconnectedAlone) {
    struct Counter : Object {
        void Add(int amount) { sum += amount; }
        void AddTenfold(int amount) { sum += 10 * amount; }
        int sum = 0;
    } counter;
    Signal<int> signal;
    signal.Connect(&counter, &Counter::Add);
    signal.Connect(&counter, &Counter::Add);
    signal.Connect(&counter, &Counter::AddTenfold);
    signal(1);
    signal.Disconnect(&counter, &Counter::AddTenfold);
    signal(1);
    // The first call adds 1 + 10, as the repeated connection counts once, and the second adds 1
    // after AddTenfold has been taken off.
    EXPECT_EQ(counter.sum, 12);
}

TEST_F(Lifetime, ThePoolHandsOutFreshObjectsAndForgivesBadReturns) {
    Templates::Register("Effects/Spark", [](Node& root) { root.SetLocalScale(2); });
    Pool& pool = Node::Create("Pool").Add<Pool>();
    const Ref<Node> spark = pool.Spawn("Effects/Spark", {3, 4});
    // Leaves the object in a state that the next spawn must not show: that one has to have the
    // template's scale of 2 again.
    spark->SetLocalScale(0);
    pool.Despawn(spark, 0.5f);
    Wait(0.4f);
    EXPECT_TRUE(spark->IsActive());
    Wait(0.2f);
    // The return was set for 0.5 s, and 0.6 have passed. The object is switched off but not yet
    // destroyed, as its position can still be read.
    EXPECT_FALSE(spark->IsActive());
    EXPECT_THAT(spark->Position(), IsNear(3, 4));

    Node& stranger = Node::Create("Stranger");
    Node& next = pool.Spawn("Effects/Spark");
    // spark has been returned already and stranger never came from this pool. Both calls have to
    // be ignored, without switching off the object handed out last.
    pool.Despawn(spark);
    pool.Despawn(stranger);
    EXPECT_TRUE(stranger.IsActive() && next.IsActive());
    EXPECT_THAT(next.LocalScale(), IsNear(2, 2));

    for (int i = 0; i < 1000; ++i)
        pool.Despawn(pool.Spawn("Effects/Spark"));
    Wait(30);
    EXPECT_FALSE(spark) << "returned objects pile up for ever";
}
