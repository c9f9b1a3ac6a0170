#include "engine/window/gpu_backend.h"

#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/window/letterbox.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace Engine {
namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
// Leans towards the full-size picture, which is the sharper.
constexpr float kLevelBias = -0.6f;
// A driver keeps a short list of errors; more than this before a read back are not looked at.
constexpr int kMostEarlierErrors = 8;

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

std::unique_ptr<GpuBackend> GpuBackend::Create(SDL_Window& window, Vec2 screenSize) {
    SdlPtr<SDL_Renderer> renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0)
        return nullptr;
    return std::make_unique<GpuBackend>(std::move(renderer), screenSize);
}

GpuBackend::GpuBackend(SdlPtr<SDL_Renderer> renderer, Vec2 screenSize)
    : m_renderer(std::move(renderer)), m_screenSize(screenSize) {}

GpuBackend::~GpuBackend() {
    HandBackKeptPixels();
}

void GpuBackend::ForgetTextures() {
    HandBackKeptPixels();
    m_uploads.clear();
}

// Before the card's copies go, the textures that gave up their pixels to them read back what the card still has.
void GpuBackend::HandBackKeptPixels() {
    for (const auto& [texture, upload] : m_uploads)
        if (upload.keepsPixels)
            texture->TakeBack();
}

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

        SDL_Texture* texture = Uploaded(*batch.texture);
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
    if (std::exchange(m_gaveUpPixels, false))
        ReturnFreedMemory();
}

void GpuBackend::PrepareStep(const Texture& texture) {
    if (texture.IsFromFile() && !m_uploads.contains(&texture))
        Made(texture);
    else
        Uploaded(texture);
}

bool GpuBackend::IsPrepared(const Texture& texture) const {
    // One that the card could not make is not tried again.
    const auto found = m_uploads.find(&texture);
    return found != m_uploads.end() && (found->second.isFilled || !found->second.texture);
}

GpuBackend::Upload& GpuBackend::Made(const Texture& texture) {
    const auto [found, isNew] = m_uploads.try_emplace(&texture);
    Upload& upload = found->second;
    if (!isNew)
        return upload;
    upload.texture.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           texture.Width(), texture.Height()));
    if (!upload.texture) {
        Log::Error("Cannot make a texture of {} x {}: {}", texture.Width(), texture.Height(), SDL_GetError());
        return upload;
    }
    SDL_SetTextureBlendMode(upload.texture.get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
    upload.canReadBack = !texture.IsFromFile() && ReadCard(*upload.texture, nullptr);
    return upload;
}

SDL_Texture* GpuBackend::Uploaded(const Texture& texture) {
    Upload& upload = Made(texture);
    if (!upload.texture)
        return nullptr;
    // Only a card that took every write has the pixels: where one failed, a texture in memory keeps its own and a page
    // is not let go, and it is said once. A page sent from its file stays as the card has it until it is released.
    bool isSent = true;
    const auto send = [&](const SDL_Rect& region, const void* pixels, int pitch) {
        if (SDL_UpdateTexture(upload.texture.get(), &region, pixels, pitch) != 0 && std::exchange(isSent, false))
            Log::Error("Cannot send a texture of {} x {} to the card: {}", texture.Width(), texture.Height(),
                       SDL_GetError());
    };
    if (const bool isEmpty = !std::exchange(upload.isFilled, true); isEmpty || upload.version != texture.Version()) {
        constexpr int kBytes = sizeof(Rgba);
        if (isEmpty) {
            // A band at a time, so that a page's file is read without a copy of the whole page on the way.
            texture.UseRows([&](const PixelRect& where, const Rgba* rows, int rowLength) {
                Atlas::PixelsInHand(texture, where, rows, rowLength);
                send(ToSdl(where), rows, rowLength * kBytes);
            });
        } else if (texture.Keeper() == this && !texture.IsLoaded()) {
            // The card has the rest, so what was written since is sent alone.
            for (const Texture::Written& written : texture.Pending())
                send(ToSdl(written.region), written.pixels.data(), written.region.width * kBytes);
        } else {
            const SDL_Rect rows = ToSdl(texture.ChangedSince(upload.version));
            send(rows, &texture.Pixels()[rows.y * texture.Width()], texture.Width() * kBytes);
        }
        upload.version = texture.Version();
        if (texture.IsFromFile() && isSent) {
            AddHalfSizeLevel(*upload.texture);
            // The card's copy is the one that is drawn; the file still has the pixels for anyone else.
            texture.Unload();
            m_gaveUpPixels = true;
        }
    }
    // The card has every write; a picture read again, for a screenshot say, is given up again as it is drawn.
    if (upload.canReadBack && isSent && (texture.IsLoaded() || !texture.Pending().empty())) {
        m_gaveUpPixels = m_gaveUpPixels || texture.IsLoaded();
        texture.GiveUpPixels(*this);
        upload.keepsPixels = true;
    }
    return upload.texture.get();
}

