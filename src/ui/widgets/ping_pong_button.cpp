#include "ui/widgets/ping_pong_button.h"

namespace {

constexpr Vec2 kSquash{0.1f, -0.1f};
constexpr float kStepSeconds = 0.2f;
constexpr float kRestSeconds = 1;

} // namespace

void PingPongButton::PlayPingPong() {
    // In the middle of a pulse the node's scale is not the one to come back to.
    if (!m_pingPongSeq.IsActive())
        m_restingScale = GetNode().LocalScale();
    m_pingPongSeq.Kill();
    GetNode().SetLocalScale(m_restingScale);

    m_pingPongSeq = Tween::Sequence(this);
    for (const float strength : {1.0f, 0.0f, 0.5f, 0.0f})
        m_pingPongSeq.Append(Tween::Scale(GetNode(), m_restingScale + kSquash * strength, kStepSeconds));
    m_pingPongSeq.AppendInterval(kRestSeconds).SetLoops(Tween::kForever);
}

void PingPongButton::Configure(bool canPlayAnimation) {
    if (canPlayAnimation)
        PlayPingPong();
}
