// The standard easing functions, and curves through authored keys.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Exactly 0 at t <= 0 and 1 at t >= 1.
float Evaluate(Ease ease, float t);
// "OutBack", "outBack" and "out-back" all name the same ease.
std::optional<Ease> ParseEase(std::string_view name);

// A smooth function through its keys that never overshoots them, and is flat before the first and after the last.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys);

    // A curve without keys is the identity.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return m_keys; }

private:
    float Slope(std::size_t index) const;
    std::vector<Key> m_keys;
};

} // namespace Engine
