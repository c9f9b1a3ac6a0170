#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/draw_state.h"
#include "engine/render/render_backend.h"
#include "engine/render/residency.h"

#include <filesystem>
#include <vector>

namespace Engine {

class Cover;
class Drawable;

// Turns the tree into a frame: finds the visible drawables, sorts them and hands their quads to a back end, whose
// pages it keeps by a plan (Residency) that the loop drives: BeginScene once a scene is built, Draw every frame after.
// It serves one back end, within that back end's life, as what the plan has begun and made is that back end's.
class Renderer {
public:
    // A drawable with what it inherits. Valid until the tree changes.
    struct Item {
        const Drawable* drawable;
        DrawState state;
        Sorting sorting;
        float depth;
    };

    // The work on pages wanted later that a frame takes on: a frame under a cover, about 4 ms of its own on a
    // software rasteriser, then stays well within a frame at 60 a second.
    static constexpr std::chrono::milliseconds kWorkPerFrame{6};

    // Once a scene is built, before its first frame: lets go of the pages of atlases and the masks' negatives that
    // nothing below `root` names, shown or hidden; draws the first frame, with its pages made ready first; and wants,
    // to be made ready a step at a time, the pages that an opaque cover hides, those of every cover, which may close
    // at any time, and the masks' negatives.
    void BeginScene(const Node& root, RenderBackend& backend);
    // Draws everything below `root` as the main camera sees it, but for what an opaque cover hides, whose pages are
    // wanted; makes ready the pages that the frame draws, then works at what is wanted for up to kWorkPerFrame, and
    // tells each cover that is shown how many of the pages that it hides are not ready yet.
    void Draw(const Node& root, RenderBackend& backend);
    const Residency& Plan() const { return m_plan; }

    // The enabled, not wholly transparent drawables below `root`, from back to front.
    const std::vector<Item>& Collect(const Node& root);

    // Draws one frame at the screen's size, without a window, and writes it as PNG. Throws if that fails. The pages
    // and the negatives that it reads stay for the screenshots after it, until the run ends.
    static void SaveScreenshot(const Node& root, const std::filesystem::path& file);

private:
    void Visit(const Node& node, DrawState state, float depth);
    // The frame's list, and the pages of what each opaque cover hides in it.
    void BuildList(const Node& root, const RenderBackend& backend);
    // Each shown cover, how many of the pages that it hides are not ready yet.
    void TellCovers(const RenderBackend& backend);
    void Submit(RenderBackend& backend);

    std::vector<Item> m_items;
    DrawList m_list;
    // The pages of art that each opaque cover hides in this frame.
    std::vector<std::pair<const Cover*, const Texture*>> m_hidden;
    Residency m_plan;
};

} // namespace Engine
