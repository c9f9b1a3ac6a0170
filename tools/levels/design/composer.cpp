/*
 * Builds one coloured board in a fixed sequence: a leading motif for the layout, a palette, paint,
 * ornaments stacked above, a firm top row, and stems for whatever still hangs in the air. The
 * steps share one pattern, one palette and one random source, and they draw from that source in
 * turn, so reordering them changes what a given seed yields. The stems come last because stacking
 * the parts leaves gaps between them.
 */
#include "levels/design/composer.h"

#include "levels/design/weaves.h"

#include <algorithm>
#include <numeric>

namespace Levels {
namespace {

// Fewer balls in the first row than this, and one lucky shot brings the level down.
constexpr int kFirmHold = 6;
// Also the height of a mobile's beam. HangCharm's row arithmetic needs this to be even.
constexpr int kCanopyRows = 2;

Spots Everything(const Sketch& sketch) {
    return sketch.Where([](Spot, const Ball&) { return true; });
}

// Serves a single call of Compose, since ChoosePalette adds to m_palette without clearing it
// first.
class Composer {
public:
    Composer(const Outline& outline, const MotifLibrary& library, Chance& chance)
        : m_outline(outline), m_library(library), m_chance(chance), m_pattern(Pattern::Draw(chance)) {}

    Motif Compose() {
        Motif lead = LeadingMotif();
        ChoosePalette(lead.sketch);
        if (m_chance.Range(0, 2) == 0)
            lead.sketch = lead.sketch.Mirrored();
        m_pattern.Paint(lead.sketch, m_palette);
        if (m_outline.layout == Layout::Picture)
            AddBackdrop(lead.sketch);

        Sketch board = Ornaments(m_outline.rows - lead.sketch.Rows());
        // A picture hangs clear of what is above it, so that it can be made out.
        const int gap = m_outline.layout == Layout::Picture && board.Rows() > 0 ? 2 : 0;
        // Rounding to an even row keeps the motif's balls on the staggered grid. Below 5 rows, a
        // gap of 2 gives (5 + 2) / 2 * 2 = 6, which leaves row 5 empty; without a gap, 4 rows give
        // 4 and the parts meet.
        board.Stamp(lead.sketch, (board.Rows() + std::max(gap, 1)) / 2 * 2);
        board = WithCanopy(board);
        HangLooseParts(board);
        return {lead.name, board};
    }

private:
    // Stepping on by `passed` wraps round: index 3 of 4 with 2 passed leads to motif 1. The list
    // must not be empty, as its size is a divisor.
    const Motif& Dealt(const std::vector<Motif>& motifs) const {
        const int count = static_cast<int>(motifs.size());
        return motifs[(DealtIndex(m_outline.turn, count) + m_outline.passed) % count];
    }

    Motif LeadingMotif() {
        switch (m_outline.layout) {
        case Layout::Picture:
            return Dealt(m_library.pictures);
        case Layout::Totem:
            return Dealt(m_library.frames);
        case Layout::Pocket:
            return Dealt(m_library.pockets);
        case Layout::Mobile:
            return Mobile();
        default:
            return Weave(m_outline.turn, m_outline.passed, m_outline.rows, m_chance);
        }
    }

    // The colours that the motif brings, and more until the level has enough.
    void ChoosePalette(const Sketch& lead) {
        // A colour moves from here to the palette the first time it is met, so none gets in twice.
        // A motif with more colours than the outline asks for keeps them all.
        Palette spare(kColorCount);
        std::iota(spare.begin(), spare.end(), 0);
        m_chance.Shuffle(spare);
        for (const auto& [spot, ball] : lead.balls)
            if (std::erase(spare, ball.color) > 0)
                m_palette.push_back(ball.color);
        for (const int color : spare)
            if (std::ssize(m_palette) < m_outline.colors)
                m_palette.push_back(color);
        m_chance.Shuffle(m_palette);
    }

    // A beam with a charm in the middle and a pair at the sides, or with two pairs, at different heights.
    Motif Mobile() {
        // Distances from the middle column. At 0 the mirror image falls in the same place, so
        // there is one charm in the middle; 3 makes a second pair.
        constexpr std::array<std::array<int, 2>, 4> kHooks{{{0, 8}, {0, 7}, {3, 8}, {0, 7}}};
        const auto& [inner, outer] = kHooks[m_outline.turn % kHooks.size()];
        const bool isInnerLower = m_chance.Range(0, 2) == 0;
        const int drop = m_chance.Range(2, 5);

        Sketch half;
        for (const Spot spot : AllSpots(kCanopyRows))
            half.balls[spot] = {};
        const Motif& charm = Dealt(m_library.charms);
        HangCharm(half, charm.sketch, kMiddle - inner, isInnerLower ? drop + 1 : 1);
        HangCharm(half, m_chance.Pick(m_library.charms).sketch, kMiddle - outer, isInnerLower ? 1 : drop + 1);
        Sketch mobile = half.Mirrored();
        mobile.Stamp(half, 0);
        return {charm.name + " mobile", mobile};
    }

