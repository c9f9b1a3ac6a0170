/*
 * Turns plain balls of a finished board into special ones, one feature at a time. For each place,
 * a Dresser looks for a site near a wanted height, changes the balls there, and then does the same
 * to their mirror images. Sites are judged on the board as it stands, so features added earlier
 * narrow the choice for later ones. The table at the end says which spellings, sites and form each
 * feature has.
 */
#include "levels/design/features.h"

#include <algorithm>

namespace Levels {
namespace {

using Site = Feature::Site;
using Form = Feature::Form;

// What cannot be popped could never be dropped from the first row, and would be a chore in the second.
constexpr int kHighestRow = 2;

// Lives for one feature and edits the caller's sketch in place.
class Dresser {
public:
    Dresser(Sketch& sketch, const Feature& feature, const Spots& targets, Chance& chance)
        : m_sketch(sketch), m_feature(feature), m_targets(targets), m_chance(chance) {}

    bool Dress() {
        const Site site = m_chance.Pick(m_feature.sites);
        // At least half of the places, rounded up: a feature with 3 gets no fewer than 2.
        const int places = m_chance.Range((m_feature.places + 1) / 2, m_feature.places + 1);
        int dressed = 0;
        for (int place = 0; place < places; ++place) {
            const int lowest = m_sketch.Rows() - 3;
            // Aims at evenly spaced heights from the bottom up. With 20 rows and 3 places, lowest
            // is 17 and the wanted rows are 17, 12 and 7.
            const Spots spots = NearestSite(site, lowest - (lowest - kHighestRow) * place / places);
            if (spots.empty())
                break;
            Spots twins(spots.size());
            std::ranges::transform(spots, twins.begin(), &Spot::Mirrored);
            const std::string& spelling = m_chance.Pick(m_feature.spellings);
            dressed += Apply(spots, spelling, false);
            // This has to follow the first Apply: a ball in the middle column is its own mirror
            // image and is no longer plain by now. Mirror cells that are empty or already special
            // drop out too, so a twin may be smaller than its original.
            std::erase_if(twins, [&](Spot spot) { return !m_sketch.HasPlain(spot); });
            if (!twins.empty())
                Apply(twins, spelling, true);
        }
        return dressed > 0;
    }

private:
    // A cell beyond the side of the grid does not count as air, so a ball at the edge needs its
    // one lower neighbour to be empty.
    bool IsOpenFromBelow(Spot spot) const {
        const auto isAir = [&](Spot below) { return below.IsOnGrid() && !m_sketch.Has(below); };
        return isAir(spot.Moved(1, -1)) || isAir(spot.Moved(1, 1));
    }

    // The cells of a site of that sort at `spot`, or none.
    Spots SiteAt(Site site, Spot spot) const {
        const bool isTarget = std::ranges::count(m_targets, spot) > 0;
        // Keeps places of one feature apart. One column off the middle is refused because the ball
        // and its twin would touch. Cradle and Collar skip this test, as the target fixes where
        // they go.
        const bool isClear = DistanceToNearest(spot, m_taken) > 2 && spot.Offset() != 1;
        const auto when = [](bool fits, Spots spots) { return fits ? spots : Spots{}; };
        switch (site) {
        case Site::Buried:
            // A ball has at most six neighbours, so one gap is still accepted.
            return when(isClear && m_sketch.NeighbourCount(spot) >= 5, {spot});
        case Site::Rim:
            return when(isClear && IsOpenFromBelow(spot) && m_sketch.NeighbourCount(spot) <= 4, {spot});
        case Site::Ledge:
            return when(isClear && IsOpenFromBelow(spot), {spot, spot.Moved(0, -2), spot.Moved(0, 2)});
        case Site::Cradle:
            return when(isTarget, {spot.Moved(1, -1), spot.Moved(1, 1)});
        case Site::Collar:
            return when(isTarget, spot.Neighbours());
        case Site::Guard:
            return when(isClear && DistanceToNearest(spot, m_targets) == 1, {spot});
        default:
            const Spots group = m_sketch.ColorGroup(spot);
            return when(isClear && group.size() >= 3 && group.size() <= 5, group);
        }
    }

