#include "engine/core/run_state.h"

#include <vector>

namespace Engine {

namespace {
std::vector<std::function<void()>>& CleanUps() {
    static std::vector<std::function<void()>> cleanUps;
    return cleanUps;
}
} // namespace

void Detail::AtEndOfRun(std::function<void()> cleanUp) {
    CleanUps().push_back(std::move(cleanUp));
}

void ResetRunState() {
    // A destructor may bring another state back to life, so the list can grow on the way.
    while (!CleanUps().empty()) {
        const std::function<void()> cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        cleanUp();
    }
}

} // namespace Engine
