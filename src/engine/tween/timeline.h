// A value keyed over time, written as "0.2: 1.4 OutBack, 0.5: 1". Skeleton clips and particles are made of these.
#pragma once

#include "engine/core/math.h"
#include "engine/tween/ease.h"

#include <string>
#include <type_traits>

namespace Engine {

// A key as it is written. Without an ease, the value jumps when its time comes.
struct KeyText {
    float time = 0;
    std::string value;
    std::optional<Ease> ease;
};

// These throw std::invalid_argument with the text that they cannot read.
std::vector<KeyText> ReadKeys(std::string_view text, Ease usualEase);
float ReadNumber(std::string_view text);
// One number stands for both.
Vec2 ReadPair(std::string_view text);
Color ReadColor(std::string_view text);

template <class T>
class Timeline {
public:
    Timeline() = default;

    // Begins at `start` unless the text has a key at 0. An empty text gives an empty timeline.
    template <class ReadValue>
    Timeline(std::string_view text, T start, Ease usualEase, ReadValue read) {
        for (const KeyText& key : ReadKeys(text, usualEase)) {
            if (m_keys.empty() && key.time > 0)
                m_keys.push_back({0, start, {}});
            m_keys.push_back({key.time, read(key.value), key.ease});
        }
    }

    float End() const { return m_keys.empty() ? 0 : m_keys.back().time; }

    // The last key holds for ever; an empty timeline gives `otherwise`.
    T Sample(float time, T otherwise) const {
        if (m_keys.empty())
            return otherwise;
        const auto to = std::find_if(m_keys.begin() + 1, m_keys.end(), [&](const Key& key) { return key.time > time; });
        const Key& from = *(to - 1);
        if constexpr (!std::is_integral_v<T>) {
            if (to != m_keys.end() && to->ease)
                return Lerp(from.value, to->value, Evaluate(*to->ease, (time - from.time) / (to->time - from.time)));
        }
        return from.value;
    }

private:
    struct Key {
        float time;
        T value;
        std::optional<Ease> ease;
    };

    std::vector<Key> m_keys;
};

} // namespace Engine
