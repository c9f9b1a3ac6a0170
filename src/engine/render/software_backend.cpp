/*
 * Rasterises a draw list on the CPU into one frame of pixels. Submit clears the frame, then takes
 * the batches in order and cuts each quad into two triangles; DrawTriangle finds the pixels
 * inside, samples and tints the texture there and blends the result over what the frame holds.
 * Channels are computed four at a time in one 64-bit integer. Pages from files are sampled from
 * copies in m_pages, which BeginCopy, CopyRows and EndCopy fill in that order beforehand; other
 * textures are read from their own memory.
 */
#include "engine/render/software_backend.h"

#include "engine/render/draw_list.h"
#include "engine/render/sdl_ptr.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <glm/vec4.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

// One bilinear tap skips texels once a pixel spans more than two of them.
constexpr float kMaxTexelsPerTap = 2.05f;
constexpr float kSmallestArea = 1e-6f;

static_assert(std::endian::native == std::endian::little, "a packed pixel keeps its alpha in the top byte");

// A pixel spread over four 16-bit lanes (red, blue, green, alpha), so that one multiplication scales all channels.
using Wide = std::uint64_t;
// Masks the low byte of each lane. Read as a pixel it is 255 in all channels, which is opaque
// white.
constexpr Wide kLanes = 0x00FF00FF00FF00FF;
// Half of 256 in each lane, added before a shift by 8 so that it rounds to nearest instead of
// down.
constexpr Wide kHalves = 0x0080008000800080;
constexpr int kAlphaShift = 48;

// The shifted copy brings green and alpha into the upper two lanes: 0xAABBGGRR becomes
// 0x00AA00GG00BB00RR. The free byte above each channel is the room for products and sums.
Wide Widen(Rgba pixel) {
    const Wide packed = std::bit_cast<std::uint32_t>(pixel);
    return (packed | packed << 24) & kLanes;
}

// Undoes Widen: the shift drops green and alpha between red and blue, and the cast cuts off the
// rest. The upper byte of each lane must be clear, or it would spill into a neighbouring channel.
Rgba Narrow(Wide pixel) {
    return std::bit_cast<Rgba>(static_cast<std::uint32_t>(pixel | pixel >> 24));
}

// `weight` runs from 0 to 256.
Wide Mix(Wide from, Wide to, unsigned weight) {
    // The weights add up to 256, so a lane reaches at most 255 * 256 + 128 = 65408 and never
    // carries into the next one.
    return ((from * (256 - weight) + to * weight + kHalves) >> 8) & kLanes;
}

// Multiplies each channel by the tint's and divides by 255 with rounding, using shifts alone. For
// 255 and 128 the product with its half is 32768; adding its own upper byte, 128, and shifting by
// 8 gives 128, so a tint of 255 leaves a channel unchanged.
Wide Tinted(Wide pixel, Wide tint) {
    Wide product = kHalves;
    for (int shift = 0; shift <= kAlphaShift; shift += 16)
        product += (pixel & Wide{0xFF} << shift) * (tint >> shift & 0xFF);
    return ((product + (product >> 8 & kLanes)) >> 8) & kLanes;
}

// Blends premultiplied colour: the source is added whole to what its alpha lets through of the
// target. With alpha 0 it only adds light.
Wide Over(Wide source, Wide target) {
    const auto alpha = static_cast<unsigned>(source >> kAlphaShift);
    // Stretches alpha from 0..255 to Mix's 0..256: 127 stays 127, 128 becomes 129 and 255 becomes
    // 256, so an opaque source leaves nothing of the target.
    const Wide sum = source + Mix(target, 0, alpha + alpha / 128);
    const Wide overflows = sum >> 8 & kLanes;
    // Caps each lane at 255. A sum of 300 is 0x12C, whose ninth bit gives an overflow of 1; times
    // 0xFF that sets every bit of the low byte.
    return (sum | overflows * 0xFF) & kLanes;
}

// Reads texels from pixels it only borrows, stored row after row without gaps; they must outlive
// it.
class Sampler {
public:
    Sampler(const Texture& texture, const Rgba* pixels)
        : m_pixels(pixels), m_width(texture.Width()), m_height(texture.Height()) {}

    Vec2 Size() const { return Vec2(m_width, m_height); }

