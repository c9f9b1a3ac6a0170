// The plane geometry and the colour type that the whole engine shares. y points up, angles are in degrees.
#pragma once

#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

namespace Engine {

using Vec2 = glm::vec2;

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180;

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}
inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Unclamped, and exactly `to` at t = 1.
inline float Lerp(float from, float to, float t) {
    return from * (1 - t) + to * t;
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

// The zero vector stays zero.
Vec2 Normalized(Vec2 v);
Vec2 Reflect(Vec2 direction, Vec2 normal);
Vec2 Rotated(Vec2 v, float degrees);
// The unit vector at that angle: 0 is right, 90 is up.
Vec2 Direction(float degrees);
// From -180 to 180, counter-clockwise from the right.
float AngleOf(Vec2 v);
// From 0 to 180.
float AngleBetween(Vec2 a, Vec2 b);

struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Union(const Rect& other) const;
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// Straight (not premultiplied) alpha, channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(Color from, Color to, float t);

// Maps p to origin + xAxis * p.x + yAxis * p.y.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{};

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 ApplyToVector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 Apply(Vec2 p) const {
        return {xAxis.x * p.x + yAxis.x * p.y + origin.x, xAxis.y * p.x + yAxis.y * p.y + origin.y};
    }
    // The upright box around the transformed rectangle.
    Rect Bounds(const Rect& rect) const;
    // A collapsed transform has no inverse: it gives one that maps everything to zero.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
};

} // namespace Engine
