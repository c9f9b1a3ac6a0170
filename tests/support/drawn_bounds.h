// Where a node's drawables land on the screen, for tests of what covers what.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

#include <optional>
#include <vector>

// What each quad drawn under `root` covers as the camera sees it now, in world units, in the order of drawing.
inline std::vector<Engine::Rect> DrawnQuads(const Engine::Node& root) {
    constexpr std::size_t kCorners = 4;
    const Engine::Rect view = Engine::Camera::MainView();
    Engine::Renderer renderer;
    Engine::DrawList list;
    list.BeginFrame(view, Engine::Screen::Size());
    for (const Engine::Renderer::Item& item : renderer.Collect(root)) {
        list.BeginDrawable(item.drawable->GetNode().LocalToWorld(), item.state);
        item.drawable->Draw(list);
    }
    std::vector<Engine::Rect> quads;
    const std::vector<Engine::Vertex>& vertices = list.Vertices();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Engine::Vec2 pixels = vertices[i].position / Engine::Screen::Size();
        const Engine::Vec2 point{view.min.x + pixels.x * view.Width(), view.max.y - pixels.y * view.Height()};
        if (i % kCorners == 0)
            quads.push_back({point, point});
        else
            quads.back() = quads.back().Union({point, point});
    }
    return quads;
}

// What the drawables under `root` cover as the camera sees them now, in world units; none when nothing is drawn.
inline std::optional<Engine::Rect> DrawnBounds(const Engine::Node& root) {
    std::optional<Engine::Rect> box;
    for (const Engine::Rect& quad : DrawnQuads(root))
        box = box.value_or(quad).Union(quad);
    return box;
}
