#include "engine/render/renderer.h"

#include "engine/core/guard.h"
#include "engine/core/run_state.h"
#include "engine/render/camera.h"
#include "engine/render/cover.h"
#include "engine/render/drawable.h"
#include "engine/render/software_backend.h"
#include "engine/scene/node.h"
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

void Renderer::BeginScene(const Node& root, RenderBackend& backend) {
    std::vector<const Texture*> named;
    std::vector<const Texture*> onCovers;
    std::vector<const SpriteRecord*> masks;
    std::vector<std::pair<const Node*, bool>> nodes{{&root, false}};
    while (!nodes.empty()) {
        auto [node, isOnCover] = nodes.back();
        nodes.pop_back();
        for (const auto& component : node->Components())
            isOnCover = isOnCover || typeid(*component) == typeid(Cover);
        for (const auto& component : node->Components()) {
            if (RoleOf(*component) != Role::Drawable)
                continue;
            const auto& drawable = static_cast<const Drawable&>(*component);
            const std::size_t listed = named.size();
            drawable.ListTextures(named);
            if (isOnCover)
                onCovers.insert(onCovers.end(), named.begin() + static_cast<std::ptrdiff_t>(listed), named.end());
            drawable.ListMasks(masks);
        }
        for (int child = 0; child < node->ChildCount(); ++child)
            nodes.emplace_back(&node->Child(child), isOnCover);
    }
    // What goes comes first, so that the pages that come never share the memory with those that go.
    m_plan.LetGoAllBut(named, masks, backend);
    // Before the first frame's pages are read, so that the negatives are cut from their rows.
    for (const SpriteRecord* mask : masks)
        m_plan.WantNegative(*mask);
    BuildList(root, backend);
    m_plan.MakeReady(m_list, backend);
    // What a cover hides is shown first once it opens; a cover that is open now may close at any moment. The masks'
    // negatives, wanted above, come before both in the plan, so they are cut first while a cover holds.
    for (const auto& hidden : m_hidden)
        m_plan.Want(*hidden.second, backend);
    for (const Texture* page : onCovers)
        if (page->IsFromFile())
            m_plan.Want(*page, backend);
    TellCovers(backend);
    Submit(backend);
}

void Renderer::Draw(const Node& root, RenderBackend& backend) {
    BuildList(root, backend);
    for (const auto& hidden : m_hidden)
        m_plan.Want(*hidden.second, backend);
    const auto start = std::chrono::steady_clock::now();
    m_plan.MakeReady(m_list, backend);
    m_plan.Work(backend, kWorkPerFrame - (std::chrono::steady_clock::now() - start));
    TellCovers(backend);
    Submit(backend);
}

void Renderer::BuildList(const Node& root, const RenderBackend& backend) {
    m_list.BeginFrame(Camera::MainView(), backend.FrameSize(), &m_plan);
    m_hidden.clear();
    Collect(root);
    std::vector<const Cover*> covers;
    for (const Item& item : m_items) {
        const Cover* cover = item.state.cover;
        const bool isCoversFirst = cover && cover->IsOpaque() && std::ranges::find(covers, cover) == covers.end();
        if (isCoversFirst)
            covers.push_back(cover);
        const std::size_t below = m_list.QuadCount();
        m_list.BeginDrawable(item.drawable->GetNode().LocalToWorld(), item.state);
        Guard("Draw", item.drawable, [&] { item.drawable->Draw(m_list); });
        // All that comes before the first piece of an opaque cover is hidden by it, where that piece is drawn wholly
        // opaque over the whole frame, and not while it fades. It is drawn all the same and then dropped, as texts
        // make their glyphs as they are drawn.
        if (isCoversFirst && m_list.IsOpaqueOverFrame()) {
            const auto hide = [&](const Texture* page) {
                if (std::ranges::find(m_hidden, std::pair{cover, page}) == m_hidden.end())
                    m_hidden.emplace_back(cover, page);
            };
            // What an earlier cover hid lies under this one too.
            for (std::size_t i = 0, hiddenBefore = m_hidden.size(); i < hiddenBefore; ++i)
                hide(m_hidden[i].second);
            for (const Batch& batch : m_list.Batches())
                if (batch.firstQuad < below && batch.texture->IsFromFile())
                    hide(batch.texture);
            m_list.DropQuadsBefore(below);
        }
    }
    m_list.EndFrame();
}

void Renderer::TellCovers(const RenderBackend& backend) {
    for (const Ref<Cover>& cover : Cover::Shown())
        cover->Tell(static_cast<std::size_t>(std::ranges::count_if(m_hidden, [&](const auto& hidden) {
            return hidden.first == cover.Get() && !backend.IsReady(*hidden.second);
        })));
}

void Renderer::Submit(RenderBackend& backend) {
    const Ref<Camera> camera = Camera::Main();
    backend.Submit(m_list, camera ? camera->Background() : Color::Black());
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

void Renderer::SaveScreenshot(const Node& root, const std::filesystem::path& file) {
    // Not the window's plan: a screenshot tells no cover, so that a run plays the same with or without them.
    struct Pictures {
        SoftwareBackend backend{static_cast<int>(Screen::Width()), static_cast<int>(Screen::Height())};
        Renderer renderer;
    };
    Pictures& pictures = RunState<Pictures>();
    pictures.renderer.BuildList(root, pictures.backend);
    pictures.renderer.m_plan.MakeReady(pictures.renderer.m_list, pictures.backend);
    pictures.renderer.Submit(pictures.backend);
    pictures.backend.SavePng(file);
}

} // namespace Engine
