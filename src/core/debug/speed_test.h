// Components to drop into a scene for an experiment.
#pragma once

#include "core/base_behaviour.h"
#include "core/debug/test_containers.h"

#include <queue>

// Logs how many clock ticks five containers take to fill.
class SpeedTest : public Engine::Component {
public:
    static constexpr int COUNTS = 100000;
    static constexpr int ARRAY_LENGTH = 100000;

    void Start() override { Test(); }
    void Test();

private:
    // Members, so that the optimiser cannot drop the work.
    std::vector<int> list1;
    TestList<int> list2{0};
    std::queue<int> queue1;
    TestQueue<int> queue2{0};
    std::vector<int> array;
};

// Does nothing.
class TestCompression : public Engine::Component {};