    // A site counts only as a whole: one cell that is missing, already special or too high rules
    // it out. The result is empty when nothing fits, which ends the search in Dress.
    Spots NearestSite(Site site, int row) {
        constexpr float kWhim = 2.5f;
        Spots best;
        float bestMiss = 1000;
        for (const auto& [spot, ball] : m_sketch.balls) {
            const Spots spots = SiteAt(site, spot);
            const auto isFree = [&](Spot cell) { return m_sketch.HasPlain(cell) && cell.row >= kHighestRow; };
            if (spots.empty() || !std::ranges::all_of(spots, isFree))
                continue;
            // The random part lets a slightly worse site win, so that levels differ. A site in the
            // wanted row that draws 2.3 loses to one two rows away that draws 0.1.
            if (const float miss = static_cast<float>(std::abs(spot.row - row)) + m_chance.Range(0.f, kWhim);
                miss < bestMiss) {
                bestMiss = miss;
                best = spots;
            }
        }
        return best;
    }

    bool Apply(const Spots& spots, const std::string& spelling, bool isTwin) {
        // Noted before Lock can fail, so later places keep away from a spot where no lock was
        // possible.
        m_taken.insert(m_taken.end(), spots.begin(), spots.end());
        if (m_feature.form == Form::Lock)
            return Lock(spots);
        for (const Spot spot : spots) {
            Ball& ball = m_sketch.balls.at(spot);
            if (m_feature.form == Form::Shields)
                ball.shield = spelling;
            else if (m_feature.form == Form::KeepsColor)
                ball.kind = spelling;
            else
                ball = {.kind = isTwin ? Reflected(spelling) : spelling};
            if (m_feature.form == Form::Smoke) {
                // A chimney with nothing to cover would have no effect, so it becomes a plain
                // obstacle instead.
                ball.controls = CoveredBySmoke(spot);
                if (ball.controls.empty())
                    ball.kind = "#";
            }
            // Must stay the last step for a ball: OpenSkyAbove may assign the whole sketch, after
            // which the reference `ball` is no longer valid.
            if (m_feature.form == Form::Cloud)
                OpenSkyAbove(spot);
        }
        return true;
    }

    // The two drums are each other's mirror image, so the twin needs the other one to keep the
    // board symmetrical.
    static std::string Reflected(const std::string& spelling) {
        return spelling == "drum0" ? "drum1" : spelling == "drum1" ? "drum0" : spelling;
    }

    // The lock goes on the lowest ball beside the creepers that has a partner to be matched with.
    bool Lock(const Spots& creepers) {
        // The creepers themselves are at distance 0 and so cannot become the key. Without a
        // candidate the board is left untouched.
        const Spots keys = m_sketch.Where([&](Spot spot, const Ball& ball) {
            return ball.IsPlain() && DistanceToNearest(spot, creepers) == 1 && m_sketch.ColorGroup(spot).size() > 1;
        });
        if (keys.empty())
            return false;
        // Among balls in the same lowest row, the one farthest from the middle wins.
        Ball& key = m_sketch.balls.at(std::ranges::max(keys, {}, [](Spot s) { return std::pair(s.row, s.Offset()); }));
        key.shield = "lock";
        key.controls = creepers;
        for (const Spot spot : creepers)
            m_sketch.balls.at(spot).shield = "creeper";
        return true;
    }

    // Only balls in rows above the chimney and at most two steps away.
    Spots CoveredBySmoke(Spot chimney) const {
        return m_sketch.Where([&](Spot spot, const Ball& ball) {
            return ball.IsPlain() && spot.row < chimney.row && spot.DistanceTo(chimney) <= 2;
        });
    }

    // Looks through the controls of locks and smoke. Erasing a ball listed there would leave its
    // controller pointing at an empty cell.
    bool IsControlled(Spot spot) const {
        return !m_sketch.Where([&](Spot, const Ball& ball) { return std::ranges::count(ball.controls, spot) > 0; })
                    .empty();
    }

    // So that it can be seen to carry what hangs from it, and be hit.
    void OpenSkyAbove(Spot cloud) {
        // Tried on a copy, because removing the balls may cut off others. If anything would float,
        // neither ball goes and the cloud stays covered.
        Sketch opened = m_sketch;
        for (const Spot above : {cloud.Moved(-1, -1), cloud.Moved(-1, 1)})
            if (opened.HasPlain(above) && !IsControlled(above))
                opened.balls.erase(above);
        if (opened.Floating().empty())
            m_sketch = opened;
    }

