#pragma once

#include "engine/render/render_backend.h"
#include "engine/render/sdl_ptr.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

// Shows frames in a window through the graphics card, one SDL_RenderGeometry call to a batch. It knows a texture by
// its serial; a page's copy is made as the plan of pages has it, and a texture written in memory is sent as it is
// drawn, only the rows written since it was last sent.
class GpuBackend : public RenderBackend {
public:
    // What the card behind SDL's renderer can be asked for. Every choice that hangs on the kind of renderer is made
    // here, once.
    struct Abilities {
        // A half-size level of each page, which keeps the edges of art drawn small from crawling.
        bool halfSizeLevel = false;

        // From the name of SDL's renderer and, for OpenGL, of the rasteriser behind it.
        static Abilities Of(std::string_view renderer, std::string_view rasteriser);
        // Those of a renderer that SDL has made.
        static Abilities Of(SDL_Renderer& renderer);
    };

    // Null where there is no accelerated renderer that can blend premultiplied colours.
    static std::unique_ptr<GpuBackend> Create(SDL_Window& window, Vec2 screenSize);

    GpuBackend(SdlPtr<SDL_Renderer> renderer, Vec2 screenSize, Abilities abilities);
    GpuBackend(const GpuBackend&) = delete;
    GpuBackend& operator=(const GpuBackend&) = delete;

    Vec2 FrameSize() const override;
    void Submit(const DrawList& list, Color background) override;

    bool IsReady(const Texture& page) const override;
    void BeginCopy(const Texture& page) override;
    void CopyRows(const Texture& page, int y, int rows, const Rgba* pixels) override;
    void EndCopy(const Texture& page) override;
    void Release(const Texture& texture) override { m_copies.erase(texture.Serial()); }

    // After the card has lost them: pages are made again as the plan asks, and written textures sent as drawn.
    void ForgetTextures() { m_copies.clear(); }
    // It has room on the card for the texture, whether filled yet or not.
    bool HasCopy(const Texture& texture) const { return m_copies.contains(texture.Serial()); }
    const Abilities& GetAbilities() const { return m_abilities; }

private:
    struct Copy {
        SdlPtr<SDL_Texture> texture;
        std::uint32_t version = 0;
        bool isWhole = false;
        bool hasFailed = false;
    };

    SDL_Rect Viewport() const;
    // Room on the card for it; a copy whose texture is null could not be made.
    Copy& Made(const Texture& texture);
    // The card's texture for one written in memory, sent up to date.
    SDL_Texture* Sent(const Texture& texture);
    void Send(const Texture& texture, Copy& copy, const PixelRect& region, const Rgba* pixels, int rowLength);
    void AddHalfSizeLevel(SDL_Texture& texture) const;

    SdlPtr<SDL_Renderer> m_renderer;
    Vec2 m_screenSize;
    Abilities m_abilities;
    std::unordered_map<std::uint64_t, Copy> m_copies;
    std::vector<int> m_indices;
};

} // namespace Engine
