// A fixture that draws its World into a small picture, one pixel to a world unit, with the origin at the bottom left.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/software_backend.h"
#include "support/world_test.h"

#include <functional>

class PictureTest : public WorldTest {
protected:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 320;
    static constexpr Engine::Rgba kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255},
        kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

    struct Modifier : Engine::DrawModifier {
        explicit Modifier(std::function<void(Engine::DrawState&)> change) : change(std::move(change)) {}
        void Modify(Engine::DrawState& state) const override { change(state); }
        std::function<void(Engine::DrawState&)> change;
    };

    // Art pixels below it are the picture's pixels.
    static Engine::Node& Canvas(Engine::Sorting sorting = {}) {
        Engine::Node& node = Engine::Node::Create("canvas");
        node.Add<Modifier>([sorting](Engine::DrawState& state) {
            state.sorting = sorting;
            state.unitsPerPixel = 1;
        });
        return node;
    }

    void Draw() { renderer.Draw(Engine::Node::Root(), picture); }
    Engine::Rgba At(int x, int y) const { return picture.PixelAt(x, kHeight - 1 - y); }

    // The box around all pixels of a colour.
    Engine::Rect Extent(Engine::Rgba color) const {
        std::optional<Engine::Rect> extent;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (const Engine::Rect pixel{{x, y}, {x + 1, y + 1}}; At(x, y) == color)
                    extent = extent.value_or(pixel).Union(pixel);
        return extent.value_or(Engine::Rect{});
    }

    Engine::Camera& camera =
        Engine::Node::Create("camera").At(kWidth / 2, kHeight / 2).Add<Engine::Camera>(kHeight / 2.0f);
    Engine::Renderer renderer;
    Engine::SoftwareBackend picture{kWidth, kHeight};
};

namespace Engine {
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.min) << " to " << testing::PrintToString(rect.max);
}
} // namespace Engine
