/*
 * Turns a string into textured quads in three steps: shaped glyphs, lines placed in the node's
 * box, and quads that point into the glyph atlas. Questions about preferred size stop at the
 * shaped glyphs, questions about fit go on to the layout, and Draw alone builds quads. A setter
 * that affects shaping or layout drops the whole cache, and the next question or draw fills it
 * again, even from a const method. Colours and the shadow are read while drawing, so changing them
 * costs no new layout.
 */
#include "engine/text/text.h"

#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/markup.h"
#include "engine/text/shaped_text.h"

#include <limits>

namespace Engine {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
// A box made from a text's preferred size must hold it in spite of rounding.
constexpr float kSlack = 0.05f;
// Each step halves the range between the least and the full size. Seven leave 1/128 of it, so a
// text that may go from 32 down to 16 is searched to within 0.125.
constexpr int kShrinkSteps = 7;

// Glyphs are rasterised at a few sizes only, each larger than the text is on the screen and at most twice as large.
// That keeps them sharp at any position and through a scale tween, which needs at most a few of these.
constexpr int kRasterSizes[] = {28, 40, 56, 80, 112, 160, 224};
constexpr float kLeastOversampling = 1.4f;
// Outlines that differ by less than a step share their glyphs.
constexpr float kGrowStepsPerPixel = 4;

// Takes the first listed size that suffices: 30 pixels per em ask for 42 and get 56. Above 160
// pixels per em none does, and the largest stands in.
int RasterSizeFor(float pixelsPerEm) {
    for (const int size : kRasterSizes)
        if (size >= pixelsPerEm * kLeastOversampling)
            return size;
    return *std::rbegin(kRasterSizes);
}

// The outline in raster pixels, rounded to quarters: 0.06 em at size 56 is 3.36 and becomes 3.25.
// An outline wider than one em is cut to one em.
float GrowFor(float outlineEms, int rasterSize) {
    return std::round(std::min(outlineEms, 1.0f) * rasterSize * kGrowStepsPerPixel) / kGrowStepsPerPixel;
}

// The room left for letters along one side of the box: 200 with an outline of 3 leaves 194.05. A
// side of 0 or less gives infinity, which no text exceeds.
float LimitOf(float side, float outlineWidth) {
    return side > 0 ? side - 2 * outlineWidth + kSlack : kNoLimit;
}

} // namespace

// Three stages, each made from the one before and dropped when what it was made from changes. Lengths are art pixels.
struct Text::Cache {
    struct Layout {
        Rect box;
        ShapedText::Block block;
        // From the full font size to the fitted one. The block stays in full-size lengths and must
        // be multiplied by this; pens and bounds already are.
        float scale = 1;
        bool overflows = false;
        // Where each line's baseline starts.
        std::vector<Vec2> pens;
        Rect bounds;
    };

    struct Quad {
        // Not owned. It is good for one atlas generation, which is why Draw compares generations
        // before using a quad.
        const Texture* page;
        PixelRect region;
        Rect rect;
        // Empty for letters without a colour of their own; Draw then uses the text's present
        // colour, so a colour tween needs no new mesh.
        std::optional<Color> color;
    };

    struct Mesh {
        float pixelScale;
        int atlasGeneration;
        std::vector<Quad> outlines;
        std::vector<Quad> faces;
    };

    explicit Cache(ShapedText text) : shaped(std::move(text)) {}

    void BuildMesh(float pixelScale, float outlineWidth);

    ShapedText shaped;
    std::optional<Layout> layout;
    std::optional<Mesh> mesh;
};

// Needs a layout. Follows each line from its pen and adds a face quad, and an outline quad if
// there is an outline, for each inked glyph that has a page in the atlas.
void Text::Cache::BuildMesh(float pixelScale, float outlineWidth) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    // The generation is noted before the lookups. Should one of them change it, the next Draw sees
    // the difference and builds again.
    mesh = Mesh{pixelScale, atlas.Generation(), {}, {}};
    for (std::size_t index = 0; index < layout->pens.size(); ++index) {
        const ShapedText::Line& line = layout->block.lines[index];
        Vec2 pen = layout->pens[index];
        for (const ShapedGlyph& glyph : shaped.Glyphs().subspan(line.begin, line.end - line.begin)) {
            // A glyph of size 32 at layout scale 0.5 and pixel scale 2 covers 32 pixels per em, so
            // it is rasterised at 56 and each texel is 16/56 art pixels wide.
            const int rasterSize = RasterSizeFor(glyph.size * layout->scale * pixelScale);
            const float perTexel = glyph.size * layout->scale / rasterSize;
            const auto add = [&](std::vector<Quad>& quads, float grow) {
                const GlyphAtlas::Entry& entry = atlas.Find({glyph.face, glyph.id, rasterSize, grow});
                const Vec2 min = pen + glyph.offset * layout->scale + entry.offset * perTexel;
                const Vec2 size = Vec2(entry.region.width, entry.region.height) * perTexel;
                if (entry.page)
                    quads.push_back({entry.page, entry.region, {min, min + size}, glyph.color});
            };
            if (glyph.kind == ShapedGlyph::Kind::Ink && glyph.size > 0) {
                add(mesh->faces, 0);
                // Dividing by the glyph's own size gives large and small letters in one text the
                // same rim, up to the cap and rounding in GrowFor.
                if (outlineWidth > 0)
                    add(mesh->outlines, GrowFor(outlineWidth / glyph.size, rasterSize));
            }
            // Spaces get no quad but must still move the pen.
            pen.x += glyph.advance * layout->scale;
        }
    }
}

