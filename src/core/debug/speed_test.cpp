/*
 * Refills five members with the numbers from 0 up and logs the raw steady_clock ticks that each
 * took.
 */
#include "core/debug/speed_test.h"

#include "core/logger.h"

#include <chrono>

namespace {

template <class Store>
void TimeFilling(std::string_view label, Store store) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < SpeedTest::COUNTS; ++i)
        store(i);
    Logger::d("{}: {}", label, (std::chrono::steady_clock::now() - start).count());
}

} // namespace

void SpeedTest::Test() {
    list1.clear();
    list1.reserve(ARRAY_LENGTH);
    // TestList and TestQueue never grow, so COUNTS must not exceed ARRAY_LENGTH. A new object also
    // puts the write index back to 0 when Test runs again.
    list2 = TestList<int>(ARRAY_LENGTH);
    queue1 = {};
    queue2 = TestQueue<int>(ARRAY_LENGTH);
    array.resize(ARRAY_LENGTH);

    TimeFilling("List1", [this](int i) { list1.push_back(i); });
    TimeFilling("List2", [this](int i) { list2.Add(i); });
    TimeFilling("Queue1", [this](int i) { queue1.push(i); });
    TimeFilling("Queue2", [this](int i) { queue2.Enqueue(i); });
    TimeFilling("Array", [this](int i) { array[i] = i; });
}
