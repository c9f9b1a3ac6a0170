/*
 * A mark holds a dot, a gift box above it and a tick that shows the mark was reached. Configure
 * returns it to the unreached look, so the same mark can serve again after its tick or jump has
 * played.
 */
#include "events/progress/gui_mark.h"

#include "events/widgets/goal_motion.h"
#include "ui/kit/kit.h"

GUIMark& GUIMark::Build(Node& parent) {
    Node& root = parent.AddChild("Mark");
    auto& mark = root.Add<GUIMark>();
    mark.normalMarkSprite = Sprite::Load("events/mark");
    mark.highlightMarkSprite = Sprite::Load("events/mark_passed");
    mark.markImage = Kit::Picture(root, "events/mark", {});
    mark.giftBoxImage = Kit::Picture(root, "events/gift_0", {0, 22});
    // With the pivot at the bottom, gift boxes of different heights stand on the same line.
    mark.giftBoxImage->GetNode().SetPivot(Anchor::kBottom);
    mark.tickImage = Kit::Icon(root, "ui/check", {20, 42}, 44);
    return mark;
}

Node& GUIMark::GiftBoxRectTrans() const {
    return giftBoxImage->GetNode();
}

void GUIMark::Configure(Sprite giftBox) {
    markImage->SetSprite(normalMarkSprite);
    tickImage->GetNode().SetActive(false);
    // Stopped before the pose is restored below, or the jump could move the box away again.
    m_jumpAnimation.Kill();

    giftBoxImage->SetSprite(giftBox);
    Node& gift = GiftBoxRectTrans().SetSize(giftBox.Size());
    // The first call records the resting pose. Later calls restore it, since a jump cut short may
    // leave the box displaced.
    if (!m_giftBoxStart)
        m_giftBoxStart = {gift.AnchoredPosition(), gift.LocalScale()};
    gift.SetAnchoredPosition(m_giftBoxStart->position).SetLocalScale(m_giftBoxStart->scale);
}

void GUIMark::AnimateReachTheMark() {
    GoalMotion::StampTick(*this, *tickImage);
    markImage->SetSprite(highlightMarkSprite);
}

void GUIMark::AnimateGiftBox() {
    m_jumpAnimation = GoalMotion::Jump(*this, GiftBoxRectTrans());
}
