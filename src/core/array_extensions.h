#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <vector>

/// Small operations on sequences.
namespace ArrayExtensions {

/// Turns a, b, c into b, c, a.
template <class Range>
void ShiftArrayRightToLeft(Range& original) {
    if (!std::empty(original))
        std::rotate(std::begin(original), std::next(std::begin(original)), std::end(original));
}

/// A copy cut or padded to `count` elements.
template <class T>
std::vector<T> Resize(std::vector<T> original, std::size_t count, const std::type_identity_t<T>& defaultValue) {
    original.resize(count, defaultValue);
    return original;
}

template <class Range, class Value>
bool Contains(const Range& items, const Value& value) {
    return std::find(std::begin(items), std::end(items), value) != std::end(items);
}

/// The first item that passes the test, or null.
template <class Range, class Test>
auto* FindFirst(Range& items, Test test) {
    const auto found = std::find_if(std::begin(items), std::end(items), test);
    return found == std::end(items) ? nullptr : &*found;
}

/// The first item whose member `field` equals `value`, or null.
template <class Range, class Field, class Value>
auto* FindBy(Range& items, Field field, const Value& value) {
    return FindFirst(items, [&](const auto& item) { return item.*field == value; });
}

/// The item at `index`, or the nearest one when the index lies outside; null when there are no items.
template <class T>
const T* NearestAt(const std::vector<T>& items, int index) {
    return items.empty() ? nullptr
                         : &items[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(items.size()) - 1))];
}

} // namespace ArrayExtensions
