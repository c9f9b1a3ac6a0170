/*
 * Keeps the settings of one picture and turns them into a single draw call. The setters defined
 * here return the image so that calls can be chained, and Draw reads the settings and the node's
 * rectangle afresh each time. It chooses between a sliced sprite, a partly filled one, a whole one
 * and a plain rectangle, in that order.
 */
#include "engine/ui/image.h"

#include "engine/scene/node.h"

namespace Engine {

namespace {

// A shape of 20 by 20 in a box of 100 by 50 is scaled by min(5, 2.5) and becomes 50 by 50 about
// the box's centre.
Rect FitInside(const Rect& box, Vec2 shape) {
    return Rect::FromCenter(box.Center(), shape * std::min(box.Width() / shape.x, box.Height() / shape.y));
}

// The part of `rect` that a fill from an edge covers; empty for a radial fill.
std::optional<Rect> FilledPart(Rect rect, Fill fill, float amount) {
    // At an amount of 0.25, a rectangle 200 wide misses 150, so a fill from the left keeps its
    // first 50.
    const Vec2 missing = rect.Size() * (1 - amount);
    switch (fill) {
    case Fill::FromLeft:
        return Rect{rect.min, {rect.max.x - missing.x, rect.max.y}};
    case Fill::FromRight:
        return Rect{{rect.min.x + missing.x, rect.min.y}, rect.max};
    case Fill::FromBottom:
        return Rect{rect.min, {rect.max.x, rect.max.y - missing.y}};
    case Fill::FromTop:
        return Rect{{rect.min.x, rect.min.y + missing.y}, rect.max};
    default:
        return std::nullopt;
    }
}

float BorderScale(Sprite sprite, const Rect& rect, float unitsPerPixel) {
    const SpriteBorders borders = sprite.Borders();
    const bool isPill = borders.top == 0 && borders.bottom == 0;
    // A pill sprite 40 pixels high at 0.5 units per pixel is 20 units high; in a rectangle 30 high
    // its borders scale by 1.5.
    return isPill ? rect.Height() / (sprite.Size().y * unitsPerPixel) : 1;
}

} // namespace

Image& Image::SetSprite(Sprite sprite) {
    m_sprite = sprite;
    return *this;
}

Image& Image::SetNativeSize() {
    // The size is taken at the moment of the call, so the sprite has to be set first.
    if (m_sprite)
        GetNode().SetSize(m_sprite.Size() * UnitsPerPixel());
    return *this;
}

Image& Image::SetPreserveAspect(bool preserve) {
    m_preserveAspect = preserve;
    return *this;
}

Image& Image::SetFill(Fill fill) {
    m_fill = fill;
    return *this;
}

Image& Image::SetFillAmount(float amount) {
    // Progress towards a goal of zero arrives here as 0 / 0.
    m_fillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
    return *this;
}

Image& Image::SetRaycastTarget(bool target) {
    m_raycastTarget = target;
    return *this;
}

void Image::ListTextures(std::vector<const Texture*>& textures) const {
    if (const Texture* page = m_sprite.Page())
        textures.push_back(page);
}

void Image::Draw(DrawList& list) const {
    Rect rect = GetNode().LocalRect();
    const bool isIconWithoutSprite = m_preserveAspect && !m_sprite;
    // The fill amount counts only once a fill is set; an image without one stays whole even at 0.
    if (rect.Width() <= 0 || rect.Height() <= 0 || isIconWithoutSprite || (m_fill && m_fillAmount == 0))
        return;
    const Sprite sprite = m_sprite ? m_sprite : Sprite::White();
    const Color color = GetColor() * m_shade;
    if (m_preserveAspect)
        rect = FitInside(rect, sprite.Size());

    // An edge fill shortens the rectangle that gets sliced. A radial fill leaves this empty, which
    // sends even a sprite with borders on to AddFilled. The border scale below still uses the
    // whole rectangle, so a pill's ends do not shrink as a vertical fill runs down.
    const std::optional<Rect> slicedPart = m_fill ? FilledPart(rect, *m_fill, m_fillAmount) : rect;
    if (sprite.HasBorders() && slicedPart)
        list.AddSliced(sprite, *slicedPart, color, BorderScale(sprite, rect, list.UnitsPerPixel()));
    else if (m_fill)
        list.AddFilled(sprite, rect, color, *m_fill, m_fillAmount);
    else if (m_sprite)
        list.AddSprite(sprite, rect, color);
    else
        list.AddRect(rect, color);
}

} // namespace Engine
