/*
 * Draws one sprite as it is, stretched or tiled. LocalRect gives the rectangle that measuring,
 * world bounds and drawing share, and LocalToWorld adds the flips to the node's transform.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/node.h"

namespace Engine {

SpriteRenderer::SpriteRenderer(Sprite sprite, int sortingOrder) : m_sprite(sprite) {
    SetSortingOrder(sortingOrder);
}

SpriteRenderer::SpriteRenderer(std::string_view spriteName, int sortingOrder)
    : SpriteRenderer(Sprite::Load(spriteName), sortingOrder) {}

Vec2 SpriteRenderer::Size() const {
    return LocalRect(UnitsPerPixel()).Size();
}

Rect SpriteRenderer::WorldBounds() const {
    return LocalToWorld().Bounds(LocalRect(UnitsPerPixel()));
}

void SpriteRenderer::ListTextures(std::vector<const Texture*>& textures) const {
    if (const Texture* page = m_sprite.Page())
        textures.push_back(page);
}

void SpriteRenderer::Draw(DrawList& list) const {
    // Without a flip, the sprite is drawn with the transform that the list already holds.
    if (m_flipX || m_flipY)
        list.SetTransform(LocalToWorld());
    list.SetBlend(m_blend);
    const Rect rect = LocalRect(list.UnitsPerPixel());
    // Tiling takes effect only once a size has been set.
    if (!m_size)
        list.AddSprite(m_sprite, rect, GetColor());
    else if (m_tiled)
        list.AddTiled(m_sprite, rect, GetColor());
    else
        list.AddSliced(m_sprite, rect, GetColor());
}

Rect SpriteRenderer::LocalRect(float unitsPerPixel) const {
    if (!m_size)
        return m_sprite.Bounds(unitsPerPixel);
    // The pivot is a fraction here, so a size of (4, 2) with pivot (0.5, 0) spans (-2, 0) to (2,
    // 2).
    const Vec2 min = -m_sprite.Pivot() * *m_size;
    return {min, min + *m_size};
}

Affine SpriteRenderer::LocalToWorld() const {
    // The mirroring is applied before the node's transform, so the picture flips about its pivot
    // and stays in place. The node itself is untouched.
    return GetNode().LocalToWorld() * Affine{{m_flipX ? -1 : 1, 0}, {0, m_flipY ? -1 : 1}, {}};
}

} // namespace Engine
