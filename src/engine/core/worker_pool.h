// A few threads for work that must not stall a frame.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class WorkerPool {
public:
    using Task = std::function<void()>;

    explicit WorkerPool(int threads);
    // Waits for the tasks that have begun and drops the others, so declare the pool after what its tasks touch.
    ~WorkerPool();

    // Runs the tasks on the workers and, when all have ended, `then` on the main thread (unless the pool is gone by
    // then). What a task throws is reported like any other caught exception.
    void Run(std::vector<Task> tasks, Task then);

    // Blocks until no pool has work left. Runs on a virtual clock call this between frames, so that thread timing
    // cannot change the game.
    static void WaitUntilAllIdle();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Engine
