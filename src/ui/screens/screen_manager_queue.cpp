// The popup queue. Requests only edit the queue; AdvanceQueue, which also runs at every tick, then does whatever is
// due. So a show or a hide that the stack cannot take at the moment is made later instead of being lost.
#include "ui/screens/screen_manager.h"

#include <algorithm>

namespace ScreenMgr {

void ScreenManager::AddPopup(const std::string& name, PopupAction action, bool keepDuplicate) {
    const Ref<BaseScreen> popup = Registered(name, "Show");
    // The head of the queue keeps its place until it has slid out.
    const auto firstWaiting = [this] { return m_screenQueue.begin() + (m_currentScreen ? 1 : 0); };

    if (!keepDuplicate) {
        if (popup == m_currentScreen && !IsHeadLeaving())
            return;
        if (const auto entry = std::find(firstWaiting(), m_screenQueue.end(), popup); entry != m_screenQueue.end())
            m_screenQueue.erase(entry);
    }

    if (action == PopupAction::FORCE_WITHOUT_CLOSE_PREV_POPUP && CanOpenOverHead()) {
        OpenOverHead(*popup);
    } else if (action == PopupAction::NORMAL) {
        m_screenQueue.push_back(popup);
    } else {
        if (action == PopupAction::FORCE && m_currentScreen)
            InterruptHead(*popup);
        m_screenQueue.insert(firstWaiting(), popup);
    }
    AdvanceQueue();
}

bool ScreenManager::WillShow(const BaseScreen& screen) const {
    const auto isIt = [&](const Ref<BaseScreen>& entry) { return entry.Get() == &screen; };
    return std::ranges::any_of(m_screenQueue, isIt) || std::ranges::any_of(screenQueue, isIt);
}

bool ScreenManager::IsHeadLeaving() const {
    return m_headInterrupted || m_currentScreen == screenToKill || (m_headWasShown && !m_currentScreen->isVisible);
}

bool ScreenManager::CanOpenOverHead() const {
    return m_backupScreen || (m_headWasShown && !IsHeadLeaving());
}

// The head comes back after the forced popup, unless it was already leaving: one that the player has answered must not
// be shown, and answered, a second time.
void ScreenManager::InterruptHead(const BaseScreen& popup) {
    const bool comesBack = !IsHeadLeaving() && m_currentScreen.Get() != &popup;
    m_headInterrupted = true;
    if (comesBack)
        m_screenQueue.insert(m_screenQueue.begin() + 1, m_currentScreen);
}

void ScreenManager::OpenOverHead(BaseScreen& popup) {
    if (m_currentScreen.Get() == &popup)
        return;
    if (std::ranges::find(m_overlays, Ref<BaseScreen>(popup)) == m_overlays.end())
        m_overlays.emplace_back(popup);
    if (m_backupScreen)
        return;
    m_backupScreen = m_currentScreen;
    m_backupScreen->SetLocked(true);
    std::erase(screenQueue, m_backupScreen);
    m_current = nullptr;
}

void ScreenManager::AdvanceQueue() {
    if (m_backupScreen) {
        if (!m_overlayWasShown)
            m_overlayWasShown = Present(*m_overlays.front(), &ScreenManager::HandleOnOverlayHided);
        return;
    }
    if (m_screenQueue.empty())
        return;

    m_currentScreen = m_screenQueue.front();
    if (!m_headWasShown)
        m_headWasShown = Present(*m_currentScreen, &ScreenManager::HandleOnPopupHided);
    if (m_headInterrupted && m_current == m_currentScreen && m_current->isVisible && !m_current->IsTransitioning())
        Hide();
}

bool ScreenManager::Present(BaseScreen& popup, void (ScreenManager::*onHided)()) {
    if (popup.isVisible && m_current.Get() == &popup) {
        popup.ConfigureEnd(WhileAlive([this, onHided] { (this->*onHided)(); }));
        return true;
    }
    if (!screenQueueDirty && !popup.isTransitioningOut) {
        // A screen that was shown over it has left it on the stack.
        std::erase(screenQueue, Ref<BaseScreen>(popup));
        ShowScreen(popup, false);
    }
    return false;
}

void ScreenManager::HandleOnPopupHided() {
    if (!m_currentScreen)
        return;
    std::exchange(m_currentScreen, nullptr)->RemoveEvents();
    m_screenQueue.erase(m_screenQueue.begin());
    m_headWasShown = m_headInterrupted = false;
    AdvanceQueue();
}

void ScreenManager::HandleOnOverlayHided() {
    if (!m_backupScreen)
        return;
    m_overlays.front()->RemoveEvents();
    m_overlays.erase(m_overlays.begin());
    m_overlayWasShown = false;
    if (m_overlays.empty()) {
        // It never stopped being shown, so it is not activated again.
        m_current = std::exchange(m_backupScreen, nullptr);
        screenToKill = nullptr;
        screenQueue.push_back(m_current);
        m_current->SetLocked(false);
        m_current->InteractionsEnabled(true);
    }
    AdvanceQueue();
}

} // namespace ScreenMgr