    Sketch& m_sketch;
    const Feature& m_feature;
    const Spots& m_targets;
    Chance& m_chance;
    // The cells used by this feature, twins included. It starts empty for each feature, so
    // different features may sit side by side; they cannot share a ball, since a site takes only
    // plain ones.
    Spots m_taken;
};

} // namespace

std::span<const Feature> AllFeatures() {
    using enum BallType;
    using enum ShieldType;
    using enum Site;
    // Names the last value of a row; rows without it fall back to false. The array below is static
    // because the returned span refers to it after the call.
    constexpr bool kHelps = true;
    // clang-format off
    static const Feature features[] = {
        {{"fire"},              6,   {BoosterFireball}, {}, Form::Replaces, {Buried}, 1, kHelps},
        {{"rocket"},            8,   {BoosterRocket}, {}, Form::Replaces, {Buried}, 1, kHelps},
        {{"rainbow"},           12,  {BoosterRainbow}, {}, Form::Replaces, {Buried}, 2, kHelps},
        {{"lightning"},         15,  {BoosterLighting}, {}, Form::Replaces, {Buried}, 1, kHelps},
        {{"booster"},           16,  {RandomBooster}, {}, Form::Replaces, {Buried}, 1, kHelps},
        {{"#"},                 16,  {ObstacleBall}, {}, Form::Replaces, {Cradle, Ledge, Rim}, 2},
        {{"ice"},               31,  {}, {Ice}, Form::Shields, {Collar, Group, Cradle}, 3},
        {{"*"},                 41,  {PricklyBall}, {}, Form::Replaces, {Rim, Guard}, 3},
        {{"rock"},              51,  {}, {Rock}, Form::Shields, {Ledge, Cradle, Group}, 2},
        {{"drum0", "drum1"},    61,  {DrumBall}, {}, Form::Replaces, {Rim}, 2},
        {{"lock"},              71,  {}, {Lock, LockLeft, LockRight, Creeper, CreeperLeft, CreeperRight}, Form::Lock, {Group, Cradle}, 2},
        {{"change"},            81,  {ColorChangeBall, ColorChangeBallRandomAtStart}, {}, Form::KeepsColor, {Buried, Cradle, Rim}, 4},
        {{"remove"},            101, {RemoveMovesBall, RemoveMovesBallRandomAtStart}, {}, Form::KeepsColor, {Rim, Guard}, 2},
        {{"add"},               111, {AddMovesBall, AddMovesBallRandomAtStart}, {}, Form::KeepsColor, {Buried, Rim}, 2, kHelps},
        {{"death"},             151, {DeathBall}, {}, Form::Replaces, {Rim, Buried}, 2},
        {{"~"},                 161, {CloudBall}, {}, Form::Cloud, {Buried, Guard}, 2},
        {{"magic"},             181, {MagicBall, MagicBallWithRandomColor}, {}, Form::KeepsColor, {Buried, Rim}, 3, kHelps},
        {{"dark"},              211, {DarkPowerBall}, {}, Form::Replaces, {Rim, Guard}, 3},
        {{"fire:gift", "rocket:gift", "lightning:gift"}, 231, {}, {GiftBox}, Form::Replaces, {Rim, Buried}, 2, kHelps},
        {{"egg"},               321, {EggBall}, {}, Form::Replaces, {Rim}, 1},
        {{"smoke", "nosmoke"},  401, {SmokeBallOnAtStart, SmokeBallOffAtStart}, {}, Form::Smoke, {Rim}, 2},
        {{"mask", "unmask"},    491, {MaskOnBall, MaskOnBallRandomColor, MaskOffBall, MaskOffBallRandomColor}, {}, Form::KeepsColor, {Group, Cradle, Ledge}, 3},
        {{"clock5", "clock7", "clock9"}, 571, {ClockBall}, {}, Form::Replaces, {Buried, Rim}, 3},
        {{"spike", "nospike"},  661, {SwitchSpikeOn, SwitchSpikeOff}, {}, Form::Replaces, {Rim, Guard, Cradle}, 3},
    };
    // clang-format on
    return features;
}

bool AddFeature(Sketch& sketch, const Feature& feature, const Spots& targets, Chance& chance) {
    return Dresser(sketch, feature, targets, chance).Dress();
}

} // namespace Levels
