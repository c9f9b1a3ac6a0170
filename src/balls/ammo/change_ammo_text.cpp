/*
 * Runs the life of one flying number. Spawn picks the colour and takes a text from the board
 * spawner, Show fills it in and starts a routine, and that routine swells the text, flies it to
 * its target, reports the arrival, fades it and gives the node back.
 */
#include "balls/ammo/change_ammo_text.h"

#include "board/view/board_spawner.h"
#include "level_ui/feedback/floating_score_color_configures.h"

#include <fmt/format.h>

namespace {

constexpr float kFontSize = 150;
constexpr float kOutlineWidth = 14;
constexpr Vec2 kAboveReloadButton{0, 1};

constexpr float kFadeInSeconds = 0.2f;
constexpr float kHiddenSeconds = 0.5f;
constexpr float kSwell = 1.2f;
constexpr float kSwellSeconds = 0.4f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kRestSeconds = 0.3f;
constexpr float kFlightSeconds = 1;
constexpr float kFadeOutSeconds = 0.6f;

} // namespace

void ChangeAmmoText::Build(Node& root) {
    // Scale zero keeps a newly built text out of sight until the routine makes it swell.
    Text& text = root.SetLocalScale(0).Add<Text>("", kFontSize, Engine::Font::Heading());
    root.Add<ChangeAmmoText>().textMesh = text.SetOutline(Color::Hex(0x000000), kOutlineWidth);
}

void ChangeAmmoText::Spawn(int amount, Vec2 position, Vec2 reloadButton, int sortingOrder, Action onComplete) {
    // Zero counts as no loss, so it is white and reads "+0".
    const auto& color = FloatingScoreColorConfigures::Shipped().GetColorByName(amount < 0 ? "red" : "white");
    Node& text = BoardSpawner::Instance().SpawnOutsidePool(PrefabManager::ChangeAmmoText, position);
    text.Get<ChangeAmmoText>()->Show(amount, color.colorMaterial, reloadButton + kAboveReloadButton, sortingOrder,
                                     std::move(onComplete));
}

void ChangeAmmoText::Show(int amount, const Engine::TextMaterial& colorMaterial, Vec2 targetPos, int sortingOrder,
                          Action onComplete) {
    textMesh->SetText(fmt::format("{:+}", amount)).SetMaterial(colorMaterial).SetSortingOrder(sortingOrder);
    StartRoutine(DoShow(targetPos, std::move(onComplete)));
}

Routine ChangeAmmoText::DoShow(Vec2 targetPos, Action onComplete) {
    // The swelling starts at 0.5 s, peaks at 0.9 and has settled by 1.2; the flight starts at 1.5
    // and ends at 2.5. The fade-in is inserted at 0 and is over by 0.2, so the text is already
    // opaque when it starts to grow.
    co_await Tween::Sequence(this)
        .AppendInterval(kHiddenSeconds)
        .Append(Tween::Scale(GetNode(), kSwell, kSwellSeconds))
        .Append(Tween::Scale(GetNode(), 1, kSettleSeconds).SetEase(Ease::OutBack))
        .AppendInterval(kRestSeconds)
        .Append(Tween::Move(GetNode(), targetPos, kFlightSeconds))
        .Insert(0, Tween::Fade(textMesh, 1, kFadeInSeconds));
    Invoke(onComplete);
    // Stays 0.3 s and fades for 0.6, so the node goes back about 3.4 s after the start.
    co_await Tween::Fade(textMesh, 0, kFadeOutSeconds).SetDelay(kRestSeconds);
    BoardSpawner::Instance().Despawn(GetNode());
}
