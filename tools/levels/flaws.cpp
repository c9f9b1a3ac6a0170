#include "levels/flaws.h"

#include "board/boosters/booster_inventory.h"
#include "board/level/level_data.h"
#include "core/array_extensions.h"
#include "core/remote_config/remote_records.h"
#include "core/remote_config/remote_texts.h"
#include "core/utils.h"
#include "levels/catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace Levels {
namespace {

using ArrayExtensions::Contains;
using namespace Zorvik;
using enum BallType;

// No match removes these; they leave the board by falling.
bool OnlyFalls(BallType type) {
    static constexpr std::array kKinds{ObstacleBall, PricklyBall,     DrumBall,      EggBall,       DeathBall,
                                       QuestWorm,    QuestDefeatBall, SwitchSpikeOn, SwitchSpikeOff};
    return Contains(kKinds, type);
}

// The bar's third slot holds one of these; without a booster of its own, a level has one drawn for it.
constexpr std::array kBarBoosters{BoosterFireball, BoosterRocket, BoosterLighting};

// The map level from which the bar's third slot may hold the booster, as the shipped unlock table has it.
int UnlockLevelOf(BallType booster) {
    static const UnlockBoosterConfigures unlocks = [] {
        const std::span<const RemoteText> texts = RemoteText::All();
        const RemoteText* text =
            ArrayExtensions::FindBy(texts, &RemoteText::parser, &RemoteRecords::LoadUnlockBoosterConfig);
        RemoteRecords records;
        records.LoadUnlockBoosterConfig(text->DefaultText());
        return records.unlockBoosters;
    }();
    const BoosterInventory inventory(booster);
    const UnlockBoosterData* unlock =
        unlocks.GetUnlockBoosterDataByBooster(inventory.GetBoosterIdByIndex(BoosterIndexEnum::RandomBooster));
    // One that the table leaves out is never locked by level.
    return unlock ? unlock->levelIndex : 1;
}

// A drawn booster is offered only once every booster that may be drawn has unlocked.
int UnlockLevelOfOffer(BallType offer) {
    if (offer != RandomBooster)
        return UnlockLevelOf(offer);
    return std::ranges::max(kBarBoosters | std::views::transform(UnlockLevelOf));
}

class Inspector {
public:
    Inspector(const LevelData& level, int progress) : m_level(level), m_progress(progress) {}

    std::vector<std::string> Inspect() {
        if (m_level.Columns() != kColumns)
            return {"it is not 21 columns wide"};
        Sketch outline;
        for (const Spot spot : AllSpots(m_level.Rows()))
            if (const BallGroup* ball = At(spot))
                outline.balls[spot] = ball->Type() == CloudBall ? Ball{.kind = "~"} : Ball{};

        Require(outline.Rows() == m_level.Rows(), "its last row is empty");
        for (const Spot spot : outline.Floating())
            Require(false, spot, "floats");
        for (const auto& [spot, ball] : outline.balls)
            InspectBall(spot, *At(spot));

        const Spots targets =
            outline.Where([&](Spot s, const Ball&) { return At(s)->Type() == m_level.targetBallType; });
        Require(m_level.targetBallAmount > 0 && m_level.targetBallAmount <= std::ssize(targets), "it lacks targets");
        // Some worms may hang high, but the player must see at the start what the level asks them to drop.
        if (m_level.targetBallType == QuestWorm)
            Require(std::ranges::any_of(targets, [&](Spot s) { return s.row >= m_level.Rows() - kRowsInSight; }),
                    "its targets start out of sight");
        const BallType offer = m_level.boosterTypeInGUI;
        const bool isOffered = offer == RandomBooster || Contains(kBarBoosters, offer);
        Require(isOffered, "the bar cannot offer its booster");
        // Before the first of them unlocks, the slot is locked whatever it holds.
        const int firstUnlock = std::ranges::min(kBarBoosters | std::views::transform(UnlockLevelOf));
        Require(!isOffered || m_progress < firstUnlock || UnlockLevelOfOffer(offer) <= m_progress,
                "the bar offers a booster that is still locked");
        return m_flaws;
    }

private:
    const BallGroup* At(Spot spot) const { return m_level.ballArray[Index(spot)].get(); }
    static int Index(Spot spot) { return spot.row * kColumns + spot.column; }

    void InspectBall(Spot spot, const BallGroup& ball) {
        Require(FirstLevelOf(ball.Type()) <= m_progress && FirstLevelOf(ball.Shield()) <= m_progress, spot,
                "has not been introduced yet");
        // With none of these in the first row, whatever holds a worm or the fox can be popped.
        Require(spot.row > 0 || !OnlyFalls(ball.Type()), spot, "can never leave the roof");

        const std::vector<int>& children = ball.ChildBallIndexList();
        const bool isSmoke = ball.Type() == SmokeBallOnAtStart || ball.Type() == SmokeBallOffAtStart;
        const bool isLock = Utils::IsLockShield(ball.Shield());
        Require((isSmoke || isLock) != children.empty(), spot,
                "must control balls if, and only if, it is smoke or a lock");
        for (const int cell : children) {
            const BallGroup* child =
                cell >= 0 && cell < std::ssize(m_level.ballArray) ? m_level.ballArray[cell].get() : nullptr;
            Require(child && (!isLock || Utils::IsCreeperShield(child->Shield())), spot, "controls the wrong cell");
        }

        const auto locksIt = [&](const std::shared_ptr<BallGroup>& other) {
            return other && Utils::IsLockShield(other->Shield()) && Contains(other->ChildBallIndexList(), Index(spot));
        };
        if (Utils::IsCreeperShield(ball.Shield()))
            Require(std::ranges::any_of(m_level.ballArray, locksIt), spot, "is a creeper without a lock");
    }

    void Require(bool holds, std::string flaw) {
        if (!holds)
            m_flaws.push_back(std::move(flaw));
    }
    void Require(bool holds, Spot spot, std::string_view flaw) {
        if (!holds)
            m_flaws.push_back(fmt::format("the ball at {},{} {}", spot.row, spot.column / 2, flaw));
    }

    const LevelData& m_level;
    int m_progress;
    std::vector<std::string> m_flaws;
};

} // namespace

std::vector<std::string> FindFlaws(const LevelData& level, int progress) {
    return Inspector(level, progress).Inspect();
}

} // namespace Levels
