/*
 * Turns what drawables ask for in local units into quads in frame pixels and gathers these into
 * batches. BeginFrame fixes the map from world to frame, BeginDrawable resets the state for one
 * drawable, and what the adding methods make then ends in Emit, which transforms, culls, colours
 * and appends. The vertices (four to a quad), the quad bounds, the batches and the batch bounds
 * grow together there and refer to each other by index. EndFrame reorders whole batches to save
 * draw calls, relying on those bounds to tell what may not change places.
 */
#include "engine/render/draw_list.h"

#include "engine/render/atlas.h"
#include "engine/render/draw_state.h"
#include "engine/render/residency.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

template <class T>
using Corners = DrawList::Corners<T>;

// In fractions of a rectangle, counted from its bottom left.
constexpr Rect kWhole{{0, 0}, {1, 1}};
// Ends a chain in `m_nextInGroup`, and stands for no group found in EndFrame.
constexpr std::size_t kNone = SIZE_MAX;
// Rounding in the graphics card may move an edge by a fraction of a pixel, so bounds this close count as touching.
constexpr float kTouching = 1.0f;
// Enough to look past a few dozen batches, or to compare a few thousand quads one by one, for each batch.
constexpr int kComparisonsPerBatch = 4096;

// The comparison is strict after widening by a pixel: spans 0 to 10 and 10.5 to 20 are near, 0 to
// 10 and 11 to 20 are not.
bool Near(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x + kTouching && b.min.x < a.max.x + kTouching && a.min.y < b.max.y + kTouching &&
           b.min.y < a.max.y + kTouching;
}

Corners<Vec2> CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

Corners<Color> AllOf(Color color) {
    return {color, color, color, color};
}

// Each axis is blended by its own fraction. It needs no `min` below `max`, so it also serves
// texture coordinates, whose v falls from bottom to top.
Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return rect.min * (1.0f - fraction) + rect.max * fraction;
}

// Its `min` is the picture's bottom left, which has the greater v.
Rect UvsOf(const Texture& texture, const PixelRect& region) {
    // With a page 200 pixels high and a region at y 50 of height 100, the bottom gets v = 150 /
    // 200 = 0.75 and the top 50 / 200 = 0.25.
    const float perX = 1.0f / texture.Width();
    const float perY = 1.0f / texture.Height();
    return {{region.x * perX, (region.y + region.height) * perY}, {(region.x + region.width) * perX, region.y * perY}};
}

Rect UvsOf(Sprite sprite) {
    return UvsOf(*sprite.Record().page, sprite.Record().region);
}

// The blend is folded into the colour: an additive one writes alpha 0, so that under a
// premultiplied blend nothing below is dimmed. A colour of (1, 0.5, 0) with alpha 0.5, inheriting
// 0.5, has 0.25 in all and becomes (64, 32, 0, 64), or (64, 32, 0, 0) when additive.
Rgba Premultiplied(Color color, float inheritedAlpha, Blend blend) {
    const float alpha = Clamp01(color.a * inheritedAlpha);
    const auto byte = [alpha](float channel) {
        return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * alpha * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(blend == Blend::Additive ? 0 : 1)};
}

// The four cuts along one side of a nine-slice.
std::array<float, 4> Cuts(float from, float to, float firstBorder, float lastBorder) {
    // The third cut is held at or after the second, so the middle never gets a negative size. From
    // 0 to 100 with borders 10 and 20 the cuts are 0, 10, 80, 100; with 60 and 60 they are 0, 60,
    // 60, 100.
    return {from, from + firstBorder, std::max(to - lastBorder, from + firstBorder), to};
}

} // namespace

void DrawList::BeginFrame(const Rect& view, Vec2 frameSize, Residency* plan) {
    // Shared by all lists, so that no two frames get the same number; the first is 1, which leaves
    // 0 for a list that has begun none.
    static std::uint64_t framesBegun = 0;
    m_frameId = ++framesBegun;
    m_plan = plan;
    m_vertices.clear();
    m_batches.clear();
    m_quadBounds.clear();
    m_batchBounds.clear();
    m_ended = false;
    m_frame = {0, 0, static_cast<int>(frameSize.x), static_cast<int>(frameSize.y)};
    // An empty view gets a scale of 0 instead of a division by zero. Each finite point then lands
    // on one spot, and the strict test in TouchesClip drops every quad.
    const Vec2 scale = view.Width() > 0 && view.Height() > 0 ? frameSize / view.Size() : Vec2(0);
    // World y goes up and frame y goes down, hence the negative scale. A view from (-8, -4.5) to
    // (8, 4.5) on 1600 x 900 pixels has scale 100: the world's origin lands on (800, 450), and its
    // top, y 4.5, on 0.
    m_worldToFrame = {{scale.x, 0}, {0, -scale.y}, {-view.min.x * scale.x, view.max.y * scale.y}};
    // Comes last, as it reads the frame and the transform set above. Quads added before the first
    // drawable are thus in world space, unclipped and at full alpha.
    BeginDrawable({}, {});
}

