#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

#include <utility>
#include <vector>

namespace Engine {

// A shadow in its own colour over its node's rectangle, with a hole where another node's rectangle lies.
class SoftHole : public Drawable {
public:
    // While that node is inactive or gone, the shadow is whole. The hole follows its place and scale, not its turn.
    void SetHole(Ref<Node> hole) { m_hole = hole; }

    // The hole's shape: the shadow is cut away as far as this sprite is opaque.
    Sprite Mask() const { return m_mask; }
    void SetMask(Sprite mask) { m_mask = mask; }
    // Masks that it may be given later. A mask's hole is cut with a texture that is read from its page, which costs a
    // large page a visible frame, so it is made with the scene instead.
    void SetLaterMasks(std::vector<Sprite> masks) { m_laterMasks = std::move(masks); }

    void Draw(DrawList& list) const override;
    void ListTextures(std::vector<const Texture*>& textures) const override;
    void ListMasks(std::vector<const SpriteRecord*>& masks) const override;

private:
    Ref<Node> m_hole;
    Sprite m_mask;
    std::vector<Sprite> m_laterMasks;
};

} // namespace Engine
