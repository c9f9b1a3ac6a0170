#include "levels/tuning/tuner.h"

#include "levels/design/generator.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace Levels {
namespace {

using Playtest::BotResult;
using Playtest::BotSkill;
using Plays = std::vector<BotResult>;

constexpr int kSeeds = 20;
constexpr int kFirstFreshSeed = 1001;
constexpr int kRandomSeeds = 10;
// Enough to turn down a draft that is far too short or too long.
constexpr int kFirstLook = 3;
constexpr int kMostDrafts = 60;
// Then the next motifs lead.
constexpr int kMostMotifs = 3;
constexpr int kMostCorrections = 3;

constexpr int kFewestMoves = 18;
constexpr int kMostMoves = 42;
constexpr int kAmpleMoves = 50;
// The bot sees further than a beginner and never misses.
constexpr float kOpeningSlack = 1.3f;
constexpr int kFewestOpeningMoves = 22;

constexpr float kLowestWinRate = 0.3f;
constexpr float kHighestWinRate = 0.9f;
constexpr float kWinRateTolerance = 0.11f;

// What share of the bot's wins falls short of the second and the third star.
constexpr float kBelowTwoStars = 0.15f;
constexpr float kBelowThreeStars = 0.55f;

Tally TallyWith(int moves, const Plays& plays) {
    const auto isWon = [&](const BotResult& play) { return play.won && play.movesNeeded <= moves; };
    return {static_cast<int>(plays.size()), static_cast<int>(std::ranges::count_if(plays, isWon))};
}

float MissOf(const Slot& slot, const Tally& tally) {
    const bool isOutOfBounds = slot.winRate < 1 && (tally.Rate() < kLowestWinRate || tally.Rate() > kHighestWinRate);
    return std::abs(tally.Rate() - slot.winRate) + (isOutOfBounds ? 1.f : 0.f);
}

// A play with ample moves tells for every smaller number whether it would have been won.
int FitMoves(const Slot& slot, const Plays& plays) {
    const auto miss = [&](int moves) { return MissOf(slot, TallyWith(moves, plays)); };
    const int moves = std::ranges::min(std::views::iota(1, kAmpleMoves), {}, miss);
    if (slot.winRate < 1)
        return moves;
    return std::max(kFewestOpeningMoves, static_cast<int>(kOpeningSlack * static_cast<float>(moves)));
}

std::array<int, 3> FitStars(const Plays& plays) {
    constexpr int kStep = 100;
    std::vector<int> scores;
    for (const BotResult& play : plays)
        if (play.won)
            scores.push_back(play.score);
    std::ranges::sort(scores);

    // A star takes more than its score.
    const auto justBelow = [](int score) { return (score - 1) / kStep * kStep; };
    const auto at = [&](float share) { return scores.at(static_cast<int>(share * static_cast<float>(scores.size()))); };
    const int three = justBelow(at(kBelowThreeStars));
    const int two = justBelow(std::min(at(kBelowTwoStars), three * 3 / 4));
    return {justBelow(std::min(scores.front(), two) / 2), two, three};
}

// The seeds of the plays, the quickest wins first.
std::vector<int> SeedsByEffort(const Plays& plays) {
    const auto effort = [&](int seed) { return std::pair(!plays[seed - 1].won, plays[seed - 1].movesNeeded); };
    std::vector<int> seeds(plays.size());
    std::iota(seeds.begin(), seeds.end(), 1);
    std::ranges::stable_sort(seeds, {}, effort);
    return seeds;
}

} // namespace

Tuning Tuner::Tune(const Slot& slot, int firstDraft) {
    const bool isHandMade = m_workshop.IsHandMade(slot);
    const int drafts = isHandMade ? 1 : kMostDrafts;
    for (int motif = 0; motif < (isHandMade ? 1 : kMostMotifs); ++motif) {
        const int first = motif == 0 ? firstDraft : (firstDraft / kDraftsOfAMotif + motif) * kDraftsOfAMotif;
        for (int draft = first; draft < first + drafts; ++draft)
            if (const std::optional<Tuning> tuning = TuneDraft(slot, draft))
                return *tuning;
    }
    throw std::runtime_error(slot.name + ": no draft plays well");
}

