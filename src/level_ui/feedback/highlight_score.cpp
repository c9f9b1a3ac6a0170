#include "level_ui/feedback/highlight_score.h"

#include "board/view/board_spawner.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "level_ui/feedback/score_effect_configures.h"

namespace {

// Over the floating scores.
constexpr int kOrder = 260;

} // namespace

void HighlightScore::Build(Node& root) {
    root.SetLocalScale(0).Add<ParticleSystem>("praise_sparkles", kOrder - 1);
    root.Add<HighlightScore>().textImage = root.Add<SpriteRenderer>(Sprite{}, kOrder);
}

void HighlightScore::Show(float score) {
    textImage->SetSprite(ScoreEffectConfigures::Shipped().GetEffectByScore(static_cast<int>(score)).sprite);

    Node& node = GetNode();
    Tween::Sequence(this)
        .Append(Tween::Scale(node, 2.5f, 0.4f))
        .Append(Tween::Scale(node, 2.1f, 0.5f).SetEase(Ease::OutBack))
        .AppendInterval(0.8f)
        .Append(Tween::Scale(node, 3, 0.3f))
        .Insert(0, Tween::Fade(textImage, 1, 0.2f))
        .Insert(1.7f, Tween::Fade(textImage, 0, 0.3f))
        .OnComplete(this, [this] { BoardSpawner::Instance().Despawn(GetNode()); });
}
