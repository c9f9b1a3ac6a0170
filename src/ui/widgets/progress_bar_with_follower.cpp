/*
 * Moves the marker along the axis of the fill whenever the fill amount has changed, and does
 * nothing for an Image without a fill.
 */
#include "ui/widgets/progress_bar_with_follower.h"

#include "engine/ui/image.h"

using Engine::Fill;

void ProgressBarWithFollower::Update() {
    const Image& bar = *GetNode().Get<Image>();
    const std::optional<Fill> fill = bar.GetFill();
    if (!fill || bar.FillAmount() == m_oldFillAmount)
        return;
    m_oldFillAmount = bar.FillAmount();

    const Vec2 filled = GetNode().Size() * m_oldFillAmount;
    Vec2 position = followerPoint->AnchoredPosition();
    // A bar 200 wide at 0.25 puts x at 50 from the left or -50 from the right; y stays.
    if (fill == Fill::FromLeft || fill == Fill::FromRight)
        position.x = fill == Fill::FromLeft ? filled.x : -filled.x;
    else if (fill == Fill::FromBottom || fill == Fill::FromTop)
        position.y = fill == Fill::FromBottom ? filled.y : -filled.y;
    followerPoint->SetAnchoredPosition(position);
}
