// A World with one canvas, and a finger to use on it.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/world_test.h"

// Points are canvas units from the middle of the screen.
class UiTest : public WorldTest {
protected:
    using Node = Engine::Node;
    using Vec2 = Engine::Vec2;

    static Vec2 OnScreen(Vec2 point) { return point + Engine::Screen::Size() / 2.0f; }

    // Its clicks are noted by name.
    Engine::Button& AddButton(Node& parent, const std::string& name, Vec2 at = {}, Vec2 size = {100, 100}) {
        Node& node = parent.AddChild(name).SetAnchoredPosition(at).SetSize(size);
        node.Add<Engine::Image>();
        auto& button = node.Add<Engine::Button>();
        button.onClick.Connect(&button, [this, name] { clicks.push_back(name); });
        return button;
    }

    void Press(Vec2 point) {
        Engine::Input::FeedPress(OnScreen(point));
        Step(2);
    }
    void Move(Vec2 point) {
        Engine::Input::FeedMove(OnScreen(point));
        Step();
    }
    void Release(Vec2 point) {
        Engine::Input::FeedRelease(OnScreen(point));
        Step();
    }
    // Down and up between two frames. Answers the button that it clicked, if any.
    std::string Tap(Vec2 point) {
        clicks.clear();
        Engine::Input::FeedPress(OnScreen(point));
        Engine::Input::FeedRelease(OnScreen(point));
        Step(4);
        EXPECT_LE(clicks.size(), 1u);
        return clicks.empty() ? "" : clicks.front();
    }
    void PressKey(Engine::Key key) {
        Engine::Input::FeedKey(key);
        Step();
    }

    Node& canvas = Node::Create("Canvas").Add<Engine::Canvas>().GetNode();
    std::vector<std::string> clicks;
};
