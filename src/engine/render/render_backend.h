#pragma once

#include "engine/core/math.h"
#include "engine/render/texture.h"

#include <cstddef>

namespace Engine {

class DrawList;

// Where a frame's batches go: a graphics card, a picture in memory, or nowhere. A back end that draws from copies of
// its own makes the copy of a page of art in steps that the renderer's plan takes (Residency): room for it, its rows
// from the top, and its end, once it is ready. A texture written in memory it copies itself as it is drawn.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // The pixels that the next frame will have.
    virtual Vec2 FrameSize() const = 0;
    // Every page that the list draws from is ready.
    virtual void Submit(const DrawList& list, Color background) = 0;

    // Whether it has a whole copy of the page, or needs none, or could not make one and will not try again.
    virtual bool IsReady(const Texture& /*page*/) const { return true; }
    virtual void BeginCopy(const Texture& /*page*/) {}
    virtual void CopyRows(const Texture& /*page*/, int /*y*/, int /*rows*/, const Rgba* /*pixels*/) {}
    virtual void EndCopy(const Texture& /*page*/) {}
    // Lets go of its copy of a texture, if it has one: of a page, whole or begun, or of one written in memory.
    virtual void Release(const Texture& /*texture*/) {}
};

// Draws nothing and counts what the last frame would have cost.
class NullBackend : public RenderBackend {
public:
    Vec2 FrameSize() const override;
    void Submit(const DrawList& list, Color background) override;

    std::size_t DrawCalls() const { return m_drawCalls; }
    std::size_t Quads() const { return m_quads; }

private:
    std::size_t m_drawCalls = 0;
    std::size_t m_quads = 0;
};

} // namespace Engine
