#pragma once

#include <cstddef>
#include <utility>
#include <vector>

/// A queue that allocates once. Slots are never reused, so its length must cover every item of its life.
template <class T>
class QuickQueue {
public:
    explicit QuickQueue(std::size_t length) : m_array(length) {}

    void Enqueue(T data) {
        m_array.at(m_lastIndex) = std::move(data);
        ++m_lastIndex;
    }

    template <class Range>
    void EnqueueRange(const Range& dataArray) {
        for (const T& data : dataArray)
            Enqueue(data);
    }

    T Dequeue() { return m_array.at(m_currentIndex++); }
    bool IsEmpty() const { return m_currentIndex >= m_lastIndex; }

private:
    std::vector<T> m_array;
    std::size_t m_currentIndex = 0;
    std::size_t m_lastIndex = 0;
};