Text::Text(std::string text, float fontSize, Font font) : m_text(std::move(text)), m_font(font), m_fontSize(fontSize) {}

Text::~Text() = default;

// Setting the same value again keeps the cache, so callers may do it in every frame. The second
// type lets a string view be compared with the string before anything is copied.
template <class T, class Value>
Text& Text::Change(T& field, const Value& value) {
    if (field != value) {
        field = value;
        m_cache.reset();
    }
    return *this;
}

Text& Text::SetText(std::string_view text) {
    return Change(m_text, text);
}

std::string Text::PlainText() const {
    return Markup::Parse(m_text).plain;
}

Text& Text::SetFont(Font font) {
    return Change(m_font, font);
}

Text& Text::SetFontSize(float size) {
    return Change(m_fontSize, size);
}

Text& Text::SetAlignment(TextAlign horizontal, TextVAlign vertical) {
    return Change(m_align, horizontal).Change(m_verticalAlign, vertical);
}

Text& Text::SetWrap(bool wrap) {
    return Change(m_wrap, wrap);
}

Text& Text::SetShrinkToFit(float minFontSize) {
    return Change(m_minFontSize, minFontSize);
}

Text& Text::SetLineSpacing(float factor) {
    return Change(m_lineSpacing, factor);
}

Text& Text::SetOutline(Color color, float width) {
    return SetOutlineColor(color).Change(m_outlineWidth, width);
}

Text& Text::SetOutlineColor(Color color) {
    m_outlineColor = color;
    return *this;
}

Text& Text::SetShadow(Color color, Vec2 offset) {
    m_shadowColor = color;
    m_shadowOffset = offset;
    return *this;
}

// The material's own face alpha is replaced by the present one, so a fade under way goes on
// undisturbed.
Text& Text::SetMaterial(const TextMaterial& material) {
    SetColor(material.face.WithAlpha(Alpha()));
    return SetOutlineColor(material.outline);
}

Vec2 Text::PreferredSize() const {
    const Vec2 size = Shaped().shaped.BreakLines(kNoLimit, m_lineSpacing).size;
    // The rim counts on both sides, 100 with an outline of 3 being 106, but a text without width
    // stays at 0 and gets no rim.
    return Vec2(size.x > 0 ? size.x + 2 * m_outlineWidth : 0, size.y) * UnitsPerPixel();
}

float Text::PreferredHeight(float width) const {
    const float unitsPerPixel = UnitsPerPixel();
    const float limit = m_wrap ? LimitOf(width / unitsPerPixel, m_outlineWidth) : kNoLimit;
    return Shaped().shaped.BreakLines(limit, m_lineSpacing).size.y * unitsPerPixel;
}

float Text::FittedFontSize() const {
    return m_fontSize * LaidOut(UnitsPerPixel()).layout->scale;
}

int Text::LineCount() const {
    return static_cast<int>(LaidOut(UnitsPerPixel()).layout->pens.size());
}

bool Text::Overflows() const {
    return LaidOut(UnitsPerPixel()).layout->overflows;
}

bool Text::LacksGlyph() const {
    return Shaped().shaped.LacksGlyph();
}

// The reference holds until a setter drops the cache.
Text::Cache& Text::Shaped() const {
    if (!m_cache)
        m_cache = std::make_unique<Cache>(ShapedText(m_text, m_font, m_fontSize));
    return *m_cache;
}

