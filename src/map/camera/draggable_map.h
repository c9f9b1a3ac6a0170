// Scrolls a map: its node, the camera's, follows the finger, glides on after a swipe and stays between two markers.
#pragma once

#include "core/base_behaviour.h"

#include <cstdint>

class DraggableMap : public BaseBehaviour {
public:
    // Adds one to the camera's node, with markers at those heights. The map will keep pace with the finger.
    static DraggableMap& Build(Camera& camera, float bottomY, float topY);

    // Works the bounds out, and switches dragging off.
    void Initialize();
    // The map's controller calls this once a frame, for as long as it allows input.
    void UpdateTouchInput();
    void CorrectCameraPosition();
    // The height nearest to `y` at which the camera may stand.
    float Bounded(float y) const;
    // To that height, or the nearest bound.
    void MoveCameraTo(float y);
    // Positions are screen pixels.
    void TouchBegan(Vec2 touch);
    void TouchOnMoved(Vec2 touch) { PanCamera(touch); }
    void TouchEnded(Vec2 touch);
    void TouchCanceled(Vec2 /*touch*/) {}
    void PanCamera(Vec2 newPanPosition);
    void UpdateCamMovement();

    bool CanMoveMap() const { return m_canMoveMap; }
    void SetCanMoveMap(bool canMove) { m_canMoveMap = canMove; }
    float MaxCamPosY() const { return m_maxCamPosY; }
    void SetMaxCamPosY(float y) { m_maxCamPosY = y; }
    float MinCamPosY() const { return m_minCamPosY; }
    void SetMinCamPosY(float y) { m_minCamPosY = y; }

    Ref<Camera> mapCamera;
    Ref<Node> topPosYTrans, bottomPosYTrans;
    // World units of camera travel for a screen's height of finger travel.
    float panSpeed = 10;
    // What is left of the glide's speed after each frame.
    float dragging = 0.94f;

private:
    float CameraY() const { return GetNode().Position().y; }

    float m_maxCamPosY = 0;
    float m_minCamPosY = 0;
    bool m_canMoveMap = false;
    // When the press began.
    double timeDelta = 0;
    // World units a frame.
    float velocity = 0;
    bool isSwiping = false;
    float camStartPosY = 0;
    float touchStartPosY = 0;
    Vec2 lastPanPosition{};
    std::uint64_t m_lastInputFrame = 0;
};
