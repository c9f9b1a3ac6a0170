/*
 * Drives coroutine routines and worker pool tasks through a test world whose clock moves as a test
 * steps it. Routines are started on a component and note the frames or counts they reach in
 * fixture members, which the test compares after stepping. The pool tests first wait for the
 * workers and then step, because the join callback runs on the main thread during a step.
 */
#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/core/worker_pool.h"
#include "support/world_test.h"

#include <atomic>
#include <thread>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Routines : public WorldTest {
protected:
    void Mark() { frames.push_back(Time::Frame()); }

    // Finishes without suspending, yet awaiting it costs the caller a frame: Until resumes in
    // frame 2, this in frame 3.
    Routine DoNothing() { co_return; }
    Routine DoEveryWait() {
        Mark();
        co_await Seconds{0};
        Mark();
        co_await Until{[] { return true; }};
        Mark();
        co_await DoNothing();
        Mark();
        co_await EndOfFrame{};
        Mark();
        co_await Seconds{0.5f};
        Mark();
        Time::SetScale(0);
        co_await RealSeconds{0.5f};
        Mark();
        // Scaled time stands still at scale 0, so this wait cannot elapse and the Mark below adds
        // no eighth entry.
        co_await Seconds{0.1f};
        Mark();
    }
    Routine DoCount() {
        for (;;) {
            co_await NextFrame{};
            // Count is at least 1 when compared, so a stopAt of 0 lets the loop run on.
            if (++count == stopAt)
                handle.Stop();
        }
    }
    Routine DoAwait(bool failing) {
        if (failing)
            co_await DoFail();
        else
            co_await DoCount();
        Mark();
    }
    Routine DoFail() {
        co_await NextFrame{};
        throw std::runtime_error("deep down");
    }

    Component& owner = Node::Create("Owner").Add<Component>();
    std::vector<std::uint64_t> frames;
    RoutineHandle handle;
    int count = 0;
    int stopAt = 0;
};

} // namespace

TEST_F(Routines, TheFirstStepRunsAtOnceAndEachWaitTakesItsTime) {
    owner.StartRoutine(DoEveryWait());
    Wait(2);
    // EndOfFrame resumes within frame 3. Half a second is 30 frames, so scaled time leads to 33
    // and real time to 63.
    EXPECT_THAT(frames, ElementsAre(0, 1, 2, 3, 3, 33, 63));
}

TEST_F(Routines, OneMayStopItselfFromInsideAnAwaitedRoutine) {
    stopAt = 3;
    handle = owner.StartRoutine(DoAwait(false));
    Step(10);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, TheyEndOnDeactivationHoweverShortAndDoNotStartWhileInactive) {
    owner.StartRoutine(DoCount());
    Step(2);
    owner.GetNode().SetActive(false);
    owner.StartRoutine(DoEveryWait());
    owner.GetNode().SetActive(true);
    Step(5);
    // Reactivating revives nothing: the two counts date from before, and the refused routine did
    // not reach its first Mark.
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(frames.empty());
}

TEST_F(Routines, AnExceptionEndsTheWholeChainAndNoOtherRoutine) {
    owner.StartRoutine(DoAwait(true));
    owner.StartRoutine(DoCount());
    Step(3);
    EXPECT_THAT(TakeCaughtExceptions(), ElementsAre(HasSubstr("deep down")));
    // The exception leaves through the co_await in DoAwait and skips its Mark.
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(count, 3);
}

using Workers = WorldTest;

TEST_F(Workers, TheJoinContinuesOnTheMainThreadEvenAfterAFailedTask) {
    std::atomic<int> done = 0;
    std::vector<WorkerPool::Task> tasks(20, [&] { ++done; });
    tasks.emplace_back([] { throw std::runtime_error("bad text"); });
    std::vector<std::pair<int, std::thread::id>> joins;
    WorkerPool pool(2);
    pool.Run(tasks, [&] { joins.emplace_back(done, std::this_thread::get_id()); });
    WorkerPool::WaitUntilAllIdle();
    Step(2);
    EXPECT_THAT(joins, ElementsAre(std::pair(20, std::this_thread::get_id())));
    EXPECT_THAT(TakeCaughtExceptions(), ElementsAre(HasSubstr("bad text")));
}

TEST_F(Workers, NothingContinuesOnceThePoolIsGone) {
    bool continued = false;
    {
        WorkerPool pool(1);
        pool.Run({[] {}}, [&] { continued = true; });
        // The task is finished here but its join still waits for a step, and the pool goes first.
        WorkerPool::WaitUntilAllIdle();
    }
    Step();
    EXPECT_FALSE(continued);
}
