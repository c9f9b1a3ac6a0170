#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

#include <string_view>

namespace Engine {

// Shows one sprite with its pivot on the node.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(Sprite sprite = {}, int sortingOrder = 0);
    explicit SpriteRenderer(std::string_view spriteName, int sortingOrder = 0);

    Sprite GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite) { m_sprite = sprite; }
    void SetSprite(std::string_view name) { m_sprite = Sprite::Load(name); }

    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }
    void SetBlend(Blend blend) { m_blend = blend; }

    // In local units: the art's own size unless one was set.
    Vec2 Size() const;
    // Stretches the sprite to that size, nine-sliced if it has borders.
    void SetSize(Vec2 size) { m_size = size; }
    // Repeats the sprite over its size instead of stretching it.
    void SetTiled(bool tiled) { m_tiled = tiled; }
    // The box around the picture in world space.
    Rect WorldBounds() const;

    void Draw(DrawList& list) const override;
    void ListTextures(std::vector<const Texture*>& textures) const override;

private:
    Rect LocalRect(float unitsPerPixel) const;
    Affine LocalToWorld() const;

    Sprite m_sprite;
    std::optional<Vec2> m_size;
    Blend m_blend = Blend::Normal;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_tiled = false;
};

} // namespace Engine
