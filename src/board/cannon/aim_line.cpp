/*
 * Spaces dots evenly along the sections and shifts them all by a distance that grows with time, so
 * that they seem to flow out of the cannon. Draw measures how much of the path to cover, adds dots
 * if there are too few, then places or hides each one. Initialize must come first, because the
 * settings pointer is null until then.
 */
#include "board/cannon/aim_line.h"

#include "board/cannon/aim_dot.h"
#include "board/flow/game_manager.h"
#include "board/settings/game_configures.h"
#include "core/persistence/data_manager.h"
#include "core/utils.h"
#include "engine/core/time.h"
#include "engine/scene/templates.h"

namespace {

constexpr int kLastLevelWithFreeLongAim = 12;
// No dot is drawn this close to the line's end.
constexpr float kEndGap = 0.5f;

// Each section stores the path length at its own end, so `base` is the end of the one before. With
// sections ending at 4 and 10, a distance of 6 lies in the second, 2 past its root. A distance
// beyond the last end falls on the first section's line. The list must not be empty.
Vec2 PointAlong(const std::vector<AimSection>& sections, float distance) {
    float base = 0;
    for (const AimSection& section : sections) {
        if (section.DistanceFromRoot() > distance)
            return section.RootPosition() + section.Direction() * (distance - base);
        base = section.DistanceFromRoot();
    }
    return sections.front().RootPosition() + sections.front().Direction() * distance;
}

} // namespace

void AimLine::Initialize() {
    m_Configures = &Zorvik::GameManager::s_Instance()->GetGameConfigures();
    if (DataManager::SelectedLevel() <= kLastLevelWithFreeLongAim &&
        DataManager::SelectedLevelMode() == LevelMode::NORMAL)
        unlimitedAimLength = true;
    SpawnDotObject(m_Configures->BasicDotCount());
}

void AimLine::SpawnDotObject(int count) {
    // A zero or negative count adds nothing, so Draw can pass the plain difference.
    for (int i = 0; i < count; ++i)
        aimDots.emplace_back(Engine::Templates::Instantiate(dotPrefab, GetNode()).Get<AimDot>())->Hide();
}

int AimLine::CalculateDotAmountFromSqrDistance(float distance) const {
    return static_cast<int>(distance / m_Configures->SectionLength());
}

AimLine::Extent AimLine::Measure(const std::vector<AimSection>& aimSections) const {
    if (unlimitedAimLength) {
        const float length = aimSections.back().DistanceFromRoot();
        // The extra dot makes the period longer than the path: a length of 4.7 at a spacing of 0.5
        // gives 10 dots and a period of 5. DOT_LIMIT can cut this short on long paths.
        return {std::clamp(CalculateDotAmountFromSqrDistance(length) + 1, 0, DOT_LIMIT), length};
    }

    const float toBounce = aimSections[0].DistanceFromRoot();
    if (aimSections.size() == 1)
        return {CalculateDotAmountFromSqrDistance(toBounce), toBounce};

    const float toSecondHit = aimSections[1].DistanceFromRoot();
    const float beyondBounce = m_Configures->SectionLength() * static_cast<float>(additionalDotAmount);
    // The line must not run past the second hit. At a spacing of 0.5, three extra dots need 1.5,
    // so a second section of length 1 ends the line at its own end.
    if (beyondBounce > toSecondHit - toBounce)
        return {CalculateDotAmountFromSqrDistance(toSecondHit), toSecondHit};
    return {CalculateDotAmountFromSqrDistance(toBounce) + additionalDotAmount, toBounce + beyondBounce};
}

void AimLine::Draw(const std::vector<AimSection>& aimSections, const BallStats& loadedBallStats) {
    if (aimSections.empty())
        return;
    drawing = true;

    const Extent extent = Measure(aimSections);
    SpawnDotObject(extent.dots - static_cast<int>(aimDots.size()));
    currentDistance += m_Configures->DotMovingSpeed() * Engine::Time::Delta();

    const Color color = Zorvik::GameManager::GetColorByBallStats(loadedBallStats);
    const float spacing = m_Configures->SectionLength();
    const float period = spacing * static_cast<float>(extent.dots);
    for (int i = 0; i < std::ssize(aimDots); ++i) {
        AimDot& dot = *aimDots[i];
        dot.ConfigureSprite(color);
        if (i >= extent.dots) {
            dot.Reset();
            continue;
        }
        // Wraps a dot that has passed the period back to the start: at a spacing of 0.5 with 10
        // dots, dot 9 shifted by 0.7 goes from 5.2 to 0.2. A period of 0 does not get here, since
        // with no dots the branch above takes them all.
        const float along = Zorvik::Utils::ModulusFloat(spacing * static_cast<float>(i) + currentDistance, period);
        if (along > extent.length - kEndGap)
            dot.Hide();
        else
            dot.GetNode().SetPosition(PointAlong(aimSections, along));
    }
}

void AimLine::Reset() {
    if (!drawing)
        return;
    currentDistance = 0;
    for (const Ref<AimDot>& dot : aimDots)
        dot->Reset();
    drawing = false;
}
