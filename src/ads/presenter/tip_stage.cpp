/*
 * Plays a tip as a looping scene of 4 seconds: the balls are laid out, dots trace the shot's path
 * from the barrel, the shot flies, and the balls it affects pop or fall. Play replaces the running
 * loop with a new one. DoPlay leads each round through DoAim, Pop and Strike, whose nodes all end
 * up under the board, so clearing the board is enough to begin the next round. A tip gives its
 * positions in ball sizes, measured from the board's origin.
 */
#include "ads/presenter/tip_stage.h"

#include "core/audio/sound_manager.h"
#include "ui/kit/kit.h"

namespace {

constexpr Vec2 kStageSize{544, 560};
constexpr float kBallSize = 64;
// The board's origin is the stage's top centre.
constexpr float kBoardTop = kStageSize.y / 2 - 14;
// In board coordinates. The cannon hangs on the window instead, so that clearing the board spares
// it, and kBoardTop is added there: -490 + 266 puts it at y -224.
constexpr Vec2 kCannonPosition{0, -490};
constexpr float kBarrelLength = 76;
constexpr float kUpDegrees = 90;
constexpr float kDotSpacing = 30;

constexpr float kAimSeconds = 1.2f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kPopSeconds = 0.25f;
constexpr float kPopDelayPerBall = 0.06f;
constexpr float kFallDelay = 0.35f;
constexpr float kFallSeconds = 0.8f;

} // namespace

TipStage& TipStage::Build(Node& parent) {
    Node& node = Kit::Group(parent, "tip", {}, kStageSize);
    TipStage& stage = node.Add<TipStage>();

    Node& window = Kit::Group(node, "Window", {}, kStageSize - Vec2{16, 16});
    window.Add<Engine::Clip>();
    Kit::Plate(window, "ads/stage", {}, kStageSize);
    stage.m_board = Kit::Group(window, "Board", {0, kBoardTop});
    Node& ground = Kit::Group(window, "Cannon", kCannonPosition + Vec2{0, kBoardTop});
    stage.m_cannon = Kit::Group(ground, "Barrel");
    Kit::Picture(*stage.m_cannon, "ads/barrel", {0, kBarrelLength / 2 - 10});
    Kit::Picture(ground, "ads/carriage", {0, -10});
    Kit::Plate(node, "ads/frame", {}, kStageSize + Vec2{12, 12});
    return stage;
}

void TipStage::Play(const AdTip& tip) {
    StopAllRoutines();
    StartRoutine(DoPlay(tip));
}

// The tip is taken by value because the loop runs on long after Play has returned, when the
// caller's tip may be gone.
Routine TipStage::DoPlay(AdTip tip) {
    std::vector<Vec2> path;
    for (const Vec2& point : tip.shotPath)
        path.push_back(point * kBallSize);
    // The tip needs at least one path point. The direction is taken before the muzzle is put in
    // front, while the first entry is still the first target.
    const Vec2 direction = Engine::Normalized(path.front() - kCannonPosition);
    const Vec2 muzzle = kCannonPosition + direction * kBarrelLength;
    path.insert(path.begin(), muzzle);
    // The barrel is built pointing up, so a shot at 90 degrees needs no turn and one at 60 degrees
    // turns it by -30.
    m_cannon->SetLocalRotation(Engine::AngleOf(direction) - kUpDegrees);

    while (true) {
        m_board->DestroyChildren();
        std::vector<Ref<Node>> balls;
        for (const AdTip::Ball& ball : tip.balls)
            balls.push_back(Kit::Icon(*m_board, ball.sprite, ball.position * kBallSize, kBallSize).GetNode());
        Node& guide = Kit::Group(*m_board, "Guide");
        Node& shot = Kit::Icon(*m_board, tip.shotSprite, muzzle, kBallSize).GetNode();
        co_await DoAim(path, guide);

        guide.SetActive(false);
        SoundManager::Instance().PlayBallShoot();
        // The shot already sits at the muzzle, the first entry, so the flight gets the points
        // after it.
        const Tween flight = Tween::LocalPath(shot, {path.begin() + 1, path.end()}, kFlightSeconds);
        co_await flight.SetEase(Ease::Linear).SetRealTime();

        SoundManager::Instance().PlayBallPopping();
        Pop(shot, 0);
        // `balls` was filled in the order of `tip.balls`, so one index serves both. Distances are
        // in ball sizes: a ball 3 away from the impact reacts 3 * 0.06 = 0.18 seconds later.
        for (std::size_t i = 0; i < balls.size(); ++i) {
            const float ballsAway = Engine::Distance(tip.balls[i].position, tip.shotPath.back());
            Strike(tip.balls[i], *balls[i], ballsAway * kPopDelayPerBall);
        }
        // Leaves 4 - 1.2 - 0.5 = 2.3 seconds before the board is cleared. A freed flumo needs
        // 0.125 + 0.25 + 1 = 1.375 seconds on top of its ball's delay, so longer delays or tweens
        // must still fit in here.
        co_await RealSeconds{kPlaySeconds - kAimSeconds - kFlightSeconds};
    }
}

