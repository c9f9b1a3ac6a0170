// Bare containers of a fixed capacity, for SpeedTest to hold against the standard ones. They check nothing.
#pragma once

#include <vector>

template <class T>
class TestList {
public:
    explicit TestList(int length) : m_array(length) {}

    void Add(const T& item) { m_array[m_lastIndex++] = item; }
    const T& GetChildAt(int index) const { return m_array[index]; }

private:
    std::vector<T> m_array;
    int m_lastIndex = 0;
};

template <class T>
class TestQueue {
public:
    explicit TestQueue(int length) : m_array(length) {}

    void Enqueue(const T& item) { m_array[m_lastIndex++] = item; }
    T Dequeue() { return m_array[m_currentIndex++]; }
    bool IsEmpty() const { return m_currentIndex == m_lastIndex; }

private:
    std::vector<T> m_array;
    int m_currentIndex = 0;
    int m_lastIndex = 0;
};

struct TestStructObj {
    int x = 0;
    int y = 0;
};
