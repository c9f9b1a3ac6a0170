/*
 * Builds a number in outlined text and plays its one show: it swells up, settles, rises while it
 * fades, and goes back to the pool.
 */
#include "level_ui/feedback/floating_score.h"

#include "board/view/board_spawner.h"

namespace {

// Three digits are about as wide as a ball.
constexpr float kFontSize = 64;
constexpr float kOutlineWidth = 9;
constexpr float kRise = 1.5f;

} // namespace

void FloatingScore::Build(Node& root) {
    Text& text = root.Add<Text>("", kFontSize, Engine::Font::Heading());
    root.Add<FloatingScore>().textMesh = text.SetOutline(Color::White(), kOutlineWidth);
}

void FloatingScore::Show(int score, const Engine::TextMaterial& colorMaterial, int sortingOrder) {
    Node& node = GetNode().SetLocalScale(0);
    textMesh->SetText(std::to_string(score)).SetMaterial(colorMaterial).SetSortingOrder(sortingOrder);

    // The appended steps reach 1.0 seconds before the rise begins, which is why the second fade is
    // inserted at 1: both end at 1.6. A change to an earlier step has to move that insert too.
    Tween::Sequence(this)
        .Append(Tween::Scale(node, 1.2f, 0.4f))
        .Append(Tween::Scale(node, 1, 0.3f).SetEase(Ease::OutBack))
        .AppendInterval(0.3f)
        .Append(Tween::MoveY(node, node.Position().y + kRise, 0.6f))
        .Insert(0, Tween::Fade(textMesh, 1, 0.2f))
        .Insert(1, Tween::Fade(textMesh, 0, 0.6f))
        .OnComplete(this, [this] { BoardSpawner::Instance().Despawn(GetNode()); });
}
