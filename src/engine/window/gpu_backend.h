#pragma once

#include "engine/render/render_backend.h"
#include "engine/render/sdl_ptr.h"
#include "engine/render/texture.h"

#include <unordered_map>
#include <vector>

namespace Engine {

// Shows frames in a window through the graphics card, one SDL_RenderGeometry call to a batch. Where SDL draws through
// OpenGL, the card's copy of a texture written in memory is read back when the pixels are needed, so the texture gives
// them up once they are uploaded.
class GpuBackend : public RenderBackend, public PixelKeeper {
public:
    // Null where there is no accelerated renderer that can blend premultiplied colours.
    static std::unique_ptr<GpuBackend> Create(SDL_Window& window, Vec2 screenSize);

    GpuBackend(SdlPtr<SDL_Renderer> renderer, Vec2 screenSize);
    GpuBackend(const GpuBackend&) = delete;
    GpuBackend& operator=(const GpuBackend&) = delete;
    // Hands back the pixels that it keeps.
    ~GpuBackend() override;

    Vec2 FrameSize() const override;
    void Submit(const DrawList& list, Color background) override;
    void Release(const Texture& texture) override;
    void Prepare(const Texture& texture) override { Uploaded(texture); }
    // A page's texture is made on the card in one call and filled in the next, as each may take a frame's time.
    void PrepareStep(const Texture& texture) override;
    bool IsPrepared(const Texture& texture) const override;

    bool ReadBack(const Texture& texture, std::span<Rgba> pixels) const override;
    void Forget(const Texture& texture) override { m_uploads.erase(&texture); }

    // After the card has lost them: they are uploaded again as they are drawn.
    void ForgetTextures();
    // It has made the card's texture, whether filled yet or not.
    bool HasUploaded(const Texture& texture) const { return m_uploads.contains(&texture); }

private:
    struct Upload {
        SdlPtr<SDL_Texture> texture;
        std::uint32_t version = 0;
        bool canReadBack = false;
        // The texture has given up its pixels to this card. Kept here, not asked of the texture: the back end may hold
        // the uploads of textures that are gone, and touches only those that it keeps, which tell it when they go.
        bool keepsPixels = false;
        // The texture's pixels have been sent, not only room made for them.
        bool isFilled = false;
    };

    SDL_Rect Viewport() const;
    // The card's texture for it, filled and up to date.
    SDL_Texture* Uploaded(const Texture& texture);
    // The card's texture for it, which may not have the pixels yet.
    Upload& Made(const Texture& texture);
    // Whether SDL draws through OpenGL, whose calls the back end may then make itself.
    bool IsOpenGl() const;
    void AddHalfSizeLevel(SDL_Texture& texture) const;
    // Reads the card's copy into `pixels`, or with none only tells whether it could.
    bool ReadCard(SDL_Texture& texture, Rgba* pixels) const;
    void HandBackKeptPixels();

    SdlPtr<SDL_Renderer> m_renderer;
    Vec2 m_screenSize;
    std::unordered_map<const Texture*, Upload> m_uploads;
    std::vector<int> m_indices;
    bool m_gaveUpPixels = false;
};

} // namespace Engine
