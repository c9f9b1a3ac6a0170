#include "engine/render/texture.h"

#include "engine/core/log.h"
#include "engine/render/page_file.h"
#include "engine/render/sdl_ptr.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

namespace Engine {
namespace {

// Decodes a PNG a row at a time and keeps only the rows and columns of `region`, premultiplied, so that a small
// piece of a large page costs a row of it and not the whole. False where the file is not a plain PNG of that size;
// libpng then has said why on the standard error.
bool ReadPngRegion(const std::filesystem::path& file, int width, int height, const PixelRect& region, Rgba* out) {
    std::FILE* input = std::fopen(file.c_str(), "rb");
    if (!input)
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Set after the jump point and freed after a jump back to it.
    png_bytep volatile row = nullptr;
    volatile bool isRead = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, input);
        png_read_info(png, info);
        if (static_cast<int>(png_get_image_width(png, info)) == width &&
            static_cast<int>(png_get_image_height(png, info)) == height &&
            png_get_interlace_type(png, info) == PNG_INTERLACE_NONE) {
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
            png_read_update_info(png, info);
            row = static_cast<png_bytep>(std::malloc(png_get_rowbytes(png, info)));
            for (int y = 0; row && y < region.y + region.height; ++y) {
                png_read_row(png, row, nullptr);
                if (y < region.y)
                    continue;
                const png_bytep in = row + static_cast<std::ptrdiff_t>(region.x) * 4;
                Rgba* line = out + static_cast<std::ptrdiff_t>(y - region.y) * region.width;
                for (int x = 0; x < region.width; ++x) {
                    const png_bytep pixel = in + static_cast<std::ptrdiff_t>(x) * 4;
                    line[x] = {Premultiplied(pixel[0], pixel[3]), Premultiplied(pixel[1], pixel[3]),
                               Premultiplied(pixel[2], pixel[3]), pixel[3]};
                }
            }
            isRead = row != nullptr;
        }
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    std::free(row);
    std::fclose(input);
    return isRead;
}

// Copies `region`'s pixels, row by row, onto a page `width` pixels wide.
void Paste(const PixelRect& region, const Rgba* pixels, Rgba* page, int width) {
    for (int row = 0; row < region.height; ++row)
        std::copy_n(pixels + static_cast<std::ptrdiff_t>(row) * region.width, region.width,
                    page + static_cast<std::ptrdiff_t>(region.y + row) * width + region.x);
}

// Reads a region of a page file; where it cannot, it names the file once in the log and the region is clear.
void ReadPageOrClear(const std::filesystem::path& file, int width, int height, const PixelRect& region, Rgba* out,
                     int rowLength) {
    if (const std::optional<std::string> failure = ReadPageFile(file, width, height, region, out, rowLength)) {
        Log::Error("Cannot read the picture {}: {}", file.string(), *failure);
        for (int y = 0; y < region.height; ++y)
            std::fill_n(out + static_cast<std::ptrdiff_t>(y) * rowLength, region.width, Rgba{});
    }
}

} // namespace

Texture::Texture(int width, int height) : m_width(width), m_height(height), m_rowVersions(height) {}

Texture::Texture(int width, int height, std::filesystem::path file) : Texture(width, height) {
    m_file = std::move(file);
}

Texture::~Texture() {
    if (m_keeper)
        m_keeper->Forget(*this);
}

std::span<const Rgba> Texture::Pixels() const {
    if (!IsLoaded())
        Load();
    return m_pixels;
}

void Texture::UsePixels(const std::function<void(const Rgba* rows, int rowLength)>& use) const {
    if (IsLoaded() || (!IsFromFile() && !m_keeper)) {
        use(Pixels().data(), m_width);
        return;
    }
    if (m_keeper) {
        const std::vector<Rgba> pixels = Kept();
        use(pixels.data(), m_width);
        return;
    }
    if (IsPageFile(m_file)) {
        ++m_loads;
        std::vector<Rgba> pixels(static_cast<std::size_t>(m_width) * m_height);
        ReadPageOrClear(m_file, m_width, m_height, {0, 0, m_width, m_height}, pixels.data(), m_width);
        use(pixels.data(), m_width);
        return;
    }
    if (const SdlPtr<SDL_Surface> image = ReadFile()) {
        use(static_cast<const Rgba*>(image->pixels), image->pitch / static_cast<int>(sizeof(Rgba)));
        return;
    }
    // ReadFile has named the file; reading it once more would only say so again. Clear, as a page that cannot be read.
    const std::vector<Rgba> clear(static_cast<std::size_t>(m_width) * m_height);
    use(clear.data(), m_width);
}

void Texture::UseRows(const std::function<void(const PixelRect& where, const Rgba* rows, int rowLength)>& use) const {
    if (IsLoaded() || !IsFromFile() || !IsPageFile(m_file)) {
        UsePixels([&](const Rgba* rows, int rowLength) { use({0, 0, m_width, m_height}, rows, rowLength); });
        return;
    }
    ++m_loads;
    const std::optional<std::string> failure =
        ReadPageFileBands(m_file, m_width, m_height, [&](int y, int rows, const Rgba* pixels) {
            use({0, y, m_width, rows}, pixels, m_width);
        });
    if (!failure)
        return;
    Log::Error("Cannot read the picture {}: {}", m_file.string(), *failure);
    // A page that cannot be read is clear, the rows that were handed on before the fault was found among them.
    constexpr int kClearPixels = 1 << 16;
    const int bandRows = std::clamp(kClearPixels / m_width, 1, m_height);
    const std::vector<Rgba> clear(static_cast<std::size_t>(bandRows) * m_width);
    for (int y = 0; y < m_height; y += bandRows)
        use({0, y, m_width, std::min(bandRows, m_height - y)}, clear.data(), m_width);
}