void DrawList::BeginDrawable(const Affine& localToWorld, const DrawState& state) {
    SetTransform(localToWorld);
    m_alpha = state.alpha;
    m_unitsPerPixel = state.unitsPerPixel;
    m_blend = Blend::Normal;
    m_clip = m_frame;
    m_drawableFirstQuad = QuadCount();
    // Any clip rules out opaqueness, even one as large as the frame.
    m_isDrawnOpaque = !state.clip;
    m_spansFrame = false;
    if (state.clip) {
        // Adding a half and cutting off the fraction takes the first pixel whose middle is at or
        // past the edge: 10.4 gives 10, 10.6 gives 11. The clamp comes before the conversion, so
        // that a huge clip cannot overflow an int.
        const auto pixel = [](float at, int limit) { return static_cast<int>(std::clamp<float>(at + 0.5f, 0, limit)); };
        // The corner with the greatest world y is the top one in the frame.
        const Vec2 topLeft = m_worldToFrame.Apply({state.clip->min.x, state.clip->max.y});
        const Vec2 bottomRight = m_worldToFrame.Apply({state.clip->max.x, state.clip->min.y});
        m_clip.x = pixel(topLeft.x, m_frame.width);
        m_clip.y = pixel(topLeft.y, m_frame.height);
        // Taken from the rounded edges and not rounded by itself, so that two clips which share an
        // edge neither overlap nor leave a gap. A clip wholly off the screen ends with no width or
        // no height, and then no quad passes TouchesClip.
        m_clip.width = pixel(bottomRight.x, m_frame.width) - m_clip.x;
        m_clip.height = pixel(bottomRight.y, m_frame.height) - m_clip.y;
    }
}

void DrawList::SetTransform(const Affine& localToWorld) {
    // Applies local to world first, then world to frame. Quads already added keep their place,
    // because Emit transforms them at once.
    m_localToFrame = m_worldToFrame * localToWorld;
}

float DrawList::PixelScale() const {
    return std::max(Length(m_localToFrame.xAxis), Length(m_localToFrame.yAxis));
}

bool DrawList::IsVisible(const Rect& rect) const {
    // Only the box around the transformed rectangle is tested, so a turned one may count as
    // visible when just a corner of that box is inside the clip. Alpha plays no part.
    return TouchesClip(CornersOf(m_localToFrame.Bounds(rect)));
}

void DrawList::AddSprite(Sprite sprite, const Affine& placement, Color color) {
    Corners<Vec2> corners = CornersOf(sprite.Bounds(m_unitsPerPixel));
    // The placement acts within the node's space; Emit applies the node's own transform after it.
    for (Vec2& corner : corners)
        corner = placement.Apply(corner);
    AddQuad(sprite, corners, color);
}

void DrawList::AddSprite(Sprite sprite, const Rect& rect, Color color) {
    AddQuad(sprite, CornersOf(rect), color);
}

void DrawList::AddQuad(Sprite sprite, const Corners<Vec2>& corners, Color color) {
    AddQuad(sprite, corners, AllOf(color));
}

void DrawList::AddQuad(Sprite sprite, const Corners<Vec2>& corners, const Corners<Color>& colors) {
    if (!sprite)
        return;
    if (sprite != Sprite::White()) {
        Emit(*sprite.Record().page, corners, CornersOf(UvsOf(sprite)), colors);
        return;
    }
    // A flat fill borrows the white patch of the page in use, which saves it a draw call of its own.
    const bool borrows = !m_batches.empty() && m_batches.back().texture->WhiteUv();
    // Without a patch to borrow, the fill comes from the white sprite's own page, at that page's
    // patch or else at its middle. All four corners get the same point, so the fill has one flat
    // colour.
    const Texture& texture = borrows ? *m_batches.back().texture : *sprite.Record().page;
    const Vec2 uv = texture.WhiteUv().value_or(Vec2(0.5f));
    Emit(texture, corners, {uv, uv, uv, uv}, colors);
}

