/*
 * Keeps posted jobs in a queue behind a mutex until RunPosted takes them all at once.
 */
#include "engine/core/dispatcher.h"

#include "engine/core/guard.h"

#include <mutex>

namespace Engine::Dispatcher {

namespace {

std::mutex queueMutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> TakeAll() {
    const std::lock_guard lock(queueMutex);
    return std::exchange(queue, {});
}

} // namespace

void Post(std::function<void()> job) {
    const std::lock_guard lock(queueMutex);
    queue.push_back(std::move(job));
}

void RunPosted() {
    // The lock is released before the jobs run, so a job may call Post; what it posts waits for
    // the next RunPosted.
    for (const auto& job : TakeAll())
        Guard("a posted job", job);
}

void Clear() {
    TakeAll();
}

} // namespace Engine::Dispatcher
