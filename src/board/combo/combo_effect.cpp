/*
 * Keeps its own count of the run and turns it into three tiers of glow, beginning at 6, 8 and 10
 * combos by default. GotCombo raises the count and refreshes the background, and LostCombo clears
 * both. The stars and the trail are chosen separately, when a caller passes in the stats of a
 * ball. Unlike the tree's step, this count does not wrap, so a long run keeps its top tier.
 */
#include "board/combo/combo_effect.h"

#include "board/combo/combo_shadow.h"
#include "board/flow/game_manager.h"
#include "board/model/ball_stats.h"
#include "board/turn/board_manager.h"
#include "board/view/prefab_manager.h"
#include "engine/particles/particle_system.h"
#include "level_ui/board_gui_manager.h"

namespace {

constexpr float kFeverShade = 0.3f;
constexpr float kSuperFeverShade = 0.5f;

BoardGUIManager& BoardDisplay() {
    return *Zorvik::GameManager::s_Instance()->Board()->Display();
}

// The node is activated first because the lowest tier switches these nodes off.
void ShowAndPlay(ParticleSystem& effect) {
    effect.GetNode().SetActive(true);
    effect.Play();
}

} // namespace

void ComboEffect::GotCombo() {
    ++m_currentCombo;
    if (IsShowingComboEffect())
        UpdateBackgroundEffects();
}

void ComboEffect::LostCombo() {
    m_currentCombo = 0;
    // The two fountains run dry by themselves.
    backgroundFiverEffect->Stop();
    backgroundSuperFiverEffect->Stop();
    StopBallEffects();
    BoardDisplay().HideShadowBackground(ComboShadow::kBackdropOrder, ComboShadow::kFadeSeconds, 0, false);
}

// With the default limits, runs of 6 and 7 play the first effect with a shade of 0.3, 8 and 9 add
// the super effect with 0.5, and from 10 both fountains play, also with 0.5.
void ComboEffect::UpdateBackgroundEffects() {
    backgroundFiverEffect->Play();
    float shade = kSuperFeverShade;
    if (m_currentCombo >= comboCountForLevel3Fiver) {
        ShowAndPlay(*backgroundSuperSuperFiverEffect1);
        ShowAndPlay(*backgroundSuperSuperFiverEffect2);
    } else if (m_currentCombo >= comboCountForLevel2Fiver) {
        ShowAndPlay(*backgroundSuperFiverEffect);
    } else {
        // Clears whatever a longer, earlier run left active, so that a new run starts with the
        // first effect alone.
        for (const auto& effect :
             {backgroundSuperFiverEffect, backgroundSuperSuperFiverEffect1, backgroundSuperSuperFiverEffect2})
            effect->GetNode().SetActive(false);
        shade = kFeverShade;
    }
    BoardDisplay().ShowShadowBackground(ComboShadow::kBackdropOrder, shade, false);
}

void ComboEffect::UpdateBallEffects(const BallStats& currentBallStats) {
    // Stars need the second tier, so a run of 6 or 7 has coloured trails but no stars yet.
    if (!IsShowingComboEffect() || m_currentCombo < comboCountForLevel2Fiver)
        return;
    // Stopping all five first means that at most one colour is emitting, and none for a ball
    // without a star colour.
    StopBallEffects();
    if (const Ref<ParticleSystem> stars = StarEffectOf(currentBallStats))
        stars->Play();
}

void ComboEffect::StopBallEffects() {
    for (const auto& stars : {blueStarEffect, greenStarEffect, orangeStarEffect, purpleStarEffect, redStarEffect})
        stars->Stop();
}

// Four boosters have a fixed colour by type. A colour ball leaves the first switch and is matched
// by its subtype in the second. Everything else gives an empty ref, which the caller checks before
// playing.
Ref<ParticleSystem> ComboEffect::StarEffectOf(const BallStats& ballStats) const {
    switch (ballStats.Type()) {
    case BallType::BoosterLighting:
        return blueStarEffect;
    case BallType::BoosterFireball:
        return redStarEffect;
    case BallType::BoosterRocket:
        return greenStarEffect;
    case BallType::BoosterRainbow:
        return orangeStarEffect;
    case BallType::ColorBall:
        break;
    default:
        return {};
    }
    switch (ballStats.Subtype()) {
    case BallColor::kBlue:
        return blueStarEffect;
    case BallColor::kGreen:
        return greenStarEffect;
    case BallColor::kOrange:
        return orangeStarEffect;
    case BallColor::kRed:
        return redStarEffect;
    case BallColor::kViolet:
        return purpleStarEffect;
    default:
        return {};
    }
}

// Looks only at the subtype, not the type. Blue has no case of its own and shares the default, so
// a ball with any other subtype also gets the blue trail.
std::string ComboEffect::GetBallTrailPrefab(const BallStats& ballStats) const {
    if (!IsShowingComboEffect())
        return PrefabManager::NormalBallTrailParticle;
    switch (ballStats.Subtype()) {
    case BallColor::kGreen:
        return PrefabManager::GreenBallTrailParticle;
    case BallColor::kOrange:
        return PrefabManager::OrangeBallTrailParticle;
    case BallColor::kRed:
        return PrefabManager::RedBallTrailParticle;
    case BallColor::kViolet:
        return PrefabManager::PurpleBallTrailParticle;
    default:
        return PrefabManager::BlueBallTrailParticle;
    }
}
