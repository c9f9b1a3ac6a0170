/*
 * Does the vector, rectangle, colour and transform arithmetic that is not inline in the header.
 * The functions keep no state. Rotated and Affine::From both build on Direction, so positive
 * angles turn counter-clockwise in each. Near-zero vectors and collapsed transforms give zeros
 * instead of a division by almost nothing.
 */
#include "engine/core/math.h"

#include <charconv>

namespace Engine {

namespace {
constexpr float kTiny = 1e-12f;
}

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > kTiny ? v / length : Vec2{};
}

Vec2 Reflect(Vec2 direction, Vec2 normal) {
    // The normal must have unit length. For example, (1, -1) against (0, 1) has a dot product of
    // -1 and becomes (1, 1).
    return direction - normal * (2 * Dot(direction, normal));
}

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
}

Vec2 Rotated(Vec2 v, float degrees) {
    return Affine::From({}, degrees, {1, 1}).ApplyToVector(v);
}

float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) / kDegreesToRadians;
}

float AngleBetween(Vec2 a, Vec2 b) {
    // The dot and cross products are the cosine and sine times the same lengths, so neither vector
    // needs normalizing.
    return std::abs(AngleOf({Dot(a, b), a.x * b.y - a.y * b.x}));
}

Rect Rect::Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
    // Keeps rectangles that don't meet from giving a negative size: spans 0 to 1 and 3 to 5 give 3
    // to 3.
    return {low, {std::max(low.x, std::min(max.x, other.max.x)), std::max(low.y, std::min(max.y, other.max.y))}};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#'))
        return {};
    text.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, 16);
    // from_chars stops quietly at the first character that is not a hex digit, so "#12g" is caught
    // by comparing the end.
    if (error != std::errc{} || end != text.end())
        return {};
    switch (text.size()) {
    case 3:
        // Doubles each digit: 0xabc becomes 0xaa0000 | 0xbb00 | 0xcc, which is 0xaabbcc.
        return Hex((value & 0xf00) * 0x1100 | (value & 0xf0) * 0x110 | (value & 0xf) * 0x11);
    case 6:
        return Hex(value);
    case 8:
        return Hex(value >> 8, static_cast<float>(value & 0xff) / 255);
    default:
        return {};
    }
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    // The y axis is the x direction turned by 90 degrees, before either is scaled.
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values add up the reach of both axes: a 2 by 2 square turned by 45 degrees gets a
    // box about 2.83 wide.
    return Rect::FromCenter(Apply(rect.Center()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                                   std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (std::abs(determinant) < kTiny)
        return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes first. With scale 2 and origin (10, 0), the inverse has origin (-5,
    // 0).
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

} // namespace Engine
