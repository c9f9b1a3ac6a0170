/*
 * Animates the cannon and passes aim line, booster preview and combo calls on to the components
 * that draw them. HoldAim turns the barrel while the finger is down; Fire plays the shot and sends
 * the barrel back upright. Init has to run first, as it stores the manager and ammo that other
 * methods read. Turning and recoil are separate sequences, and an old one is killed before its
 * replacement starts.
 */
#include "board/cannon/cannon_display.h"

#include "board/cannon/aim_line.h"
#include "board/cannon/cannon_ammo.h"
#include "board/cannon/cannon_manager.h"
#include "board/combo/combo_effect.h"
#include "board/flow/game_manager.h"
#include "board/settings/game_configures.h"
#include "board/view/base_ball_view.h"
#include "board/view/board_spawner.h"
#include "board/view/booster_range_controller.h"
#include "engine/particles/particle_system.h"

namespace Zorvik::Cannon {
namespace {
// An aim of 90 degrees points straight up, which is barrel rotation 0, so aim 135 gives rotation
// 45 and aim 20 gives -70.
constexpr float kUpright = 90;
constexpr float kMuzzleFlashTravel = 3;
constexpr float kRecoilDepth = 0.2f;
constexpr float kRecoilSquash = 0.9f;
constexpr float kRecoilSeconds = 0.1f;
} // namespace

bool CannonDisplay::IsShowingComboEffect() const {
    return m_ComboEffect && m_ComboEffect->IsShowingComboEffect();
}

void CannonDisplay::Init(CannonManager& manager) {
    m_Manager = manager;
    m_Ammo = manager.Ammo();
    m_barrelRestY = m_CannonFront->LocalPosition().y;
    m_AimLine->Initialize();
    m_BoosterRangeController->Configure();
}

void CannonDisplay::Reset() {
    m_RotateSequence.Kill();
    m_ShotBackSequence.Kill();
    m_ShotFrontSequence.Kill();
}

void CannonDisplay::HandleDestroy() {
    Reset();
    m_BoosterRangeController->HandleDestroy();
}

void CannonDisplay::HoldAim(bool isValidAngle, float angle) {
    if (!isValidAngle)
        return;
    // A turn back left over from the last shot would otherwise keep pulling the barrel away from
    // the finger.
    m_RotateSequence.Kill();
    m_Manager->CannonContainer()->SetRotation(angle - kUpright);
}

void CannonDisplay::Fire(bool canFire, float angle) {
    m_RotateSequence.Kill();
    const Ref<Node> barrel = m_Manager->CannonContainer();
    if (canFire) {
        barrel->SetRotation(angle - kUpright);
        ShowShootingEffect();
        ScaleCannon();
    }

    const GameConfigures& settings = GameManager::s_Instance()->GetGameConfigures();
    // Queued for refused shots too, so a barrel left at an abandoned aim also swings upright.
    m_RotateSequence = Tween::Sequence(this)
                           .AppendInterval(settings.DelayForCannonRotateBack())
                           .Append(Tween::Rotate(barrel, 0, settings.CannonRotateDuration()).SetEase(Ease::OutBack));
}

void CannonDisplay::ShowShootingEffect() {
    ParticleSystem& flash =
        BoardSpawner::Instance().PlayEffect(PrefabManager::ShootingParticle, m_CannonTop->Position());
    // Adding kUpright turns the rotation back into a direction: rotation 45 sends the flash along
    // 135 degrees.
    const float rotation = m_Manager->CannonContainer()->LocalRotation();
    Node& node = flash.GetNode().SetLocalRotation(rotation);
    Tween::Move(node, node.Position() + Engine::Direction(rotation + kUpright) * kMuzzleFlashTravel, flash.Duration());
}

void CannonDisplay::ScaleCannon() {
    m_ShotBackSequence.Kill();
    m_ShotFrontSequence.Kill();
    m_ShotBackSequence = Recoil(m_CannonBack);
    m_ShotFrontSequence = Recoil(m_CannonFront);
}

Tween CannonDisplay::Recoil(Ref<Node> piece) {
    return Tween::Sequence(this)
        .Append(Tween::ScaleY(piece, kRecoilSquash, kRecoilSeconds))
        .Join(Tween::LocalMoveY(piece, m_barrelRestY - kRecoilDepth, kRecoilSeconds))
        .Append(Tween::ScaleY(piece, 1, kRecoilSeconds))
        .Join(Tween::LocalMoveY(piece, m_barrelRestY, kRecoilSeconds));
}

// Needs a loaded ball, which CannonShooting checks before calling. A booster's own preview takes
// precedence over the long aim.
void CannonDisplay::ShowBoosterRange(const Engine::RaycastHit& ballHit) {
    const Ref<BaseBallView> ball = m_Ammo->LoadedBall();
    if (ball->IsBooster())
        m_BoosterRangeController->Show(ball->Type(), ball, ballHit);
    else if (m_AimLine->unlimitedAimLength)
        m_BoosterRangeController->Show(BallType::BoosterLongAim, nullptr, ballHit);
}

void CannonDisplay::HideBoosterRange() {
    m_BoosterRangeController->Hide();
}

void CannonDisplay::DrawAimLine(const std::vector<AimSection>& aimSections, const BallStats& loadedBallStats) {
    m_AimLine->Draw(aimSections, loadedBallStats);
}

void CannonDisplay::ResetAimLine() {
    m_AimLine->Reset();
}

void CannonDisplay::UpdateComboEffect() {
    // The queued ball is read because, during a shot, the loaded one has already left its slot.
    m_ComboEffect->UpdateBallEffects(m_Ammo->InQueueBall()->Stats());
}

void CannonDisplay::StopComboEffect() {
    m_ComboEffect->StopBallEffects();
}

} // namespace Zorvik::Cannon
