#include "engine/render/renderer.h"

#include "engine/core/guard.h"
#include "engine/core/memory.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/software_backend.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <utility>

namespace Engine {
namespace {

enum class Role { None, Modifier, Drawable };

// Remembered by class, because two casts for every component would be most of the cost of a frame's walk.
Role RoleOf(const Component& component) {
    static std::unordered_map<const std::type_info*, Role> roles;
    const auto [found, isNew] = roles.try_emplace(&typeid(component), Role::None);
    if (isNew && dynamic_cast<const DrawModifier*>(&component))
        found->second = Role::Modifier;
    else if (isNew && dynamic_cast<const Drawable*>(&component))
        found->second = Role::Drawable;
    return found->second;
}

} // namespace

void Renderer::Draw(const Node& root, RenderBackend& backend) {
    // A scene's first frame has been laid out already to find what it shows, and has done enough besides.
    const bool isFirstFrame = PrepareScene(root, backend) || m_listIsPrepared;
    m_listIsPrepared = false;
    if (!isFirstFrame) {
        BuildList(root, backend);
        if (std::exchange(m_givesBackMemory, false))
            ReturnFreedMemory();
        else
            StepTowardsHiddenPage(backend);
    }
    const Ref<Camera> camera = Camera::Main();
    backend.Submit(m_list, camera ? camera->Background() : Color::Black());
}

void Renderer::BuildList(const Node& root, const RenderBackend& backend) {
    m_list.BeginFrame(Camera::MainView(), backend.FrameSize());
    for (const Item& item : Collect(root)) {
        m_list.BeginDrawable(item.drawable->GetNode().LocalToWorld(), item.state);
        Guard("Draw", item.drawable, [&] { item.drawable->Draw(m_list); });
    }
    m_list.EndFrame();
}

// What a cover hides now is shown when it opens, so the back end makes its pages ready meanwhile, a step a frame, and
// the frame that opens it need not wait for them all.
void Renderer::StepTowardsHiddenPage(RenderBackend& backend) const {
    const auto waiting = std::ranges::find_if(m_list.Hidden(), [&](const Texture* texture) {
        return texture->IsFromFile() && !backend.IsPrepared(*texture);
    });
    if (waiting != m_list.Hidden().end())
        backend.PrepareStep(**waiting);
}

const std::vector<Renderer::Item>& Renderer::Collect(const Node& root) {
    m_items.clear();
    const Ref<Node> parent = root.Parent();
    Visit(root, parent ? DrawState::Of(*parent) : DrawState{}, 0);
    std::stable_sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
        return a.sorting != b.sorting ? a.sorting < b.sorting : a.depth > b.depth;
    });
    return m_items;
}

void Renderer::Visit(const Node& node, DrawState state, float depth) {
    if (!node.IsActive())
        return;
    if (!state.sorting)
        depth += node.Depth();

    for (const auto& component : node.Components())
        if (component->IsEnabled() && RoleOf(*component) == Role::Modifier)
            static_cast<const DrawModifier&>(*component).Modify(state);
    if (state.alpha <= 0)
        return;

    for (const auto& component : node.Components()) {
        if (!component->IsEnabled() || RoleOf(*component) != Role::Drawable)
            continue;
        const auto& drawable = static_cast<const Drawable&>(*component);
        if (drawable.Alpha() > 0)
            m_items.push_back({&drawable, state, drawable.SortingIn(state), depth});
    }
    for (int child = 0; child < node.ChildCount(); ++child)
        Visit(node.Child(child), state, depth);
}

bool Renderer::PrepareScene(const Node& root, RenderBackend& backend) {
    if (const std::uint64_t loads = Scenes::LoadCount(); loads == m_sceneLoads)
        return false;
    m_sceneLoads = Scenes::LoadCount();
    std::vector<const Texture*> used;
    std::vector<const Drawable*> drawables;
    std::vector<const Node*> nodes{&root};
    while (!nodes.empty()) {
        const Node& node = *nodes.back();
        nodes.pop_back();
        for (const auto& component : node.Components())
            if (RoleOf(*component) == Role::Drawable) {
                static_cast<const Drawable&>(*component).ListTextures(used);
                drawables.push_back(static_cast<const Drawable*>(component.get()));
            }
        for (int child = 0; child < node.ChildCount(); ++child)
            nodes.push_back(&node.Child(child));
    }
    std::ranges::sort(used);
    // What goes comes first, so that the pages that come never share the memory with those that go.
    Atlas::ForEachPage([&](const Texture& page) {
        if (!std::ranges::binary_search(used, &page)) {
            page.Unload();
            backend.Release(page);
        }
    });
    // Only what the first frame shows: a hidden popup's page is read when it opens, as before, and what lies under a
    // cover is made ready in the frames that the cover stays.
    BuildList(root, backend);
    m_listIsPrepared = true;
    const bool uploadsNow = std::ranges::any_of(m_list.Batches(), [&](const Batch& batch) {
        return batch.texture->IsFromFile() && !backend.IsPrepared(*batch.texture);
    });
    // Handing the memory back to the system can take a few milliseconds. Under a cover whose pages are there already,
    // that is left to the next frame, and what the cover hides to the frames after it.
    m_givesBackMemory = !uploadsNow && !m_list.Hidden().empty();
    if (!m_givesBackMemory)
        ReturnFreedMemory();
    for (const Batch& batch : m_list.Batches())
        if (batch.texture->IsFromFile())
            backend.Prepare(*batch.texture);
    for (const Drawable* drawable : drawables)
        drawable->Prepare();
    return true;
}

void Renderer::SaveScreenshot(const Node& root, const std::filesystem::path& file) {
    SoftwareBackend picture(static_cast<int>(Screen::Width()), static_cast<int>(Screen::Height()));
    // A picture is no scene change: the pages that the live renderer holds stay as they are.
    Renderer renderer;
    renderer.m_sceneLoads = Scenes::LoadCount();
    renderer.Draw(root, picture);
    picture.SavePng(file);
}

} // namespace Engine