std::vector<Rgba> Texture::ReadRegion(const PixelRect& region) const {
    std::vector<Rgba> pixels(static_cast<std::size_t>(region.width) * region.height);
    if (IsFromFile() && !IsLoaded() && IsPageFile(m_file)) {
        ReadPageOrClear(m_file, m_width, m_height, region, pixels.data(), region.width);
        return pixels;
    }
    if (IsFromFile() && !IsLoaded() && ReadPngRegion(m_file, m_width, m_height, region, pixels.data()))
        return pixels;
    UsePixels([&](const Rgba* rows, int rowLength) {
        for (int y = 0; y < region.height; ++y)
            std::copy_n(rows + static_cast<std::ptrdiff_t>(region.y + y) * rowLength + region.x, region.width,
                        pixels.begin() + static_cast<std::ptrdiff_t>(y) * region.width);
    });
    return pixels;
}

void Texture::Load() const {
    if (m_keeper) {
        m_pixels = Kept();
        std::vector<Written>().swap(m_pending);
        return;
    }
    if (IsFromFile() && IsPageFile(m_file)) {
        // Straight into place, without a copy on the way.
        ++m_loads;
        m_pixels.resize(static_cast<std::size_t>(m_width) * m_height);
        ReadPageOrClear(m_file, m_width, m_height, {0, 0, m_width, m_height}, m_pixels.data(), m_width);
        return;
    }
    const SdlPtr<SDL_Surface> image = IsFromFile() ? ReadFile() : nullptr;
    m_pixels.resize(static_cast<std::size_t>(m_width) * m_height);
    if (image)
        for (int y = 0; y < m_height; ++y)
            std::copy_n(static_cast<const Rgba*>(image->pixels) + y * image->pitch / sizeof(Rgba), m_width,
                        m_pixels.begin() + y * m_width);
}

std::vector<Rgba> Texture::Kept() const {
    std::vector<Rgba> pixels(static_cast<std::size_t>(m_width) * m_height);
    if (!m_keeper->ReadBack(*this, pixels)) {
        Log::Error("Cannot read back a texture of {} x {}", m_width, m_height);
        std::ranges::fill(pixels, Rgba{});
    }
    for (const Written& written : m_pending)
        Paste(written.region, written.pixels.data(), pixels.data(), m_width);
    return pixels;
}

SdlPtr<SDL_Surface> Texture::ReadFile() const {
    ++m_loads;
    // A page is large, so each copy is let go as soon as the next is made.
    SdlPtr<SDL_Surface> image(IMG_Load(m_file.c_str()));
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32)
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!image) {
        Log::Error("Cannot read the picture {}: {}", m_file.string(), SDL_GetError());
        return nullptr;
    }
    if (image->w != m_width || image->h != m_height) {
        Log::Error("The picture {} is not {} x {}, as its index says", m_file.string(), m_width, m_height);
        return nullptr;
    }

    for (int y = 0; y < m_height; ++y) {
        auto* pixel = static_cast<std::uint8_t*>(image->pixels) + y * image->pitch;
        for (int x = 0; x < m_width; ++x, pixel += sizeof(Rgba))
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = Premultiplied(pixel[channel], pixel[3]);
    }
    return image;
}

void Texture::Unload() const {
    if (IsFromFile() && m_version == 0)
        // Assigning {} would keep the capacity.
        std::vector<Rgba>().swap(m_pixels);
}

void Texture::GiveUpPixels(PixelKeeper& keeper) const {
    if (IsFromFile())
        return;
    if (m_keeper && m_keeper != &keeper)
        m_keeper->Forget(*this);
    m_keeper = &keeper;
    std::vector<Rgba>().swap(m_pixels);
    std::vector<Written>().swap(m_pending);
}

void Texture::TakeBack() const {
    if (m_keeper && !IsLoaded())
        Load();
    m_keeper = nullptr;
}

void Texture::Write(const PixelRect& region, std::span<const Rgba> pixels) {
    // Writes that wait for a keeper which does not take them are held up to the size of the texture, then it is
    // whole in memory again.
    const auto pendingPixels = [&] {
        std::size_t count = pixels.size();
        for (const Written& written : m_pending)
            count += written.pixels.size();
        return count;
    };
    if (!IsLoaded() && (!m_keeper || pendingPixels() > static_cast<std::size_t>(m_width) * m_height))
        Load();
    ++m_version;
    if (IsLoaded())
        Paste(region, pixels.data(), m_pixels.data(), m_width);
    else
        m_pending.push_back({region, {pixels.begin(), pixels.end()}});
    for (int row = 0; row < region.height; ++row)
        m_rowVersions[region.y + row] = m_version;
}

PixelRect Texture::ChangedSince(std::uint32_t version) const {
    int top = 0;
    int bottom = m_height;
    while (top < bottom && m_rowVersions[top] <= version)
        ++top;
    while (top < bottom && m_rowVersions[bottom - 1] <= version)
        --bottom;
    return {0, top, m_width, bottom - top};
}

} // namespace Engine