void GpuBackend::Release(const Texture& texture) {
    if (const auto found = m_uploads.find(&texture); found != m_uploads.end() && found->second.keepsPixels)
        texture.TakeBack();
    m_uploads.erase(&texture);
}

bool GpuBackend::ReadBack(const Texture& texture, std::span<Rgba> pixels) const {
    const auto found = m_uploads.find(&texture);
    return found != m_uploads.end() && found->second.canReadBack &&
           pixels.size() == static_cast<std::size_t>(texture.Width()) * texture.Height() &&
           ReadCard(*found->second.texture, pixels.data());
}

bool GpuBackend::IsOpenGl() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(m_renderer.get(), &info) == 0 && std::string_view(info.name) == "opengl";
}

bool GpuBackend::ReadCard(SDL_Texture& texture, Rgba* pixels) const {
    if (!IsOpenGl())
        return false;
    const auto getImage = reinterpret_cast<decltype(&glGetTexImage)>(SDL_GL_GetProcAddress("glGetTexImage"));
    const auto setStore = reinterpret_cast<decltype(&glPixelStorei)>(SDL_GL_GetProcAddress("glPixelStorei"));
    const auto getError = reinterpret_cast<decltype(&glGetError)>(SDL_GL_GetProcAddress("glGetError"));
    Vec2 uvRange{};
    if (!getImage || !setStore || !getError || SDL_GL_BindTexture(&texture, &uvRange.x, &uvRange.y) != 0)
        return false;
    // Any other range means a padded or rectangle texture.
    bool isRead = uvRange == Vec2(1);
    if (isRead && pixels) {
        // A card that has lost the texture reads back nothing and says no more; it then has no level of its size.
        const auto getLevel =
            reinterpret_cast<decltype(&glGetTexLevelParameteriv)>(SDL_GL_GetProcAddress("glGetTexLevelParameteriv"));
        int width = 0;
        int height = 0;
        SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
        GLint cardWidth = 0;
        GLint cardHeight = 0;
        if (getLevel) {
            getLevel(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &cardWidth);
            getLevel(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &cardHeight);
        }
        isRead = cardWidth == width && cardHeight == height;
    }
    if (isRead && pixels) {
        // Errors that came before are not this read's.
        for (int earlier = 0; earlier < kMostEarlierErrors && getError() != GL_NO_ERROR; ++earlier) {
        }
        // Whatever read the window last may have left its own row length.
        for (const GLenum name : {GL_PACK_ROW_LENGTH, GL_PACK_SKIP_ROWS, GL_PACK_SKIP_PIXELS})
            setStore(name, 0);
        setStore(GL_PACK_ALIGNMENT, 4);
        getImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        isRead = getError() == GL_NO_ERROR;
    }
    SDL_GL_UnbindTexture(&texture);
    return isRead;
}

// In a small window a ball is a third of its art's size, and bilinear filtering alone makes its edge crawl. SDL has no
// mipmaps, so where it runs on OpenGL we add one level; more would bleed between an atlas's sprites. Not where OpenGL
// is drawn by the processor, as on a virtual display: there the level lies in the game's own memory, and with the
// copy that the rasteriser makes to build it a page costs half as much again.
void GpuBackend::AddHalfSizeLevel(SDL_Texture& texture) const {
    if (!IsOpenGl())
        return;
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* rasteriser = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    if (!rasteriser || IsSoftwareRasteriser(rasteriser))
        return;
    const auto setParameter = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
    const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    Vec2 uvRange{};
    if (!setParameter || !generate || !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") ||
        SDL_GL_BindTexture(&texture, &uvRange.x, &uvRange.y) != 0)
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