void DrawList::AddRect(const Rect& rect, Color color) {
    AddSprite(Sprite::White(), rect, color);
}

void DrawList::AddSliced(Sprite sprite, const Rect& rect, Color color, float borderScale) {
    if (!sprite.HasBorders()) {
        AddSprite(sprite, rect, color);
        return;
    }
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;

    // Borders that do not fit shrink alike on both axes, so that round corners stay round.
    const auto [left, top, right, bottom] = sprite.Borders();
    // Turns borders from art pixels into local units. With borders of 30 left and 30 right at
    // scale 1 in a rectangle 30 wide, it drops to 30 / 60 = 0.5, and the top and bottom borders
    // are halved with them.
    float scale = m_unitsPerPixel * borderScale;
    // A sprite may have borders on one axis only; the test avoids dividing by zero on the other.
    if (left + right > 0)
        scale = std::min(scale, rect.Width() / (left + right));
    if (top + bottom > 0)
        scale = std::min(scale, rect.Height() / (top + bottom));

    const Vec2 size = sprite.Size();
    // The cuts in the rectangle use the shrunken borders, those in the picture the full ones, so a
    // shrunken border still shows all of its art. Rows count from the bottom in both, hence bottom
    // before top.
    const auto xs = Cuts(rect.min.x, rect.max.x, left * scale, right * scale);
    const auto ys = Cuts(rect.min.y, rect.max.y, bottom * scale, top * scale);
    const auto us = Cuts(0, 1, left / size.x, right / size.x);
    const auto vs = Cuts(0, 1, bottom / size.y, top / size.y);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            AddPart(sprite, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}},
                    {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}}, color);
}

void DrawList::AddTiled(Sprite sprite, const Rect& rect, Color color) {
    if (!sprite)
        return;
    const Vec2 tile = sprite.Size() * m_unitsPerPixel;
    // A tile of 32 over a width of 80 takes columns 0, 1 and 2, the last of them cut to 16, which
    // shows the left half of the picture. Each tile costs a quad.
    for (int row = 0; row * tile.y < rect.Height(); ++row) {
        for (int column = 0; column * tile.x < rect.Width(); ++column) {
            // Both edges come from the index and not from a running sum, so the far edge of one
            // tile is exactly the near edge of the next and no seam opens.
            const Rect whole{rect.min + Vec2(column, row) * tile, rect.min + Vec2(column + 1, row + 1) * tile};
            const Rect cut = whole.Intersection(rect);
            AddPart(sprite, {{0, 0}, cut.Size() / tile}, cut, color);
        }
    }
}

void DrawList::AddFilled(Sprite sprite, const Rect& rect, Color color, Fill fill, float amount) {
    if (!sprite)
        return;
    amount = Clamp01(amount);
    // The same part is cut from the picture and from the rectangle, so the picture is uncovered
    // and not squeezed. FromRight at 0.25 keeps x from 0.75 to 1, which is 75 to 100 in a
    // rectangle from 0 to 100.
    Rect part = kWhole;
    switch (fill) {
    case Fill::FromLeft:
        part.max.x = amount;
        break;
    case Fill::FromRight:
        part.min.x = 1 - amount;
        break;
    case Fill::FromBottom:
        part.max.y = amount;
        break;
    case Fill::FromTop:
        part.min.y = 1 - amount;
        break;
    case Fill::Clockwise:
    case Fill::CounterClockwise:
        AddSector(sprite, rect, color, fill == Fill::Clockwise, amount);
        return;
    }
    AddPart(sprite, part, {PointIn(rect, part.min), PointIn(rect, part.max)}, color);
}

