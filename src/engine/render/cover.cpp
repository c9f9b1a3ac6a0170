/*
 * Lists the enabled covers and lets a caller wait until none of them is waiting, or until a time
 * limit has passed.
 */
#include "engine/render/cover.h"

#include "engine/core/run_state.h"
#include "engine/core/time.h"

#include <algorithm>

namespace Engine {
namespace {

struct ShownCovers {
    std::vector<Ref<Cover>> covers;
};

bool AnyWaits() {
    return std::ranges::any_of(Cover::Shown(), [](const Ref<Cover>& cover) { return cover->Waiting() > 0; });
}

// Only waiting covers count: holds of 2 and 5 give a limit 5 from now.
double HoldEnd() {
    float longest = 0;
    for (const Ref<Cover>& cover : Cover::Shown())
        if (cover->Waiting() > 0)
            longest = std::max(longest, cover->LongestHold());
    return Time::RealNow() + longest;
}

} // namespace

const std::vector<Ref<Cover>>& Cover::Shown() {
    return RunState<ShownCovers>().covers;
}

void Cover::OnEnable() {
    RunState<ShownCovers>().covers.push_back(Ref<Cover>(this));
}

void Cover::OnDisable() {
    m_waiting = 0;
    std::erase(RunState<ShownCovers>().covers, Ref<Cover>(this));
}

// The limit is computed once, here, so a cover that starts waiting later can't push it back.
UntilCoversMayOpen::UntilCoversMayOpen()
    : Until([end = HoldEnd()] { return !AnyWaits() || Time::RealNow() >= end; }), m_mayOpen(!AnyWaits()) {}

} // namespace Engine
