#include "events/progress/gui_mark.h"

#include "ui/kit/kit.h"

namespace {

constexpr float kTickStartScale = 1.5f;
constexpr float kTickSeconds = 0.5f;

constexpr float kCrouchDepth = 3;
constexpr float kCrouchSeconds = 0.2f;
constexpr Vec2 kCrouchScale{1.5f, 0.5f};
constexpr float kJumpHeight = 13;
constexpr float kJumpSeconds = 0.5f;
constexpr Vec2 kJumpScale{0.5f, 1.2f};
constexpr float kLandSeconds = 0.5f;
constexpr float kRestSeconds = 0.5f;

} // namespace

GUIMark& GUIMark::Build(Node& parent) {
    Node& root = parent.AddChild("Mark");
    auto& mark = root.Add<GUIMark>();
    mark.normalMarkSprite = Sprite::Load("events/mark");
    mark.highlightMarkSprite = Sprite::Load("events/mark_passed");
    mark.markImage = Kit::Picture(root, "events/mark", {});
    mark.giftBoxImage = Kit::Picture(root, "events/gift_0", {0, 22});
    mark.giftBoxImage->GetNode().SetPivot(Anchor::kBottom);
    mark.tickImage = Kit::Icon(root, "ui/check", {20, 42}, 44);
    return mark;
}

void GUIMark::Configure(Sprite giftBox) {
    markImage->SetSprite(normalMarkSprite);
    tickImage->GetNode().SetActive(false);
    m_jumpAnimation.Kill();

    Node& gift = giftBoxImage->SetSprite(giftBox).GetNode().SetSize(giftBox.Size());
    if (!m_giftBoxStart)
        m_giftBoxStart = {gift.AnchoredPosition(), gift.LocalScale()};
    gift.SetAnchoredPosition(m_giftBoxStart->position).SetLocalScale(m_giftBoxStart->scale);
}

void GUIMark::AnimateReachTheMark() {
    Node& tick = tickImage->GetNode().SetActive(true).SetLocalScale(kTickStartScale);
    tickImage->SetAlpha(0);
    Tween::Sequence(this).Append(Tween::Scale(tick, 1, kTickSeconds)).Join(Tween::Fade(tickImage, 1, kTickSeconds));
    markImage->SetSprite(highlightMarkSprite);
}

void GUIMark::AnimateGiftBox() {
    Node& gift = giftBoxImage->GetNode();
    const float y = gift.AnchoredPosition().y;
    const Vec2 scale = gift.LocalScale();

    m_jumpAnimation = Tween::Sequence(this);
    const auto pose = [&](float toY, Vec2 toScale, float seconds, Ease ease) {
        m_jumpAnimation.Append(Tween::AnchoredMoveY(gift, toY, seconds).SetEase(ease))
            .Join(Tween::Scale(gift, toScale, seconds).SetEase(ease));
    };
    pose(y - kCrouchDepth, scale * kCrouchScale, kCrouchSeconds, Ease::InCubic);
    pose(y + kJumpHeight, scale * kJumpScale, kJumpSeconds, Ease::OutCubic);
    pose(y, scale, kLandSeconds, Ease::OutBounce);
    m_jumpAnimation.AppendInterval(kRestSeconds).SetLoops(Tween::kForever);
}