    void HangCharm(Sketch& sketch, const Sketch& charm, int column, int threadLength) {
        // Charms are drawn in two colours, which stand for any two.
        const int shift = m_chance.Range(0, m_outline.colors);
        // With 4 colours and a shift of 3, the charm's 0 and 1 become 3 and 0, and the thread's 2
        // becomes 1, so the thread stands out from its charm.
        const auto recolored = [&](int color) { return (color + shift) % m_outline.colors; };
        Sketch colored = charm;
        for (auto& [spot, ball] : colored.balls)
            ball.color = recolored(ball.color);

        const Spot top = charm.balls.begin()->first;
        // The last term makes row plus column even, as the grid needs: a thread of 4 at column 7
        // ends in row 2 + 4 + 1 = 7. The thread's own balls zigzag between two columns for the
        // same reason.
        const int row = kCanopyRows + threadLength + (threadLength + column) % 2;
        sketch.Stamp(colored, row - top.row, column - top.column);
        for (int above = kCanopyRows; above < row; ++above)
            sketch.balls[{above, column + (above + column) % 2}] = {.color = recolored(2)};
    }

    // A picture stands free, or between drapes that keep a ball's width away from it.
    void AddBackdrop(Sketch& picture) {
        constexpr std::size_t kSmallestDrapes = 12;
        const Spots drawn = Everything(picture);
        Sketch room;
        for (const Spot spot : AllSpots(picture.Rows()))
            if (DistanceToNearest(spot, drawn) > 1)
                room.balls[spot] = {};

        // Flooding from the first row leaves out pockets that the picture shuts off from above,
        // which would float.
        const Spots hooks = room.Where([](Spot spot, const Ball&) { return spot.row == 0; });
        Sketch drapes;
        for (const Spot spot : room.Flood(hooks, [](const Ball&) { return true; }))
            drapes.balls[spot] = {};
        if (drapes.balls.size() < kSmallestDrapes || m_chance.Range(0, 4) > 0)
            return;
        m_pattern.Paint(drapes, m_palette);
        picture.Stamp(drapes, 0);
    }

    Sketch Ornaments(int rows) {
        constexpr int kLowestOrnament = 4;
        Sketch stack;
        // Ends only if the library has frames that fit. At least 4 rows are left here and an
        // overshoot of 2 is allowed, so a frame of up to 6 rows is always accepted.
        while (rows - stack.Rows() >= kLowestOrnament) {
            const Sketch& frame = m_chance.Pick(m_library.frames).sketch;
            Sketch ornament = m_chance.Range(0, 3) == 0 ? frame.UpsideDown() : frame;
            if (ornament.Rows() > rows - stack.Rows() + 2)
                continue;
            ++m_pattern.phase;
            m_pattern.Paint(ornament, m_palette);
            stack.Append(ornament);
        }
        return stack;
    }

    Sketch WithCanopy(const Sketch& board) {
        if (std::ssize(board.Where([](Spot spot, const Ball&) { return spot.row == 0; })) >= kFirmHold)
            return board;
        Sketch canopy;
        for (const Spot spot : AllSpots(kCanopyRows))
            canopy.balls[spot] = {};
        // The next phase, as for each ornament, so that the canopy does not simply repeat the
        // paint of the part below.
        ++m_pattern.phase;
        m_pattern.Paint(canopy, m_palette);
        canopy.Append(board);
        return canopy;
    }

    // Whatever floats gets a stem of one colour at each end of its top row: the weak links.
    void HangLooseParts(Sketch& board) {
        const int color = m_chance.Pick(m_palette);
        // Each pass adds one row of stem, which is then the top of the loose part in the next
        // pass, until it meets the balls above. This needs a filled first row, so WithCanopy has
        // to come before.
        for (Spots loose; !(loose = board.Floating()).empty();) {
            const int top = loose.front().row;
            const Spots above = board.Where([&](Spot spot, const Ball&) { return spot.row < top; });
            std::erase_if(loose, [&](Spot spot) { return spot.row > top; });
            // Nearest to the balls above comes first, then farthest from the middle. Mirrored feet
            // tie, which is why both ends get a stem.
            const auto reach = [&](Spot spot) { return std::pair(DistanceToNearest(spot, above), -spot.Offset()); };
            const auto shortest = reach(std::ranges::min(loose, {}, reach));

            for (const Spot foot : loose) {
                if (reach(foot) != shortest)
                    continue;
                Spots steps{foot.Moved(-1, -1), foot.Moved(-1, 1)};
                std::erase_if(steps, [](Spot spot) { return !spot.IsOnGrid(); });
                const int best = reach(std::ranges::min(steps, {}, reach)).first;
                for (const Spot step : steps)
                    if (reach(step).first == best)
                        board.balls[step] = {.color = color};
            }
        }
    }

    const Outline& m_outline;
    const MotifLibrary& m_library;
    Chance& m_chance;
    Pattern m_pattern;
    Palette m_palette;
};

} // namespace

Motif Compose(const Outline& outline, const MotifLibrary& library, Chance& chance) {
    return Composer(outline, library, chance).Compose();
}

} // namespace Levels