void DrawList::AddCoverWithHole(const Rect& cover, Color color, Sprite mask, const Rect& hole) {
    // Where no hole can be cut the cover is drawn whole, so what lies beneath stays hidden. The
    // overlap test also ensures that `inner` below is a real rectangle.
    if (!mask || !m_plan || hole.Width() <= 0 || hole.Height() <= 0 || !cover.Overlaps(hole)) {
        AddRect(cover, color);
        return;
    }
    const Rect inner = cover.Intersection(hole);
    // Four strips round the hole: below and above at full width, then left and right between them.
    // They meet without overlapping, so a translucent colour is not laid on twice. For a cover
    // from 0 to 100 and a hole from 40 to 60 on both axes, the left strip is x 0 to 40, y 40 to
    // 60.
    AddRect({cover.min, {cover.max.x, inner.min.y}}, color);
    AddRect({{cover.min.x, inner.max.y}, cover.max}, color);
    AddRect({{cover.min.x, inner.min.y}, {inner.min.x, inner.max.y}}, color);
    AddRect({{inner.max.x, inner.min.y}, {cover.max.x, inner.max.y}}, color);

    // The negative is stretched over the whole hole, not just the part inside the cover, with v
    // counted down from the top. If the hole spans x 40 to 60 and the cover ends at 50, u runs
    // from 0 to 0.5.
    const auto uvAt = [&hole](Vec2 point) { return Vec2(point.x - hole.min.x, hole.max.y - point.y) / hole.Size(); };
    Emit(m_plan->Negative(mask.Record()), CornersOf(inner), CornersOf({uvAt(inner.min), uvAt(inner.max)}),
         AllOf(color));
}

void DrawList::AddRegion(const Texture& texture, const PixelRect& region, const Rect& rect, Color color) {
    Emit(texture, CornersOf(rect), CornersOf(UvsOf(texture, region)), AllOf(color));
}

void DrawList::AddPart(Sprite sprite, const Rect& part, const Rect& rect, Color color) {
    // The fractions are taken within the sprite's region, so a part never reaches its neighbours
    // on the page.
    const Rect uvs = UvsOf(sprite);
    Emit(*sprite.Record().page, CornersOf(rect), CornersOf({PointIn(uvs, part.min), PointIn(uvs, part.max)}),
         AllOf(color));
}

void DrawList::AddSector(Sprite sprite, const Rect& rect, Color color, bool clockwise, float amount) {
    // A quad for each quarter: the middle, and three points on the rim of which the second is the rectangle's corner.
    constexpr float kFullTurn = 360, kQuarter = 90;
    const float sweep = amount * kFullTurn;
    // Gives a point on the rectangle's edge, in fractions, by stretching the direction until its
    // longer component is a half. Clockwise, 45 degrees gives (1, 1), the top right corner
    // whatever the rectangle's shape, and 90 gives (1, 0.5).
    const auto rim = [&](float degrees) {
        // Angles past the end of the sweep fold back onto it. With an amount of 0.3 the sweep is
        // 108 degrees, and the second quad has its rim at 90, 108 and 108, its last two points
        // being the same.
        const Vec2 way = Direction(kQuarter + std::min(degrees, sweep) * (clockwise ? -1 : 1));
        return 0.5f + way / (2 * std::max(std::abs(way.x), std::abs(way.y)));
    };
    // An amount of 0 adds nothing, and 1 adds four quads, starting at 0, 90, 180 and 270.
    for (float start = 0; start < sweep; start += kQuarter) {
        const Corners<Vec2> fractions{Vec2(0.5f), rim(start), rim(start + kQuarter / 2), rim(start + kQuarter)};
        Corners<Vec2> corners;
        Corners<Vec2> uvs;
        for (std::size_t i = 0; i < fractions.size(); ++i) {
            corners[i] = PointIn(rect, fractions[i]);
            uvs[i] = PointIn(UvsOf(sprite), fractions[i]);
        }
        Emit(*sprite.Record().page, corners, uvs, AllOf(color));
    }
}