    // Works in 256ths of a texel, with texel centres at halves: 127.5 takes off half a texel and
    // rounds. So 1.5 gives 256, column 1 alone, and 2.0 gives 384, an even mix of columns 1 and 2.
    // The clamp repeats the border texels outside the texture.
    Wide Bilinear(Vec2 texel) const {
        const int x = std::clamp(static_cast<int>(texel.x * 256 - 127.5f), 0, (m_width - 1) * 256);
        const int y = std::clamp(static_cast<int>(texel.y * 256 - 127.5f), 0, (m_height - 1) * 256);
        const unsigned rightWeight = x & 0xFF;
        const unsigned lowerWeight = y & 0xFF;
        const Rgba* upper = m_pixels + (y >> 8) * m_width + (x >> 8);
        // The clamp leaves weight 0 on the last row and column, and a neighbour is addressed only
        // for a weight above 0, so no read goes past the end.
        const Rgba* lower = lowerWeight ? upper + m_width : upper;
        const int right = rightWeight ? 1 : 0;
        return Mix(Mix(Widen(upper[0]), Widen(upper[right]), rightWeight),
                   Mix(Widen(lower[0]), Widen(lower[right]), rightWeight), lowerWeight);
    }

    // The mean of four taps, `across` and `down` away from the middle.
    Wide Averaged(Vec2 texel, Vec2 across, Vec2 down) const {
        const Wide sum = Bilinear(texel - across - down) + Bilinear(texel + across - down) +
                         Bilinear(texel - across + down) + Bilinear(texel + across + down);
        // Four lanes of 255 add up to 1020, which fits; the mask removes the two bits that the
        // shift moves in from the lane above.
        return sum >> 2 & kLanes;
    }

private:
    const Rgba* m_pixels;
    int m_width;
    int m_height;
};

// A value that changes evenly over a triangle.
template <class T>
struct Gradient {
    // Solves for the plane through the three corner values. With corners (0, 0), (10, 0) and (0,
    // 5) and values 0, 20 and 0, the area term is 50, perX is 20 * 5 / 50 = 2 and perY is 0. The
    // corners must not lie on one line, as that term is the divisor.
    Gradient(Vec2 a, Vec2 b, Vec2 c, T atA, T atB, T atC) : origin(a), atOrigin(atA) {
        const Vec2 ab = b - a;
        const Vec2 ac = c - a;
        const float area = ab.x * ac.y - ab.y * ac.x;
        perX = ((atB - atA) * ac.y - (atC - atA) * ab.y) / area;
        perY = ((atC - atA) * ab.x - (atB - atA) * ac.x) / area;
    }

    T At(Vec2 point) const { return atOrigin + perX * (point.x - origin.x) + perY * (point.y - origin.y); }

    Vec2 origin;
    T atOrigin, perX, perY;
};

glm::vec4 ToFloats(Rgba color) {
    return {color[0], color[1], color[2], color[3]};
}

Rgba ToBytes(glm::vec4 color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); };
    return {byte(color.x), byte(color.y), byte(color.z), byte(color.w)};
}

// The first pixel whose centre is not before `edge`. Two triangles that share an edge work it out from the same
// numbers, so each pixel along it is drawn exactly once.
int FirstPixel(float edge, int low, int count) {
    // Serves as the first pixel of a span and as the end just past it: from 3.2 to 6.5 the results
    // are 3 and 6, so pixels 3, 4 and 5 are drawn and pixel 6, centred on 6.5, belongs to the
    // neighbour. Clamping keeps both inside the clip.
    return static_cast<int>(std::ceil(std::clamp<float>(edge - 0.5f, low, low + count)));
}

