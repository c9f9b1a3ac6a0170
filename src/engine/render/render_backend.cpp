/*
 * Sizes frames by the screen and overwrites both counts at each submit, so nothing adds up across
 * frames.
 */
#include "engine/render/render_backend.h"

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace Engine {

Vec2 NullBackend::FrameSize() const {
    return Screen::Size();
}

void NullBackend::Submit(const DrawList& list, Color) {
    m_drawCalls = list.Batches().size();
    // Each quad has four vertices, so 12 count as 3.
    m_quads = list.Vertices().size() / 4;
}

} // namespace Engine