void DrawList::Emit(const Texture& texture, const Corners<Vec2>& corners, const Corners<Vec2>& uvs,
                    const Corners<Color>& colors) {
    Corners<Vec2> points;
    for (std::size_t i = 0; i < corners.size(); ++i)
        points[i] = m_localToFrame.Apply(corners[i]);
    // A quad dropped here leaves the two opaqueness flags alone, so an unseen piece cannot spoil a
    // cover.
    if (!TouchesClip(points) || std::max({colors[0].a, colors[1].a, colors[2].a, colors[3].a}) <= 0)
        return;

    // Given a braced list, minmax returns values and not references, so nothing dangles.
    const auto [left, right] = std::minmax({points[0].x, points[1].x, points[2].x, points[3].x});
    const auto [top, bottom] = std::minmax({points[0].y, points[1].y, points[2].y, points[3].y});
    // Cut to the clip, since a part that is not drawn must not keep other batches from joining.
    const Rect bounds = Rect{{left, top}, {right, bottom}}.Intersection(
        {{static_cast<float>(m_clip.x), static_cast<float>(m_clip.y)},
         {static_cast<float>(m_clip.x + m_clip.width), static_cast<float>(m_clip.y + m_clip.height)}});
    m_quadBounds.push_back(bounds);
    // The blend needs no batch of its own, because it lives in the vertex colours; only the
    // texture and the clip split a run.
    if (m_batches.empty() || m_batches.back().texture != &texture || m_batches.back().clip != m_clip) {
        m_batches.push_back({&texture, m_clip, m_vertices.size() / corners.size(), 0});
        m_batchBounds.push_back(bounds);
    }
    ++m_batches.back().quadCount;
    m_batchBounds.back() = m_batchBounds.back().Union(bounds);
    Rgba color{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Corners mostly share a colour, so it is converted again only where it changes.
        if (i == 0 || colors[i] != colors[i - 1])
            color = Premultiplied(colors[i], m_alpha, m_blend);
        m_vertices.push_back({points[i], color, uvs[i]});
    }
    // The corners go round from the bottom left; a pixel is covered where its middle is.
    const bool isUpright = points[0].x == points[3].x && points[1].x == points[2].x && points[0].y == points[1].y &&
                           points[2].y == points[3].y;
    // In a frame 1920 wide the right edge must pass 1919.5, the middle of the last pixel. The
    // edges are those before the clip; a clipped drawable has already lost `m_isDrawnOpaque`.
    m_spansFrame = m_spansFrame || (isUpright && left < 0.5f && top < 0.5f && right > m_frame.width - 0.5f &&
                                    bottom > m_frame.height - 0.5f);
    // Once false it stays so until the next drawable. The stored byte is what counts, so an alpha
    // that rounds to 255 passes.
    m_isDrawnOpaque = m_isDrawnOpaque && m_blend == Blend::Normal &&
                      std::all_of(m_vertices.end() - corners.size(), m_vertices.end(),
                                  [](const Vertex& vertex) { return vertex.color[3] == 255; });
}

// Must come before EndFrame, which moves vertices and batches but leaves `m_quadBounds` in the
// order of adding. With batches of quads 0 to 4 and 5 to 9, dropping 7 removes the first batch and
// leaves the second with 3 quads, starting at 0.
void DrawList::DropQuadsBefore(std::size_t quads) {
    const auto kept = std::ranges::find_if(
        m_batches, [quads](const Batch& batch) { return batch.firstQuad + batch.quadCount > quads; });
    // The bounds go first: erasing from `m_batches` invalidates `kept`, which gives their count.
    m_batchBounds.erase(m_batchBounds.begin(), m_batchBounds.begin() + (kept - m_batches.begin()));
    m_batches.erase(m_batches.begin(), kept);
    m_vertices.erase(m_vertices.begin(), m_vertices.begin() + static_cast<std::ptrdiff_t>(quads * 4));
    m_quadBounds.erase(m_quadBounds.begin(), m_quadBounds.begin() + static_cast<std::ptrdiff_t>(quads));
    // A batch that began before keeps only its later quads.
    if (!m_batches.empty() && m_batches.front().firstQuad < quads) {
        Batch& first = m_batches.front();
        first.quadCount -= quads - first.firstQuad;
        first.firstQuad = quads;
        // The dropped quads are already gone from `m_quadBounds`, so those of this batch start at
        // 0 there. The old bounds would be too large and could prevent joins.
        m_batchBounds.front() = m_quadBounds.front();
        for (std::size_t quad = 1; quad < first.quadCount; ++quad)
            m_batchBounds.front() = m_batchBounds.front().Union(m_quadBounds[quad]);
    }
    for (Batch& batch : m_batches)
        batch.firstQuad -= quads;
    m_drawableFirstQuad -= std::min(m_drawableFirstQuad, quads);
}

