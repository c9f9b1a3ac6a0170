// The way onto the main thread: what is posted runs early in the next frame, in order.
#pragma once

#include <functional>

namespace Engine::Dispatcher {

// Safe from any thread. Wrap a job that captures an object with that object's WhileAlive.
void Post(std::function<void()> job);

// Only the World calls these.
void RunPosted();
void Clear();

} // namespace Engine::Dispatcher