// The box in art pixels is the key: a resized node is laid out again at the next call without
// being told, and its glyphs are not shaped anew.
Text::Cache& Text::LaidOut(float unitsPerPixel) const {
    Cache& cache = Shaped();
    const Rect local = GetNode().LocalRect();
    const Rect box{local.min / unitsPerPixel, local.max / unitsPerPixel};
    if (cache.layout && cache.layout->box == box)
        return cache;

    // The quads were placed from the old pens.
    cache.mesh.reset();
    Cache::Layout& layout = cache.layout.emplace();
    layout.box = box;

    // Shrinking the text is the same as growing its box.
    const auto fitsAt = [&](float scale) {
        // At scale 0.5 a box 100 wide is broken as if it were 200 wide, less the outline at full
        // width. The outline therefore shrinks along with the letters.
        const Vec2 limit(LimitOf(box.Width() / scale, m_outlineWidth), LimitOf(box.Height() / scale, 0));
        const auto& block = layout.block = cache.shaped.BreakLines(m_wrap ? limit.x : kNoLimit, m_lineSpacing);
        layout.scale = scale;
        // A cut word counts as not fitting, so shrinking is tried before a word is left split. The
        // room above and below the letters may stick out of the box.
        layout.overflows = block.splitsWord || block.size.x > limit.x || block.size.y - block.leading > limit.y;
        return !layout.overflows;
    };
    if (!fitsAt(1) && m_minFontSize > 0 && m_minFontSize < m_fontSize) {
        // The lower bound is taken on trust and tested only at the end; the upper one has just
        // failed.
        float fitting = m_minFontSize / m_fontSize;
        float tooLarge = 1;
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float middle = (fitting + tooLarge) / 2;
            (fitsAt(middle) ? fitting : tooLarge) = middle;
        }
        // The last try may have failed and left its lines in the layout. This puts the chosen
        // scale back, and sets the overflow flag if even the least size is too large.
        fitsAt(fitting);
    }

    const float fromLeft = m_align == TextAlign::Left ? 0 : m_align == TextAlign::Center ? 0.5f : 1;
    const float fromTop = m_verticalAlign == TextVAlign::Top ? 0 : m_verticalAlign == TextVAlign::Middle ? 0.5f : 1;
    const float rim = m_outlineWidth * layout.scale;
    const auto leftOf = [&](float width) {
        return box.min.x + rim + (box.Width() - 2 * rim - width * layout.scale) * fromLeft;
    };
    const Vec2 size = layout.block.size * layout.scale;
    const float top = box.max.y - (box.Height() - size.y) * fromTop;
    for (const ShapedText::Line& line : layout.block.lines)
        layout.pens.emplace_back(leftOf(line.width), top - line.baseline * layout.scale);
    // With room for accents, outline and shadow.
    layout.bounds =
        Rect::FromCenter({leftOf(layout.block.size.x) + size.x / 2, top - size.y / 2}, size + 2 * m_fontSize);
    return cache;
}

void Text::Draw(DrawList& list) const {
    if (m_text.empty())
        return;
    const float unitsPerPixel = list.UnitsPerPixel();
    Cache& cache = LaidOut(unitsPerPixel);
    list.SetTransform(GetNode().LocalToWorld() * Affine{{unitsPerPixel, 0}, {0, unitsPerPixel}, {}});
    if (!list.IsVisible(cache.layout->bounds))
        return;

    GlyphAtlas& atlas = GlyphAtlas::Shared();
    // Comes before the generation is compared, so that a change made here is noticed in the same
    // frame.
    atlas.UseInFrame(list.FrameId());
    const float pixelScale = list.PixelScale();
    if (!cache.mesh || cache.mesh->pixelScale != pixelScale || cache.mesh->atlasGeneration != atlas.Generation())
        cache.BuildMesh(pixelScale, m_outlineWidth);

    // Whole passes, so that no letter's outline covers its neighbour.
    const Cache::Mesh& mesh = *cache.mesh;
    // With an own alpha of 0.5 and an inherited one of 1, a letter with a solid colour tag is
    // drawn at 0.5 and a solid outline at 0.25.
    const auto faded = [this](Color color) { return color.WithAlpha(color.a * Alpha()); };
    // What lies behind the letters fades faster than they do, or it would show through them and turn them muddy.
    const auto behind = [&](Color color) { return faded(color.WithAlpha(color.a * Alpha() * list.InheritedAlpha())); };
    // The outline glyphs, where there are any, give the shadow its shape; without them the faces
    // do. The offset shrinks with the text.
    if (const Vec2 offset = m_shadowOffset * cache.layout->scale; offset != Vec2(0))
        for (const Cache::Quad& quad : mesh.outlines.empty() ? mesh.faces : mesh.outlines)
            list.AddRegion(*quad.page, quad.region, {quad.rect.min + offset, quad.rect.max + offset},
                           behind(m_shadowColor));
    for (const Cache::Quad& quad : mesh.outlines)
        list.AddRegion(*quad.page, quad.region, quad.rect, behind(m_outlineColor));
    for (const Cache::Quad& quad : mesh.faces)
        list.AddRegion(*quad.page, quad.region, quad.rect, quad.color ? faded(*quad.color) : GetColor());
}

} // namespace Engine
