/*
 * Builds a dot from a fixed rim sprite and a core on a child node that takes the ball's colour,
 * and hides it by moving it away.
 */
#include "board/cannon/aim_dot.h"

#include "board/settings/board_constants.h"
#include "engine/render/sprite_renderer.h"

namespace {
constexpr Vec2 kFarAway{1000, 1000};
}

AimDot& AimDot::Build(Node& node) {
    AimDot& dot = node.Add<AimDot>();
    // Sorted one below the core, which is drawn over it.
    node.Add<SpriteRenderer>("board/aim_dot_rim", LayerOrderContants::AIM_LINE - 1);
    dot.spriteRenderer = node.AddChild("Core").Add<SpriteRenderer>("board/aim_dot");
    return dot;
}

void AimDot::ConfigureSprite(Color color) {
    spriteRenderer->SetColor(color);
    spriteRenderer->SetSortingOrder(LayerOrderContants::AIM_LINE);
}

void AimDot::Hide() {
    GetNode().SetPosition(kFarAway);
}

void AimDot::Reset() {
    m_currentDistance = 0;
    Hide();
}
