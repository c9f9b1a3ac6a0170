#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/draw_state.h"
#include "engine/render/render_backend.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace Engine {

class Drawable;

// Turns the tree into a frame: finds the visible drawables, sorts them and hands their quads to a back end.
class Renderer {
public:
    // A drawable with what it inherits. Valid until the tree changes.
    struct Item {
        const Drawable* drawable;
        DrawState state;
        Sorting sorting;
        float depth;
    };

    // Draws everything below `root` as the main camera sees it. Of the pages under an opaque cover that the back end
    // has not made ready, it has it take a step towards one, but not in a scene's first frame, nor in a frame that
    // hands back the memory of the pages that the scene let go.
    void Draw(const Node& root, RenderBackend& backend);
    // Once after each change of scene, before its first frame is drawn: lets go of the atlas pages that nothing below
    // `root` names, in memory and in the back end, and has the back end make ready the pages of what that frame shows
    // (not what a cover hides). Under a cover whose pages are there already, the memory let go is handed back to the
    // system in the next frame drawn, which that loop does not keep out.
    // Answers whether it did that now. A loop that calls it itself can keep that time out of the game's next step.
    bool PrepareScene(const Node& root, RenderBackend& backend);

    // The enabled, not wholly transparent drawables below `root`, from back to front.
    const std::vector<Item>& Collect(const Node& root);

    // Draws one frame at the screen's size, without a window, and writes it as PNG. Throws if that fails.
    static void SaveScreenshot(const Node& root, const std::filesystem::path& file);

private:
    void Visit(const Node& node, DrawState state, float depth);
    void BuildList(const Node& root, const RenderBackend& backend);
    void StepTowardsHiddenPage(RenderBackend& backend) const;

    std::vector<Item> m_items;
    DrawList m_list;
    std::optional<std::uint64_t> m_sceneLoads;
    bool m_listIsPrepared = false;
    bool m_givesBackMemory = false;
};

} // namespace Engine
