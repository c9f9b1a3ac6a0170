#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>

namespace Engine {

class Texture;
struct SpriteRecord;

// Art pixels in one world unit at scale 1. Under a canvas one art pixel is one unit.
inline constexpr float kPixelsPerUnit = 100.0f;

// The margins of a nine-slice picture that keep their size when it is stretched, in art pixels.
struct SpriteBorders {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// A named picture in an atlas: a handle that is free to copy and never dangles. An empty one draws nothing.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteRecord& record) : m_record(&record) {}

    // The sprite of that name, such as "ui/button_green". An unknown name logs an error and gives an empty sprite.
    static Sprite Load(std::string_view name);
    static bool Exists(std::string_view name);
    // A plain white square, for flat fills.
    static Sprite White();

    explicit operator bool() const { return m_record != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    // In art pixels.
    Vec2 Size() const;
    // From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 Pivot() const;
    SpriteBorders Borders() const;
    bool HasBorders() const;
    // The picture's rectangle with its pivot at the origin.
    Rect Bounds(float unitsPerPixel = 1.0f / kPixelsPerUnit) const;

    // Where the pixels are; only for a sprite that is not empty.
    const SpriteRecord& Record() const { return *m_record; }
    // The texture that holds its pixels; null for an empty sprite.
    const Texture* Page() const;

private:
    const SpriteRecord* m_record = nullptr;
};

} // namespace Engine
