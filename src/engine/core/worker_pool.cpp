/*
 * Runs queued tasks on threads that take them front first. The tasks of one Run share a Join, and
 * the last to end posts the follow-up to the Dispatcher. A counter across all pools goes up before
 * tasks are queued and down once they have run or been dropped.
 */
#include "engine/core/worker_pool.h"

#include "engine/core/dispatcher.h"
#include "engine/core/guard.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine {

namespace {

// Tasks of all pools that are queued or running.
std::atomic<int> unfinishedTasks;

void Finish(int tasks) {
    unfinishedTasks -= tasks;
    unfinishedTasks.notify_all();
}

} // namespace

struct WorkerPool::State : Object {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Task> queue;
    // Declared last and so destroyed first: the threads are joined before the queue and the mutex
    // they use go away.
    std::vector<std::jthread> threads;

    void Work(const std::stop_token& stop) {
        while (true) {
            std::unique_lock lock(mutex);
            wake.wait(lock, stop, [this] { return !queue.empty(); });
            // A stop request ends the wait even when tasks are queued; those are left for the
            // destructor to count off.
            if (stop.stop_requested())
                return;
            const Task task = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            task();
            Finish(1);
        }
    }
};

WorkerPool::WorkerPool(int threads) : m_state(std::make_unique<State>()) {
    for (int i = 0; i < threads; ++i)
        m_state->threads.emplace_back([state = m_state.get()](const std::stop_token& stop) { state->Work(stop); });
}

WorkerPool::~WorkerPool() {
    // All are asked to stop before the first is joined, so they wind down side by side.
    for (std::jthread& thread : m_state->threads)
        thread.request_stop();
    m_state->threads.clear();
    // Without this the dropped tasks would stay counted and WaitUntilAllIdle would block forever.
    Finish(static_cast<int>(m_state->queue.size()));
}

void WorkerPool::Run(std::vector<Task> tasks, Task then) {
    struct Join {
        std::atomic<std::size_t> remaining;
        Task then;
    };
    // Only a finishing task can bring `remaining` to 0, so an empty list needs one that does
    // nothing.
    if (tasks.empty())
        tasks.emplace_back([] {});
    const auto join = std::make_shared<Join>();
    join->remaining = tasks.size();
    if (then)
        join->then = m_state->WhileAlive(std::move(then));

    unfinishedTasks += static_cast<int>(tasks.size());
    const std::lock_guard lock(m_state->mutex);
    for (Task& task : tasks)
        m_state->queue.emplace_back([join, task = std::move(task)] {
            Guard("a worker's task", task);
            if (--join->remaining == 0 && join->then)
                Dispatcher::Post(std::move(join->then));
        });
    m_state->wake.notify_all();
}

void WorkerPool::WaitUntilAllIdle() {
    for (int count = unfinishedTasks; count != 0; count = unfinishedTasks)
        unfinishedTasks.wait(count);
}

} // namespace Engine
