#include "levels/design/generator.h"

#include "levels/design/targets.h"
#include "levels/flaws.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace Levels {
namespace {

constexpr int kMostAttempts = 1000;
// A drawing may bring a coarse or fine grain of its own, which no attempt will change.
constexpr int kFussyAttempts = 50;

std::uint64_t SeedOf(const Slot& slot, int draft) {
    std::uint64_t seed = draft;
    for (const char letter : slot.name)
        seed = seed * 1099511628211u + static_cast<unsigned char>(letter);
    return seed;
}

// Boards grow over the first hundreds of levels, and a hard one is taller and has all the colours more often.
Outline OutlineOf(const Slot& slot, int draft, Chance& chance) {
    constexpr int kGrownUp = 300;
    const float hardness = 1 - slot.winRate;
    const int rows = 14 + 4 * std::min(slot.progress, kGrownUp) / kGrownUp + static_cast<int>(8 * hardness);
    const bool hasAllColors = chance.Value() < 0.2f + hardness;
    return {slot.layout, slot.turn, draft / kDraftsOfAMotif, rows + chance.Range(-2, 6),
            hasAllColors ? kColorCount : kColorCount - 1};
}

int TargetAmountOf(const Slot& slot, const Sketch& sketch, Chance& chance) {
    if (slot.targetAmount > 0)
        return slot.targetAmount;
    if (slot.target == BallType::QuestDefeatBall)
        return 1;
    return slot.target == BallType::QuestWorm ? chance.Range(3, 6) : sketch.Rows() / 3 + chance.Range(0, 4);
}

// Neither a wall of one colour that goes with a single shot, nor confetti.
bool HasGoodGrain(const Sketch& sketch) {
    constexpr std::size_t kLargestGroup = 30;
    constexpr std::size_t kBallsPerLoner = 6;
    std::size_t loners = 0;
    for (const auto& [spot, ball] : sketch.balls) {
        const std::size_t size = sketch.ColorGroup(spot).size();
        if (size > kLargestGroup)
            return false;
        loners += size == 1;
    }
    return loners * kBallsPerLoner <= sketch.balls.size();
}

std::optional<Motif> Attempt(const Slot& slot, int draft, const MotifLibrary& library, Chance& chance, bool isFussy) {
    Motif level = Compose(OutlineOf(slot, draft, chance), library, chance);
    if (isFussy && !HasGoodGrain(level.sketch))
        return std::nullopt;

    const int amount = TargetAmountOf(slot, level.sketch, chance);
    const Spots targets = SeatTargets(level.sketch, slot.target, amount, chance);
    const auto add = [&](const Feature* feature) { return AddFeature(level.sketch, *feature, targets, chance); };
    if (std::ssize(targets) != amount || !std::ranges::all_of(slot.features, add))
        return std::nullopt;
    // Worms may hang high, but not all of them out of sight.
    const int rowInSight = level.sketch.Rows() - kRowsInSight;
    if (slot.target == BallType::QuestWorm &&
        std::ranges::none_of(targets, [&](Spot spot) { return spot.row >= rowInSight; }))
        return std::nullopt;
    return level;
}

} // namespace

std::string GenerateLevel(const Slot& slot, int draft, const MotifLibrary& library) {
    Chance chance(SeedOf(slot, draft));
    for (int attempt = 0; attempt < kMostAttempts; ++attempt)
        if (const std::optional<Motif> level = Attempt(slot, draft, library, chance, attempt < kFussyAttempts))
            return fmt::format("name: {}\n\n{}", level->name, level->sketch.ToTextBoard());
    throw std::runtime_error(slot.name + ": its motif has no room for its targets and features");
}

} // namespace Levels
