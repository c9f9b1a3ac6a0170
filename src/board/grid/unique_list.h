// Lists that keep the order in which their items were first added.
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
void AddUnique(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (!Contains(list, item))
        list.push_back(item);
}
