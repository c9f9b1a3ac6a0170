/*
 * Queues one cover with a hole in it, and lists the page and the masks, present and later, that
 * drawing it can need.
 */
#include "engine/render/soft_hole.h"

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace Engine {

void SoftHole::ListTextures(std::vector<const Texture*>& textures) const {
    if (const Texture* page = m_mask.Page())
        textures.push_back(page);
}

void SoftHole::ListMasks(std::vector<const SpriteRecord*>& masks) const {
    if (m_mask)
        masks.push_back(&m_mask.Record());
    for (const Sprite& mask : m_laterMasks)
        if (mask)
            masks.push_back(&mask.Record());
}

void SoftHole::Draw(DrawList& list) const {
    // The handle is tested first, since the node may be gone; an empty rectangle then stands for
    // no hole.
    const Rect hole = m_hole && m_hole->IsActive() ? m_hole->WorldRect() : Rect{};
    // Both rectangles are in world space already, so no node's transform may be left to act on
    // them.
    list.SetTransform({});
    list.AddCoverWithHole(GetNode().WorldRect(), GetColor(), m_mask, hole);
}

} // namespace Engine
