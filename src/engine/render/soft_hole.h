#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace Engine {

// A shadow in its own colour over its node's rectangle, with a hole where another node's rectangle lies.
class SoftHole : public Drawable {
public:
    // While that node is inactive or gone, the shadow is whole. The hole follows its place and scale, not its turn.
    void SetHole(Ref<Node> hole) { m_hole = hole; }

    // The hole's shape: the shadow is cut away as far as this sprite is opaque.
    Sprite Mask() const { return m_mask; }
    void SetMask(Sprite mask) { m_mask = mask; }

    void Draw(DrawList& list) const override;
    void ListTextures(std::vector<const Texture*>& textures) const override;

private:
    Ref<Node> m_hole;
    Sprite m_mask;
};

} // namespace Engine
