// Shows a sprite, or without one a flat colour, over its node's rectangle.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

#include <optional>
#include <string_view>

namespace Engine {

// A sprite with borders is nine-sliced. One with side borders only is a pill: its ends scale with the height.
class Image : public Drawable {
public:
    explicit Image(Sprite sprite = {}) : m_sprite(sprite) {}
    explicit Image(std::string_view spriteName) : m_sprite(Sprite::Load(spriteName)) {}
    explicit Image(Color color) { SetColor(color); }

    Sprite GetSprite() const { return m_sprite; }
    Image& SetSprite(Sprite sprite);
    Image& SetSprite(std::string_view name) { return SetSprite(Sprite::Load(name)); }
    // Gives the node the sprite's own size.
    Image& SetNativeSize();
    // Fits the sprite into the rectangle instead of stretching it. Without a sprite such an image shows nothing.
    Image& SetPreserveAspect(bool preserve);

    // Empty for an image that is always whole. A sliced image that fills from an edge keeps both its ends.
    std::optional<Fill> GetFill() const { return m_fill; }
    Image& SetFill(Fill fill);
    float FillAmount() const { return m_fillAmount; }
    // Clamped from 0 to 1.
    Image& SetFillAmount(float amount);

    // Whether the rectangle catches the pointer, however transparent it is. On by default.
    bool RaycastTarget() const { return m_raycastTarget; }
    Image& SetRaycastTarget(bool target);

    // Multiplies the colour. It is a button's way to look pressed without disturbing a fade.
    void SetShade(Color shade) { m_shade = shade; }

    void Draw(DrawList& list) const override;
    void ListTextures(std::vector<const Texture*>& textures) const override;

private:
    Sprite m_sprite;
    std::optional<Fill> m_fill;
    float m_fillAmount = 1;
    Color m_shade;
    bool m_preserveAspect = false;
    bool m_raycastTarget = true;
};

} // namespace Engine
