#pragma once

#include "engine/core/math.h"

#include <cstddef>

namespace Engine {

class DrawList;
class Texture;

// Where a frame's batches go: a graphics card, a picture in memory, or nowhere.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // The pixels that the next frame will have.
    virtual Vec2 FrameSize() const = 0;
    virtual void Submit(const DrawList& list, Color background) = 0;
    // Lets go of the back end's own copy of a texture, if it has one; it is made again when the texture is drawn.
    virtual void Release(const Texture& /*texture*/) {}
    // Makes its own copy of a texture now rather than in the frame that first draws it.
    virtual void Prepare(const Texture& /*texture*/) {}
    // Does the next part of that, so that a frame which does it stays short; what is left is done as it is drawn.
    virtual void PrepareStep(const Texture& texture) { Prepare(texture); }
    // Whether it has made its copy, or needs none, or could not make one and will not try again.
    virtual bool IsPrepared(const Texture& /*texture*/) const { return true; }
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
