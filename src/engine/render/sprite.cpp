/*
 * Finds sprites by name in the atlases and answers questions about them through one pointer to a
 * record. An empty sprite has no record, so the queries here fall back to an empty name, zero
 * size, a centred pivot, no borders and no page.
 */
#include "engine/render/sprite.h"

#include "engine/core/log.h"
#include "engine/render/atlas.h"

namespace Engine {
namespace {

const SpriteRecord* FindRecord(std::string_view name) {
    // The last slash divides atlas from picture: "ui/icons/star" is "star" in "ui/icons". A name
    // without a slash finds nothing.
    const std::size_t slash = name.rfind('/');
    return slash == name.npos ? nullptr : Atlas::Find(name.substr(0, slash), name.substr(slash + 1));
}

} // namespace

Sprite Sprite::Load(std::string_view name) {
    if (const SpriteRecord* record = FindRecord(name))
        return Sprite(*record);
    // An empty name is a valid way to ask for no sprite, so it is not logged.
    if (!name.empty())
        Log::Error("There is no sprite \"{}\"", name);
    return {};
}

bool Sprite::Exists(std::string_view name) {
    return FindRecord(name) != nullptr;
}

Sprite Sprite::White() {
    // Texture and record are static because the sprites handed out point to them. The single pixel
    // passes for 100 by 100 art pixels, one world unit at scale 1, with its pivot in the middle.
    static Texture texture(1, 1);
    static const SpriteRecord record = [] {
        const PixelRect region{0, 0, 1, 1};
        const Rgba white{255, 255, 255, 255};
        texture.Write(region, {&white, 1});
        return SpriteRecord{"white", &texture, region, Vec2(kPixelsPerUnit), Vec2(kPixelsPerUnit / 2), {}};
    }();
    return Sprite(record);
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return m_record ? m_record->name : none;
}

Vec2 Sprite::Size() const {
    return m_record ? m_record->size : Vec2(0);
}

Vec2 Sprite::Pivot() const {
    // The record keeps the pivot in art pixels; dividing makes it a fraction of the size.
    return m_record ? m_record->pivot / m_record->size : Vec2(0.5f);
}

SpriteBorders Sprite::Borders() const {
    return m_record ? m_record->borders : SpriteBorders{};
}

bool Sprite::HasBorders() const {
    const auto [left, top, right, bottom] = Borders();
    return left + top + right + bottom > 0;
}

const Texture* Sprite::Page() const {
    return m_record ? m_record->page : nullptr;
}

Rect Sprite::Bounds(float unitsPerPixel) const {
    if (!m_record)
        return {};
    // A size of (200, 100) with its pivot at (100, 0) and 0.01 units a pixel spans (-1, 0) to (1,
    // 1).
    return {-m_record->pivot * unitsPerPixel, (m_record->size - m_record->pivot) * unitsPerPixel};
}

} // namespace Engine