// A hand-made level is taken as it is; the plot shows its designer how it plays.
std::optional<Tuning> Tuner::TuneDraft(const Slot& slot, int draft) {
    const bool isChoosy = !m_workshop.IsHandMade(slot);
    const std::shared_ptr<LevelData> level = m_workshop.Draft(slot, draft);
    Tuning tuning{draft, level->availableBallAmount, level->goalPointArray};

    const bool hasFreeMoves = tuning.moves == 0;
    if (hasFreeMoves) {
        level->availableBallAmount = kAmpleMoves;
        Plays trials;
        for (const int count : {kFirstLook, kSeeds}) {
            PlayUpTo(count, trials, slot, *level);
            tuning.moves = FitMoves(slot, trials);
            if (isChoosy && (tuning.moves < kFewestMoves || tuning.moves > kMostMoves))
                return std::nullopt;
        }
        level->availableBallAmount = tuning.moves;
    }

    // The game's chance runs a little differently with other moves, so the real ones are played, and corrected.
    Plays plays;
    for (int corrections = hasFreeMoves ? kMostCorrections : 0;; --corrections) {
        plays.clear();
        PlayUpTo(kSeeds, plays, slot, *level);
        tuning.fitted = TallyWith(tuning.moves, plays);
        if (corrections == 0 || MissOf(slot, tuning.fitted) <= kWinRateTolerance)
            break;
        level->availableBallAmount = tuning.moves += tuning.fitted.Rate() < slot.winRate ? 1 : -1;
    }
    if (tuning.fitted.wins == 0 || (isChoosy && MissOf(slot, tuning.fitted) > kWinRateTolerance))
        return std::nullopt;

    tuning.random = Count(slot, *level, 1, kRandomSeeds, BotSkill::Random);
    if (isChoosy && tuning.random.wins > 0)
        return std::nullopt;

    if (tuning.stars.back() == 0)
        tuning.stars = FitStars(plays);
    for (const BotResult& play : plays)
        tuning.threeStarWins += play.won && play.score > tuning.stars.back();
    level->goalPointArray = tuning.stars;
    if (!FindWinningSeed(slot, *level, SeedsByEffort(plays), tuning))
        return std::nullopt;
    return tuning;
}

// The star scores change what the game draws by chance, so a win is looked for again on the finished level, which the
// game's checks play on that one seed.
bool Tuner::FindWinningSeed(const Slot& slot, LevelData& level, const std::vector<int>& seeds, Tuning& tuning) {
    constexpr int kMostTries = 8;
    for (int i = 0; i < std::min<int>(kMostTries, std::ssize(seeds)); ++i) {
        if (m_player.Play(slot, level, seeds[i]).won) {
            tuning.seed = seeds[i];
            return true;
        }
    }
    return false;
}

Tuning Tuner::Measure(const Slot& slot, Tuning tuning) {
    tuning.fresh = Count(slot, *m_workshop.Finished(slot, tuning), kFirstFreshSeed, kSeeds, BotSkill::Careful);
    return tuning;
}

void Tuner::PlayUpTo(int count, Plays& plays, const Slot& slot, LevelData& level) {
    while (std::ssize(plays) < count)
        plays.push_back(m_player.Play(slot, level, static_cast<int>(plays.size()) + 1));
}

Tally Tuner::Count(const Slot& slot, LevelData& level, int firstSeed, int count, BotSkill skill) {
    Tally tally{count, 0};
    for (int seed = firstSeed; seed < firstSeed + count; ++seed)
        tally.wins += m_player.Play(slot, level, seed, skill).won;
    return tally;
}

} // namespace Levels
