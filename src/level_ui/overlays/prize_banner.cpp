/*
 * Puts together the common parts of the prize overlays: particles, an icon, a ribbon and a text.
 * Each part is a child of the root with the same sorting, and the icon and text are returned for
 * the caller to fill. The result holds plain references, so it must not be used after those nodes
 * are gone.
 */
#include "level_ui/overlays/prize_banner.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "level_ui/level_ui_order.h"
#include "ui/kit/kit.h"

namespace {

constexpr Vec2 kIconAt{0, 2.4f};
constexpr Vec2 kIconSize{4.6f, 4.6f};
constexpr Vec2 kRibbonAt{0, -1.7f};
constexpr float kRibbonScale = 2.3f;
constexpr Vec2 kTextBox{9, 2.4f};

template <class Piece, class... Args>
Piece& AddPiece(Node& root, std::string name, Vec2 at, Args&&... args) {
    auto& piece = root.AddChild(std::move(name)).SetLocalPosition(at).Add<Piece>(std::forward<Args>(args)...);
    piece.SetSorting(Engine::SortingLayer::UI, LevelUiOrder::kOverlay);
    return piece;
}

} // namespace

PrizeBanner PrizeBanner::Build(Node& root) {
    AddPiece<ParticleSystem>(root, "Glory", kIconAt, "prize_glory");
    auto& icon = AddPiece<SpriteRenderer>(root, "Icon", kIconAt);
    icon.SetSize(kIconSize);
    // The scale touches only the ribbon's node. The text below is a child of the root and keeps
    // its own size.
    AddPiece<SpriteRenderer>(root, "Ribbon", kRibbonAt, "ui/ribbon").GetNode().SetLocalScale(kRibbonScale);
    return {icon, AddText(root, kRibbonAt + Vec2{0, 0.32f}, 118, Color::White(), Kit::Palette::kRibbonOutline)};
}

Text& PrizeBanner::AddText(Node& root, Vec2 at, float fontSize, Color face, Color outline) {
    auto& text = AddPiece<Text>(root, "Text", at, "", fontSize, Engine::Font::Heading());
    text.GetNode().SetSize(kTextBox);
    // Long names stay on one line and may shrink to half the size, for example from 118 to 59.
    text.SetWrap(false).SetShrinkToFit(fontSize / 2).SetColor(face);
    return Kit::Outline(text, outline);
}
