// A fixture with an assets folder of its own, whose atlas "test" holds "dot", "dot_blue", ... and the larger "block".
#pragma once

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/resources/resources.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

#include <fstream>

// Swaps the resource root for a temporary folder while a test runs. The constructor fills it with
// an atlas index of known sprite sizes, derived fixtures add their own files through Write, and
// Drawn turns what a drawable emits into numbers that a test can compare.
class AnimationTest : public WorldTest {
protected:
    // A drawn quad, in pixels of the world.
    struct Quad {
        Engine::Vec2 center;
        float width;
        std::array<std::uint8_t, 4> color;
    };

    AnimationTest() {
        Engine::Resources::SetRoot(m_folder.Path());
        Engine::Json sprites;
        const auto add = [&](std::string_view id, int side) {
            sprites.Set(id, Engine::Json::Parse(fmt::format(
                                R"({{"page": 0, "rect": [0, 0, 4, 4], "size": [{0}, {0}], "pivot": [{1}, {1}]}})", side,
                                side / 2)));
        };
        add("dot", 10);
        add("block", 50);
        // The sides come out as 22, 24, 26, 28 and 30 in list order, so a drawn width tells which
        // colour was used. Keep them even, as side / 2 is a whole-number division and has to give
        // the exact middle.
        int side = 20;
        for (const char* colour : {"blue", "green", "orange", "red", "violet"})
            add(fmt::format("dot_{}", colour), side += 2);
        Write("art/test.json",
              R"({"pages": [{"file": "art/test.png", "size": [4, 4]}], "sprites": )" + sprites.Dump() + "}");
    }
    // Runs before the member m_folder is destroyed, so the root does not go on naming a folder
    // that is gone.
    ~AnimationTest() override { Engine::Resources::SetRoot(m_shippedRoot); }

    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((m_folder.Path() / path).parent_path());
        std::ofstream(m_folder.Path() / path) << text;
    }

    static std::vector<Quad> Drawn(const Engine::Drawable& drawable) {
        constexpr float kHalfFrame = 1000;
        Engine::DrawList list;
        list.BeginFrame(Engine::Rect::FromCenter({}, Engine::Vec2(2 * kHalfFrame / Engine::kPixelsPerUnit)),
                        Engine::Vec2(2 * kHalfFrame));
        list.BeginDrawable(drawable.GetNode().LocalToWorld(), Engine::DrawState::Of(drawable.GetNode()));
        drawable.Draw(list);

        std::vector<Quad> quads;
        // A quad is four vertices in a row. Corners 0 and 2 lie opposite, so their midpoint is the
        // centre; 0 to 1 is one side, whose length holds under rotation. The frame counts y
        // downwards, so (1050, 1025) becomes (50, -25).
        for (auto corner = list.Vertices().begin(); corner != list.Vertices().end(); corner += 4) {
            const Engine::Vec2 center = (corner[0].position + corner[2].position) / 2.0f;
            quads.push_back({{center.x - kHalfFrame, kHalfFrame - center.y},
                             std::round(Engine::Distance(corner[0].position, corner[1].position)),
                             corner->color});
        }
        return quads;
    }

    Engine::Log::Capture errors;

private:
    // Initialised before the constructor body calls SetRoot, so it holds the root that was set
    // before the test.
    std::filesystem::path m_shippedRoot = Engine::Resources::Root();
    TempFolder m_folder;
};
