// What a component implements to hear from the EventSystem. Pointer events go to the nearest handler on or above the
// node that was hit.
#pragma once

#include "engine/core/math.h"

namespace Engine {

struct PointerEvent {
    // Screen pixels from the bottom left.
    Vec2 position{};
    Vec2 delta{};
};

// A node with one of these and no Image catches the pointer over its own rectangle.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // Ends every press: on release, wherever that is, or when a drag takes over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // Follows OnPointerUp when the release is over this handler too.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

// Like a PointerHandler, it catches the pointer without an Image.
class DragHandler {
public:
    // While this is false, a pointer that wanders remains a press.
    virtual bool CanDrag() const = 0;
    // The pointer went down; it may or may not become a drag.
    virtual void OnGrab() = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag() = 0;
    virtual void OnWheel(float notches) = 0;

protected:
    ~DragHandler() = default;
};

// Hears the cancel key while its node, or one below it, is selected.
class CancelHandler {
public:
    virtual void OnCancel() = 0;

protected:
    ~CancelHandler() = default;
};

} // namespace Engine