float EdgeX(Vec2 upper, Vec2 lower, float y) {
    return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Sampler& sampler, const PixelRect& clip,
                  Rgba* frame, int frameWidth) {
    const Vec2 ab = b.position - a.position;
    const Vec2 ac = c.position - a.position;
    // This is twice the triangle's area, by which both gradients divide, so one that has collapsed
    // to a line or a point must stop here.
    if (std::abs(ab.x * ac.y - ab.y * ac.x) < kSmallestArea)
        return;

    const Vec2 size = sampler.Size();
    const Gradient<Vec2> texels(a.position, b.position, c.position, a.uv * size, b.uv * size, c.uv * size);
    const Gradient<glm::vec4> colors(a.position, b.position, c.position, ToFloats(a.color), ToFloats(b.color),
                                     ToFloats(c.color));
    // The gradients are in texels per pixel, so their length tells how far the picture is shrunk
    // along either screen axis.
    const bool shrunk = std::max(Length(texels.perX), Length(texels.perY)) > kMaxTexelsPerTap;
    const bool oneTexel = a.uv == b.uv && a.uv == c.uv;
    const bool oneColor = a.color == b.color && a.color == c.color;
    // Flat fills have the same uv at all corners, so this one sample serves the whole triangle.
    const Wide flatTexel = sampler.Bilinear(a.uv * size);
    const Wide flatTint = Widen(a.color);

    std::array points{a.position, b.position, c.position};
    // Sorting by height gives both triangles the ends of a shared edge in the same order, so EdgeX
    // rounds alike for each.
    std::ranges::sort(points, {}, [](Vec2 point) { return point.y; });
    const auto [top, middle, bottom] = points;

    const int endY = FirstPixel(bottom.y, clip.y, clip.height);
    for (int y = FirstPixel(top.y, clip.y, clip.height); y < endY; ++y) {
        const float centerY = y + 0.5f;
        const float longSide = EdgeX(top, bottom, centerY);
        // A row's centre lies at or below the upper end of the chosen edge and above its lower
        // end, so the edge has a height and EdgeX does not divide by zero.
        const float shortSide = centerY < middle.y ? EdgeX(top, middle, centerY) : EdgeX(middle, bottom, centerY);
        const int endX = FirstPixel(std::max(longSide, shortSide), clip.x, clip.width);
        for (int x = FirstPixel(std::min(longSide, shortSide), clip.x, clip.width); x < endX; ++x) {
            const Vec2 center(x + 0.5f, centerY);
            // A quarter of the pixel's step each way puts the four taps in the middle of its
            // quadrants: at 4 texels a pixel they lie 1 texel from the centre along each axis.
            Wide source = oneTexel ? flatTexel
                          : shrunk ? sampler.Averaged(texels.At(center), texels.perX / 4.0f, texels.perY / 4.0f)
                                   : sampler.Bilinear(texels.At(center));
            // Only a pixel with all four channels at 0 can be skipped; one with colour but no
            // alpha still adds light.
            if (source == 0)
                continue;
            const Wide tint = oneColor ? flatTint : Widen(ToBytes(colors.At(center)));
            if (tint != kLanes)
                source = Tinted(source, tint);
            Rgba& target = frame[y * frameWidth + x];
            // Alpha is set to 255 after blending, which keeps the frame opaque.
            target = Narrow(Over(source, Widen(target)) | Wide{0xFF} << kAlphaShift);
        }
    }
}

} // namespace

SoftwareBackend::SoftwareBackend(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height) {}

void SoftwareBackend::Resize(int width, int height) {
    m_width = width;
    m_height = height;
    // The old picture is dropped, and the frame stays blank until the next Submit.
    m_pixels.assign(static_cast<std::size_t>(width) * height, Rgba{});
}

bool SoftwareBackend::IsReady(const Texture& page) const {
    const auto found = m_pages.find(page.Serial());
    return found != m_pages.end() && found->second.isWhole;
}

void SoftwareBackend::BeginCopy(const Texture& page) {
    // Starting again under the same serial replaces the earlier copy, and the page is not ready
    // until EndCopy.
    m_pages[page.Serial()] = {std::vector<Rgba>(static_cast<std::size_t>(page.Width()) * page.Height()), false};
}

void SoftwareBackend::CopyRows(const Texture& page, int y, int rows, const Rgba* pixels) {
    // The rows must fit on the page, and BeginCopy must have come first, since at() throws for an
    // unknown serial.
    std::copy_n(pixels, static_cast<std::size_t>(rows) * page.Width(),
                m_pages.at(page.Serial()).pixels.begin() + static_cast<std::ptrdiff_t>(y) * page.Width());
}

void SoftwareBackend::EndCopy(const Texture& page) {
    m_pages.at(page.Serial()).isWhole = true;
}

void SoftwareBackend::Submit(const DrawList& list, Color background) {
    std::ranges::fill(m_pixels, ToBytes(glm::vec4(background.r, background.g, background.b, 1.0f) * 255.0f));
    for (const Batch& batch : list.Batches()) {
        const Texture& texture = *batch.texture;
        // A page from a file has no pixels of its own, so its copy is looked up; at() throws if
        // none was begun.
        const Sampler sampler(texture, texture.IsFromFile() ? m_pages.at(texture.Serial()).pixels.data()
                                                            : texture.Pixels().data());
        for (std::size_t index = batch.firstQuad; index < batch.firstQuad + batch.quadCount; ++index) {
            const Vertex* quad = &list.Vertices()[index * 4];
            // The two triangles share the diagonal from corner 0 to corner 2, where no pixel is
            // blended twice.
            DrawTriangle(quad[0], quad[1], quad[2], sampler, batch.clip, m_pixels.data(), m_width);
            DrawTriangle(quad[0], quad[2], quad[3], sampler, batch.clip, m_pixels.data(), m_width);
        }
    }
}

void SoftwareBackend::SavePng(const std::filesystem::path& file) const {
    // The surface borrows m_pixels without copying them, and freeing it leaves them alone. SDL
    // asks for a pointer that is not const, though saving only reads.
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba*>(m_pixels.data()), m_width, m_height, 32, m_width * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

} // namespace Engine