Routine TipStage::DoAim(std::vector<Vec2> path, Node& guide) {
    constexpr float kDotDelay = 0.035f;
    constexpr float kDotSeconds = 0.15f;
    float delay = 0;
    for (std::size_t leg = 1; leg < path.size(); ++leg) {
        const float length = Engine::Distance(path[leg - 1], path[leg]);
        // Each leg is measured afresh and gets no dot at its start: a leg of 100 has dots at 30,
        // 60 and 90.
        for (float along = kDotSpacing; along <= length; along += kDotSpacing) {
            Node& dot =
                Kit::Picture(guide, "ads/dot", Engine::Lerp(path[leg - 1], path[leg], along / length)).GetNode();
            // The delay runs on across the legs, so the dots appear in order from the muzzle. Up
            // to 30 of them are fully grown when the aim ends: 30 * 0.035 + 0.15 = 1.2 seconds.
            Tween::Scale(dot.SetLocalScale(0), 1.0f, kDotSeconds).SetDelay(delay += kDotDelay).SetRealTime();
        }
    }
    co_await RealSeconds{kAimSeconds};
}

void TipStage::Strike(const AdTip::Ball& ball, Node& node, float delay) {
    if (ball.fate == AdTip::Fate::Stays)
        return;
    if (ball.fate == AdTip::Fate::Falls)
        delay += kFallDelay;
    // A falling ball that holds a flumo pops where it hangs, after the fall delay, so that its
    // flumo comes out at the place read below.
    if (ball.fate == AdTip::Fate::Pops || ball.holdsFlumo)
        Pop(node, delay);
    else
        Tween::LocalMoveY(node, -kStageSize.y - kBallSize, kFallSeconds)
            .SetDelay(delay)
            .SetEase(Ease::InQuad)
            .SetRealTime();
    if (ball.holdsFlumo)
        FreeFlumo(node.LocalPosition(), delay + kPopSeconds / 2);
}

void TipStage::Pop(Node& ball, float delay) {
    constexpr float kBurstScale = 1.5f;
    Tween::Scale(ball, 0.0f, kPopSeconds).SetDelay(delay).SetEase(Ease::InBack).SetRealTime();

    // A sibling of the ball, not its child, or it would shrink away along with it.
    Image& burst = Kit::Picture(*m_board, "ads/burst", ball.LocalPosition());
    burst.GetNode().SetLocalScale(0);
    Tween::Sequence(burst)
        .AppendInterval(delay + kPopSeconds / 2)
        .Append(Tween::Scale(burst.GetNode(), kBurstScale, 2 * kPopSeconds))
        .Join(Tween::Fade(burst, 0, 2 * kPopSeconds).SetEase(Ease::InQuad))
        .SetRealTime();
}

void TipStage::FreeFlumo(Vec2 position, float delay) {
    constexpr float kFlumoSize = 88;
    constexpr float kLandingSeconds = 1;
    constexpr Vec2 kLanding{170, -480};
    Node& flumo = Kit::Icon(*m_board, "ui/flumo_head", position, kFlumoSize).GetNode().SetLocalScale(0);
    Tween::Sequence(flumo)
        .AppendInterval(delay)
        .Append(Tween::Scale(flumo, 1.0f, kPopSeconds).SetEase(Ease::OutBack))
        .Append(Tween::LocalMoveY(flumo, kLanding.y, kLandingSeconds).SetEase(Ease::OutBounce))
        .Join(Tween::LocalMoveX(flumo, kLanding.x, kLandingSeconds))
        .SetRealTime();
}
