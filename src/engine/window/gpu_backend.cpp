#include "engine/window/gpu_backend.h"

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/window/letterbox.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
// Leans towards the full-size picture, which is the sharper.
constexpr float kLevelBias = -0.6f;
constexpr int kBytes = sizeof(Rgba);

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Mesa's rasterisers, and the name that others give themselves.
bool IsSoftwareRasteriser(std::string_view name) {
    return std::ranges::any_of(std::array<std::string_view, 3>{"llvmpipe", "softpipe", "Software"},
                               [name](std::string_view word) { return name.find(word) != name.npos; });
}

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

} // namespace

GpuBackend::Abilities GpuBackend::Abilities::Of(std::string_view renderer, std::string_view rasteriser) {
    // In a small window a ball is a third of its art's size, and bilinear filtering alone makes its edge crawl. SDL
    // has no mipmaps, so where it runs on OpenGL we add one level; more would bleed between an atlas's sprites. Not
    // where OpenGL is drawn by the processor, as on a virtual display: there the level lies in the game's own memory,
    // and with the copy that the rasteriser makes to build it a page costs half as much again.
    return {.halfSizeLevel = renderer == "opengl" && !rasteriser.empty() && !IsSoftwareRasteriser(rasteriser)};
}

GpuBackend::Abilities GpuBackend::Abilities::Of(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer, &info) != 0 || std::string_view(info.name) != "opengl")
        return Of(info.name ? info.name : "", "");
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* rasteriser = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    const bool canMakeLevels = SDL_GL_GetProcAddress("glGenerateMipmap") && SDL_GL_GetProcAddress("glTexParameterf") &&
                               SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object");
    return Of(info.name, rasteriser && canMakeLevels ? rasteriser : "");
}

std::unique_ptr<GpuBackend> GpuBackend::Create(SDL_Window& window, Vec2 screenSize) {
    SdlPtr<SDL_Renderer> renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0)
        return nullptr;
    const Abilities abilities = Abilities::Of(*renderer);
    return std::make_unique<GpuBackend>(std::move(renderer), screenSize, abilities);
}

GpuBackend::GpuBackend(SdlPtr<SDL_Renderer> renderer, Vec2 screenSize, Abilities abilities)
    : m_renderer(std::move(renderer)), m_screenSize(screenSize), m_abilities(abilities) {}

Vec2 GpuBackend::FrameSize() const {
    const SDL_Rect viewport = Viewport();
    return Vec2(viewport.w, viewport.h);
}

SDL_Rect GpuBackend::Viewport() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_renderer.get(), &width, &height);
    return ToSdl(Letterbox(m_screenSize, width, height));
}

void GpuBackend::Submit(const DrawList& list, Color background) {
    SDL_Renderer* renderer = m_renderer.get();
    const SDL_Rect viewport = Viewport();
    SDL_RenderSetViewport(renderer, &viewport);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); };
    SDL_SetRenderDrawColor(renderer, byte(background.r), byte(background.g), byte(background.b), SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, nullptr);

    for (const Batch& batch : list.Batches()) {
        const int quads = static_cast<int>(batch.quadCount);
        for (int quad = static_cast<int>(m_indices.size() / kQuadIndices.size()); quad < quads; ++quad)
            for (const int corner : kQuadIndices)
                m_indices.push_back(quad * 4 + corner);

        const auto copy = m_copies.find(batch.texture->Serial());
        SDL_Texture* texture = !batch.texture->IsFromFile() ? Sent(*batch.texture)
                               : copy != m_copies.end()     ? copy->second.texture.get()
                                                            : nullptr;
        if (!texture)
            continue;
        const SDL_Rect clip = ToSdl(batch.clip);
        SDL_RenderSetClipRect(renderer, &clip);
        static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
        SDL_RenderGeometry(renderer, texture,
                           reinterpret_cast<const SDL_Vertex*>(&list.Vertices()[batch.firstQuad * 4]), quads * 4,
                           m_indices.data(), quads * static_cast<int>(kQuadIndices.size()));
    }
    SDL_RenderPresent(renderer);
}

bool GpuBackend::IsReady(const Texture& page) const {
    // One that the card could not make is not tried again.
    const auto found = m_copies.find(page.Serial());
    return found != m_copies.end() && (found->second.isWhole || !found->second.texture);
}

void GpuBackend::BeginCopy(const Texture& page) {
    m_copies.erase(page.Serial());
    Made(page);
}

// A copy that the card has lost since it was begun is not made whole; the plan makes it again when it is drawn.
void GpuBackend::CopyRows(const Texture& page, int y, int rows, const Rgba* pixels) {
    if (const auto found = m_copies.find(page.Serial()); found != m_copies.end() && found->second.texture)
        Send(page, found->second, {0, y, page.Width(), rows}, pixels, page.Width());
}

void GpuBackend::EndCopy(const Texture& page) {
    const auto found = m_copies.find(page.Serial());
    if (found == m_copies.end())
        return;
    found->second.isWhole = true;
    if (found->second.texture && m_abilities.halfSizeLevel)
        AddHalfSizeLevel(*found->second.texture);
}

GpuBackend::Copy& GpuBackend::Made(const Texture& texture) {
    const auto [found, isNew] = m_copies.try_emplace(texture.Serial());
    Copy& copy = found->second;
    if (!isNew)
        return copy;
    copy.texture.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         texture.Width(), texture.Height()));
    if (!copy.texture) {
        Log::Error("Cannot make a texture of {} x {}: {}", texture.Width(), texture.Height(), SDL_GetError());
        return copy;
    }
    SDL_SetTextureBlendMode(copy.texture.get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
    return copy;
}

SDL_Texture* GpuBackend::Sent(const Texture& texture) {
    Copy& copy = Made(texture);
    const bool isNew = !std::exchange(copy.isWhole, true);
    if (copy.texture && (isNew || copy.version != texture.Version())) {
        // A glyph page is written a few glyphs at a time, all over it: the rows that they span would be most of it.
        const std::vector<PixelRect> regions = isNew ? std::vector{PixelRect{0, 0, texture.Width(), texture.Height()}}
                                                     : texture.WrittenSince(copy.version);
        for (const PixelRect& region : regions)
            Send(texture, copy, region,
                 &texture.Pixels()[static_cast<std::size_t>(region.y) * texture.Width() + region.x], texture.Width());
        copy.version = texture.Version();
    }
    return copy.texture.get();
}

void GpuBackend::Send(const Texture& texture, Copy& copy, const PixelRect& region, const Rgba* pixels, int rowLength) {
    const SDL_Rect rect = ToSdl(region);
    // Said once for each texture.
    if (SDL_UpdateTexture(copy.texture.get(), &rect, pixels, rowLength * kBytes) != 0 &&
        !std::exchange(copy.hasFailed, true))
        Log::Error("Cannot send a texture of {} x {} to the card: {}", texture.Width(), texture.Height(),
                   SDL_GetError());
}

void GpuBackend::AddHalfSizeLevel(SDL_Texture& texture) const {
    const auto setParameter = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
    const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    Vec2 uvRange{};
    if (!setParameter || !generate || SDL_GL_BindTexture(&texture, &uvRange.x, &uvRange.y) != 0)
        return;
    // Any other range means a padded or rectangle texture.
    if (uvRange == Vec2(1)) {
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kLevelBias);
        setParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        generate(GL_TEXTURE_2D);
    }
    SDL_GL_UnbindTexture(&texture);
}

} // namespace Engine
