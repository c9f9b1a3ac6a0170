// Shows a scene's screens from a stack, and its popups one after the other from a queue. Requests take effect at the
// next tick, ten times a second.
#pragma once

#include "ui/screens/base_screen.h"

#include <map>
#include <string>
#include <vector>

namespace ScreenMgr {

// Whatever takes a name throws std::out_of_range for one that is not registered.
class ScreenManager : public Engine::Component {
public:
    using LayerPriority = ScreenMgr::LayerPriority;
    using Screens = std::vector<Ref<BaseScreen>>;

    enum class PopupAction {
        // Interrupts the popup being shown, which comes back afterwards.
        FORCE,
        // Opens over the popup being shown, which stays in view.
        FORCE_WITHOUT_CLOSE_PREV_POPUP,
        NORMAL,
        RIGHT_NEXT,
    };

    void Awake() override { Initialize(); }
    void Initialize();
    void Clean();
    // For the end of the scene: drops what waits and shows nothing more, but still takes requests.
    void Retire();

    void AddPopup(const std::string& name, PopupAction action = PopupAction::NORMAL, bool keepDuplicate = false);
    // The popup being shown comes first.
    const Screens& ScreenQueue() const { return m_screenQueue; }
    int ScreenQueueCount() const { return static_cast<int>(m_screenQueue.size()); }
    // Whether the screen waits in the queue or on the stack, as one that was interrupted does.
    bool WillShow(const BaseScreen& screen) const;

    // Unless it is forced, a request is dropped while an earlier one waits for the tick.
    BaseScreen& ShowScreen(Ref<BaseScreen> screen, bool force);
    BaseScreen& ShowScreen(const std::string& name, bool force);
    BaseScreen& Show(Ref<BaseScreen> screen) { return ShowScreen(screen, false); }
    BaseScreen& Show(const std::string& name) { return ShowScreen(name, false); }
    // Shows a copy, which is destroyed when it closes. Empty if that is not a T.
    template <class T>
    Ref<T> ShowPopup(const std::string& name) {
        return ShowCopy(name).As<T>();
    }
    void ShowDefault(bool force);

    // Closes the current screen, which takes no more presses from here on. Ignored while that screen slides.
    void Hide();
    void HideAll();
    void HideAllAndShow(Ref<BaseScreen> screen);
    void HideAllAndShow(const std::string& name);

    // Throws std::bad_cast if the screen is not a T.
    template <class T = BaseScreen>
    T& GetScreenByName(const std::string& name) const {
        return dynamic_cast<T&>(Get(name));
    }
    bool IsScreenAvailable(const std::string& name) const;
    void AddScreen(BaseScreen& screen);
    void RemoveScreen(const std::string& name) { screensList.erase(name); }

    Ref<BaseScreen> Current() const { return m_current; }
    // The stack, top last.
    const Screens& Breadcrumbs() const { return screenQueue; }
    void PrintCurrentScreens() const;
    static void Debug(std::string_view text);

    Ref<BaseScreen> defaultScreen;
    bool alwaysOnSelection = false;
    bool instantCancelButton = false;
    Signal<Ref<BaseScreen>> onScreenShow;
    Signal<Ref<BaseScreen>> onScreenHide;

private:
    BaseScreen& Get(const std::string& name) const;
    BaseScreen& Registered(const std::string& name, std::string_view operation) const;
    Ref<BaseScreen> ShowCopy(const std::string& name);
    Ref<BaseScreen> Top() const { return screenQueue.empty() ? nullptr : screenQueue.back(); }
    void MarkCurrentToKill();
    void DropRequests();

    Routine DoTick();
    void KillCurrent();
    Ref<BaseScreen> NextToShow() const;
    // Leaves the stack dirty while an animation is in the way.
    void SwitchToTop();
    void KeepSelectionAlive();

    bool IsHeadLeaving() const;
    bool CanOpenOverHead() const;
    // Has the head close, and queues it to come back.
    void InterruptHead(const BaseScreen& popup);
    void OpenOverHead(BaseScreen& popup);
    void AdvanceQueue();
    // Works towards showing the popup. True once it is in view, and will call `onHided` when it has gone.
    bool Present(BaseScreen& popup, void (ScreenManager::*onHided)());
    void HandleOnPopupHided();
    void HandleOnOverlayHided();

    std::map<std::string, Ref<BaseScreen>> screensList;
    Screens screenQueue;
    bool screenQueueDirty = false;
    Ref<BaseScreen> m_current;
    Ref<BaseScreen> screenToKill;
    Ref<BaseScreen> screenToKeepOnTop;
    Ref<BaseScreen> screenToShowInTheEnd;
    Ref<Engine::Selectable> lastSelection;

    Screens m_screenQueue;
    // The head of the queue, from the moment its turn comes until it has slid out.
    Ref<BaseScreen> m_currentScreen;
    bool m_headWasShown = false;
    // A forced popup waits for the head to make way.
    bool m_headInterrupted = false;
    // The head while it is off the stack, and the popups that open over it one after the other.
    Ref<BaseScreen> m_backupScreen;
    Screens m_overlays;
    bool m_overlayWasShown = false;
};

} // namespace ScreenMgr

using ScreenMgr::ScreenManager;
using PopupAction = ScreenManager::PopupAction;