void DrawList::EndFrame() {
    if (m_ended)
        return;
    m_ended = true;

    // Each batch joins the latest group of its texture and clip that it can reach without passing over anything it
    // touches; its quads then come after that group's and before everything drawn between.
    m_groups.clear();
    m_nextInGroup.assign(m_batches.size(), kNone);
    for (std::size_t batch = 0; batch < m_batches.size(); ++batch) {
        // Renewed for each batch, which bounds the work for a frame of many batches. Running out
        // costs only a draw call, as the batch then starts a group of its own.
        int budget = kComparisonsPerBatch;
        std::size_t target = kNone;
        for (std::size_t group = m_groups.size(); group-- > 0;) {
            const Batch& head = m_batches[m_groups[group].first];
            // Tested before Covers, because a batch that joins a group is drawn after it anyway
            // and may overlap it. In A, B, A the second A joins the first only if it touches no
            // quad of B.
            if (head.texture == m_batches[batch].texture && head.clip == m_batches[batch].clip) {
                target = group;
                break;
            }
            if (Covers(m_groups[group], batch, budget))
                break;
        }
        if (target == kNone) {
            m_groups.push_back({batch, batch});
        } else {
            m_nextInGroup[m_groups[target].last] = batch;
            m_groups[target].last = batch;
        }
    }
    // Nothing was joined, so the list is already in its final order and needs no copy.
    if (m_groups.size() == m_batches.size())
        return;

    m_joinedVertices.clear();
    m_joinedBatches.clear();
    m_joinedBounds.clear();
    // Groups keep the order of their first batches, and within a group the chain runs from earlier
    // to later, so overlapping quads keep their order.
    for (const Group& group : m_groups) {
        const Batch& head = m_batches[group.first];
        Batch& joined = m_joinedBatches.emplace_back(Batch{head.texture, head.clip, m_joinedVertices.size() / 4, 0});
        Rect& bounds = m_joinedBounds.emplace_back(m_batchBounds[group.first]);
        for (std::size_t batch = group.first; batch != kNone; batch = m_nextInGroup[batch]) {
            const Batch& part = m_batches[batch];
            const auto from = m_vertices.begin() + static_cast<std::ptrdiff_t>(part.firstQuad * 4);
            m_joinedVertices.insert(m_joinedVertices.end(), from,
                                    from + static_cast<std::ptrdiff_t>(part.quadCount * 4));
            joined.quadCount += part.quadCount;
            bounds = bounds.Union(m_batchBounds[batch]);
        }
    }
    // The bounds stay in step with the batches, so that a quad added later still finds its batch's.
    m_vertices.swap(m_joinedVertices);
    m_batches.swap(m_joinedBatches);
    m_batchBounds.swap(m_joinedBounds);
}

bool DrawList::Covers(const Group& group, std::size_t batch, int& budget) const {
    for (std::size_t earlier = group.first; earlier != kNone; earlier = m_nextInGroup[earlier])
        if (Covers(earlier, batch, budget))
            return true;
    return false;
}

bool DrawList::Covers(std::size_t earlier, std::size_t later, int& budget) const {
    // Here and below, a spent budget counts as an overlap, the answer that keeps the order as it
    // was.
    if (--budget < 0)
        return true;
    const Rect& earlierBounds = m_batchBounds[earlier];
    if (!Near(earlierBounds, m_batchBounds[later]))
        return false;
    // The bounds of a batch can be much larger than its quads, as with a label at the top and one at the bottom.
    const Batch& first = m_batches[earlier];
    const Batch& second = m_batches[later];
    for (std::size_t quad = second.firstQuad; quad < second.firstQuad + second.quadCount; ++quad) {
        if (--budget < 0)
            return true;
        // A quad clear of the earlier batch's whole box needs no comparison with each of its
        // quads.
        if (!Near(m_quadBounds[quad], earlierBounds))
            continue;
        for (std::size_t other = first.firstQuad; other < first.firstQuad + first.quadCount; ++other)
            if (--budget < 0 || Near(m_quadBounds[other], m_quadBounds[quad]))
                return true;
    }
    return false;
}

bool DrawList::TouchesClip(const Corners<Vec2>& framePoints) const {
    const auto& [a, b, c, d] = framePoints;
    // One infinite or NaN coordinate makes the whole sum so, and such a quad is dropped before it
    // can spoil the bounds.
    if (!std::isfinite(a.x + a.y + b.x + b.y + c.x + c.y + d.x + d.y))
        return false;
    const auto overlaps = [](std::pair<float, float> span, int from, int length) {
        // Strict, so a quad that only meets the clip's edge, or has no width, does not count: with
        // a clip from 0 to 100, a span from 100 to 120 is out.
        return std::max<float>(span.first, from) < std::min<float>(span.second, from + length);
    };
    return overlaps(std::minmax({a.x, b.x, c.x, d.x}), m_clip.x, m_clip.width) &&
           overlaps(std::minmax({a.y, b.y, c.y, d.y}), m_clip.y, m_clip.height);
}

} // namespace Engine
