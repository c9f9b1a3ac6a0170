// A screen or popup, which a ScreenManager shows and hides.
#pragma once

#include "core/base_behaviour.h"
#include "ui/screens/unique_id.h"

namespace Engine {
class Selectable;
}

namespace ScreenMgr {

class ScreenManager;

enum class LayerPriority { Low = -100, Normal = 0, Popup = 100, High = 200, Alert = 300 };

class BaseScreen : public Engine::Component {
public:
    using Selectable = Engine::Selectable;

    // Leaves the screen hidden, whatever it was doing.
    virtual void Initialize(ScreenManager& manager, bool isCopy);
    void OnActivated();
    void OnDeactivated(bool hide, bool destroy);

    virtual int CompareTo(const BaseScreen& other) const;
    // The place to fill the content in. It follows OnAnimationIn.
    virtual void OnShow() {}
    virtual void OnHide() {}
    // An override calls the matching End when its animation is over.
    virtual void OnAnimationIn() { OnAnimationInEnd(); }
    virtual void OnAnimationOut() { OnAnimationOutEnd(); }
    virtual void OnAnimationInEnd();
    virtual void OnAnimationOutEnd();

    bool IsTransitioning() const { return GetNode().IsActiveSelf() && (isTransitioningIn || isTransitioningOut); }
    void InteractionsEnabled(bool enabled);
    // While locked the screen takes no presses, whoever enables its interactions. Activation unlocks it.
    void SetLocked(bool locked);
    bool IsLocked() const { return m_locked; }

    void ConfigureEnd(Action action) { onAnimationOutEnd = std::move(action); }
    void RemoveEvents() { onAnimationOutEnd = nullptr; }

    static void SetSelected(Ref<Selectable> element);
    void SelectOrInvokeButton(Selectable& element) const;
    static Ref<Selectable> FindFirstEnabledSelectable(const Node& node);
    static void Debug(std::string_view text);

    const int ID = UniqueID<BaseScreen>::NextUID();
    bool generateNavigation = true;
    Ref<Selectable> cancelSelection;
    // Whether the screens that this one replaces are hidden, or only stop taking input.
    bool hideCurrent = true;
    bool keepOnTopWhenHiding = true;
    LayerPriority layerPriority = LayerPriority::Normal;
    Ref<Selectable> defaultSelection;
    // Builds another like this one, for ScreenManager::ShowPopup.
    std::function<BaseScreen&(Node& parent)> buildCopy;

    Signal<Ref<BaseScreen>> onShow;
    Signal<Ref<BaseScreen>> onHide;
    // The popup queue's continuation. A popup keeps its opener's callback in a field of its own.
    Action onAnimationOutEnd;

    Ref<Selectable> selectedObject;
    bool isInit = false;
    bool isDuplicate = false;
    bool canBeDestroyed = false;
    bool isTransitioningIn = false;
    bool isTransitioningOut = false;
    bool isVisible = false;
    Ref<ScreenManager> screenManager;
    Ref<CanvasGroup> canvasGroup;

private:
    // These run on the manager, which may outlive the screen.
    static Routine DoEnableInteractions(Ref<BaseScreen> screen, bool enabled);
    static Routine DoSelect(Ref<BaseScreen> screen);

    bool m_locked = false;
};

} // namespace ScreenMgr

using ScreenMgr::BaseScreen;
