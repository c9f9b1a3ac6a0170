/*
 * Shows a word of praise chosen by score, with sparkles one order behind it, then gives its node
 * back to the spawner.
 */
#include "level_ui/feedback/highlight_score.h"

#include "board/view/board_spawner.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "level_ui/feedback/score_effect_configures.h"
#include "level_ui/level_ui_order.h"

void HighlightScore::Build(Node& root) {
    using Engine::SortingLayer;
    constexpr int kOrder = LevelUiOrder::kHighlightScore;
    root.SetLocalScale(0).Add<ParticleSystem>("praise_sparkles").SetSorting(SortingLayer::UI, kOrder - 1);
    auto& word = root.Add<SpriteRenderer>();
    word.SetSorting(SortingLayer::UI, kOrder);
    root.Add<HighlightScore>().textImage = word;
}

void HighlightScore::Show(float score) {
    // The fraction is cut off, not rounded: 99.9 counts as 99 and misses an entry at 100.
    textImage->SetSprite(ScoreEffectConfigures::Shipped().GetEffectByScore(static_cast<int>(score)).sprite);

    Node& node = GetNode();
    // Growing, settling and holding take 0.4 + 0.5 + 0.8 = 1.7 seconds, the time at which the
    // fade-out is inserted, so the word vanishes during its last swell.
    Tween::Sequence(this)
        .Append(Tween::Scale(node, 2.5f, 0.4f))
        .Append(Tween::Scale(node, 2.1f, 0.5f).SetEase(Ease::OutBack))
        .AppendInterval(0.8f)
        .Append(Tween::Scale(node, 3, 0.3f))
        .Insert(0, Tween::Fade(textImage, 1, 0.2f))
        .Insert(1.7f, Tween::Fade(textImage, 0, 0.3f))
        .OnComplete(this, [this] { BoardSpawner::Instance().Despawn(GetNode()); });
}
