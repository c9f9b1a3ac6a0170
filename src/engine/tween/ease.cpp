/*
 * Computes the easing functions and smooth curves through keys. After Linear, each family takes
 * three consecutive values of the enumeration, so Evaluate finds family and form by dividing, and
 * ParseEase finds the value by counting. The enumeration, the family table and the forms must
 * therefore stay in the same order. A Curve stands apart from these: it sorts its keys once and
 * works out its slopes at each call.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

#include <array>
#include <cctype>
#include <string>

namespace Engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal curvature that meet at height 1. The second is lowest at 1.5 units with
// 0.75, and half a unit to either side it has risen by 7.5625 * (0.5 / 2.75)^2 = 0.25.
float BounceOut(float t) {
    constexpr float kGravity = 7.5625f;
    constexpr float kUnit = 1 / 2.75f;
    const auto arc = [t](float peakAt, float peak) { return kGravity * (t - peakAt) * (t - peakAt) + peak; };
    if (t < kUnit)
        return arc(0, 0);
    if (t < 2 * kUnit)
        return arc(1.5f * kUnit, 0.75f);
    return t < 2.5f * kUnit ? arc(2.25f * kUnit, 0.9375f) : arc(2.625f * kUnit, 0.984375f);
}

// Each family gives its "in" form; "out" and "in-out" are mirrored from it. In the order of the enumeration.
struct Family {
    std::string_view name;
    float (*in)(float);
};

constexpr float kOvershoot = 1.70158f;
constexpr std::array<Family, 10> kFamilies{{
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"quint", [](float t) { return t * t * t * t * t; }},
    {"expo", [](float t) { return std::exp2(10 * t - 10); }},
    {"circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); }},
    {"back", [](float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }},
    {"bounce", [](float t) { return 1 - BounceOut(1 - t); }},
}};
constexpr std::array<std::string_view, 3> kForms{"in", "out", "inout"};

} // namespace

float Evaluate(Ease ease, float t) {
    // The ends are answered here because some families miss them: "expo" would give 2^-10 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);
    // InOutQuad has the value 6, so its index is 5: family 5 / 3 = 1, "quad", and form 5 % 3 = 2,
    // "inout".
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies[index / kForms.size()].in;
    switch (index % kForms.size()) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name) {
    std::string plain;
    // The character must be unsigned, as std::isalpha is undefined for negative values.
    for (const unsigned char c : name)
        if (std::isalpha(c))
            plain += static_cast<char>(std::tolower(c));
    if (plain == "linear")
        return Ease::Linear;
    // Linear is 0 and was handled above. "outback" is found after 25 misses, at 26, the value of
    // OutBack.
    int value = 1;
    for (const Family& family : kFamilies)
        for (const std::string_view form : kForms) {
            if (plain == std::string(form).append(family.name))
                return static_cast<Ease>(value);
            ++value;
        }
    return {};
}

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    // Stable, so two keys at one time keep their given order and make a jump; at that very time
    // the later one counts.
    std::ranges::stable_sort(m_keys, {}, &Key::time);
}

// The harmonic mean of the two neighbouring slopes, and flat at a peak, is what keeps the curve from overshooting.
float Curve::Slope(std::size_t index) const {
    const auto secant = [this](std::size_t from) {
        const float span = m_keys[from + 1].time - m_keys[from].time;
        return span > 0 ? (m_keys[from + 1].value - m_keys[from].value) / span : 0;
    };
    // Needs at least two keys, which holds because Evaluate returns before asking for a slope when
    // there is only one.
    if (index == 0 || index == m_keys.size() - 1)
        return secant(index == 0 ? 0 : index - 1);
    const float before = secant(index - 1);
    const float after = secant(index);
    // Slopes of 1 and 3 give 1.5, nearer to the gentler one. If they differ in sign or one is 0,
    // the result is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty())
        return time;
    // The first key strictly later than the time, so the span below cannot be 0 even where keys
    // share a time.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin() || next == m_keys.end())
        return (next == m_keys.begin() ? m_keys.front() : m_keys.back()).value;

    const auto index = static_cast<std::size_t>(next - m_keys.begin()) - 1;
    const Key& from = m_keys[index];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // Adds the slopes to the smoothstep between the values. It is 0 at both ends, so the curve
    // still passes through its keys.
    const float bend = span * t * (1 - t) * (Slope(index) * (1 - t) - Slope(index + 1) * t);
    return Lerp(from.value, next->value, t * t * (3 - 2 * t)) + bend;
}

} // namespace Engine
