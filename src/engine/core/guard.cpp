#include "engine/core/guard.h"

#include "engine/core/log.h"

#include <mutex>

namespace Engine {

namespace {

// A fault in an update repeats every frame, and nobody collects them in the shipped game.
constexpr std::size_t kMostKept = 16;

std::mutex caughtMutex;
std::vector<std::string> caught;

std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

void Detail::ReportCurrentException(const char* what, Ref<const Object> owner) {
    std::string line =
        fmt::format("Exception in {}{}: {}", what, owner ? " of " + owner->DebugName() : "", CurrentExceptionText());
    Log::Error("{}", line);
    const std::lock_guard lock(caughtMutex);
    if (caught.size() < kMostKept)
        caught.push_back(std::move(line));
}

std::vector<std::string> TakeCaughtExceptions() {
    const std::lock_guard lock(caughtMutex);
    return std::exchange(caught, {});
}

} // namespace Engine
