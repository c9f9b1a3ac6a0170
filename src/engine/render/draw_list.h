#pragma once

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

class Residency;
struct DrawState;

enum class Blend { Normal, Additive };

// The edge that a partly filled picture grows from; the radial ones sweep from twelve o'clock.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

// A corner of a quad, in pixels from the frame's top left.
struct Vertex {
    Vec2 position;
    Rgba color;
    Vec2 uv;
};

// A run of quads that one draw call can put out.
struct Batch {
    const Texture* texture;
    PixelRect clip;
    std::size_t firstQuad;
    std::size_t quadCount;
};

// Collects one frame's quads in order, dropping those off the screen and merging the rest into batches. At the end of
// the frame a batch moves back to join an earlier one of its texture and clip wherever nothing drawn in between
// shares a pixel with it, which changes no pixel and saves draw calls.
class DrawList {
public:
    // Four of a kind, in the order bottom left, bottom right, top right, top left.
    template <class T>
    using Corners = std::array<T, 4>;

    // Empties the list for a frame of that many pixels which shows that part of the world. The masks' negatives come
    // from the plan of the renderer that builds it; without one, a cover has no hole.
    void BeginFrame(const Rect& view, Vec2 frameSize, Residency* plan = nullptr);
    // Readies the list for one drawable, with the normal blend.
    void BeginDrawable(const Affine& localToWorld, const DrawState& state);

    // Replaces the node's transform for the rest of this drawable; `Affine{}` draws in world space.
    void SetTransform(const Affine& localToWorld);
    void SetBlend(Blend blend) { m_blend = blend; }

    // Local units per art pixel: 1 under a canvas, 1/100 in the world.
    float UnitsPerPixel() const { return m_unitsPerPixel; }
    // What the ancestors multiply every alpha by.
    float InheritedAlpha() const { return m_alpha; }
    // Frame pixels per local unit, along the longer axis.
    float PixelScale() const;
    // Whether any of a local rectangle can be seen: lets a costly drawable skip its work.
    bool IsVisible(const Rect& rect) const;

    // At the art's own size, with its pivot at the origin of `placement`.
    void AddSprite(Sprite sprite, const Affine& placement, Color color);
    // Stretched over a rectangle.
    void AddSprite(Sprite sprite, const Rect& rect, Color color);
    void AddQuad(Sprite sprite, const Corners<Vec2>& corners, Color color);
    void AddQuad(Sprite sprite, const Corners<Vec2>& corners, const Corners<Color>& colors);
    // A flat fill.
    void AddRect(const Rect& rect, Color color);
    // Nine-sliced: the borders keep their size times `borderScale`, and shrink where the rectangle is too small.
    void AddSliced(Sprite sprite, const Rect& rect, Color color, float borderScale = 1.0f);
    // Repeated at the art's own size from the bottom left, cut at the far edges.
    void AddTiled(Sprite sprite, const Rect& rect, Color color);
    // Stretched over a rectangle, of which the fraction `amount` shows.
    void AddFilled(Sprite sprite, const Rect& rect, Color color, Fill fill, float amount);
    // A flat fill of `cover`, cut away over `hole` as far as `mask` is opaque.
    void AddCoverWithHole(const Rect& cover, Color color, Sprite mask, const Rect& hole);
    // A piece of any texture, such as a glyph.
    void AddRegion(const Texture& texture, const PixelRect& region, const Rect& rect, Color color);

    // Quads so far.
    std::size_t QuadCount() const { return m_quadBounds.size(); }
    // Whether each quad of the drawable hides what lies under it wherever it covers (an opaque colour after the
    // inherited alpha, the normal blend and no clip) and one of them, upright, covers every pixel of the frame. The
    // picture's own alpha is its art's to answer for.
    bool IsOpaqueOverFrame() const { return m_isDrawnOpaque && m_spansFrame; }
    // Drops the first `quads` quads, as for what an opaque cover hides.
    void DropQuadsBefore(std::size_t quads);
    // Joins what batches it can, as above, once a frame. What is added after it is drawn last.
    void EndFrame();

    // Differs from one frame to the next, in whichever list.
    std::uint64_t FrameId() const { return m_frameId; }
    // Four to a quad.
    const std::vector<Vertex>& Vertices() const { return m_vertices; }
    const std::vector<Batch>& Batches() const { return m_batches; }

private:
    // Draws the `part` of a sprite, given in fractions from its bottom left.
    void AddPart(Sprite sprite, const Rect& part, const Rect& rect, Color color);
    void AddSector(Sprite sprite, const Rect& rect, Color color, bool clockwise, float amount);
    void Emit(const Texture& texture, const Corners<Vec2>& corners, const Corners<Vec2>& uvs,
              const Corners<Color>& colors);
    bool TouchesClip(const Corners<Vec2>& framePoints) const;
    // A run of batches that will be drawn as one, linked through `m_nextInGroup`.
    struct Group {
        std::size_t first, last;
    };
    // Whether a later batch may share a pixel with any batch of the group. Each box compared spends one of `budget`,
    // and once it is spent the answer is yes.
    bool Covers(const Group& group, std::size_t batch, int& budget) const;
    bool Covers(std::size_t earlier, std::size_t later, int& budget) const;

    std::vector<Vertex> m_vertices;
    std::vector<Batch> m_batches;
    // In frame pixels, cut to the clip: one for each quad, and their union for each batch.
    std::vector<Rect> m_quadBounds;
    std::vector<Rect> m_batchBounds;
    // Kept from frame to frame, so that joining batches allocates nothing once the frames have reached their size.
    std::vector<Group> m_groups;
    std::vector<std::size_t> m_nextInGroup;
    std::vector<Vertex> m_joinedVertices;
    std::vector<Batch> m_joinedBatches;
    std::vector<Rect> m_joinedBounds;
    bool m_ended = false;
    std::uint64_t m_frameId = 0;
    Residency* m_plan = nullptr;
    Affine m_worldToFrame;
    Affine m_localToFrame;
    PixelRect m_frame;
    PixelRect m_clip;
    float m_alpha = 1.0f;
    float m_unitsPerPixel = 1.0f / kPixelsPerUnit;
    Blend m_blend = Blend::Normal;
    std::size_t m_drawableFirstQuad = 0;
    bool m_isDrawnOpaque = true;
    bool m_spansFrame = false;
};

} // namespace Engine
