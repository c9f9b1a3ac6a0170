// Turns taps on a map into selections of its level nodes and gift boxes, which are colliders and not buttons.
#pragma once

#include "core/base_behaviour.h"
#include "engine/ui/event_handlers.h"

class BaseLevelNode;

class ButtonClickChecker : public BaseBehaviour, public Engine::PointerHandler {
public:
    // The first is also the tag of a level node.
    static constexpr char LevelSeclectBtnLayer[] = "LevelSelectBtn";
    static constexpr char GiftBoxBtnLayer[] = "GiftBoxBtn";

    // On a canvas of its own, which lies behind every other.
    static ButtonClickChecker& Build(Camera& camera);

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

    // The selectable node under a screen point.
    Ref<BaseLevelNode> NodeAt(Vec2 screenPoint) const;

    Ref<Camera> camera;

private:
    // 0 when the press missed.
    int selectedID = 0;
    float m_cameraYAtPress = 0;
};
