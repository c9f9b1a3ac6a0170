// The registry, the stack and the tick. The popup queue is in screen_manager_queue.cpp.
#include "ui/screens/screen_manager.h"

#include "core/logger.h"
#include "engine/core/guard.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "ui/screens/service_locator.h"

#include <algorithm>

namespace ScreenMgr {

namespace {

constexpr float kTickSeconds = 0.1f;
constexpr float kSecondsAfterHideAll = 0.5f;

Ref<Engine::Selectable> Selection() {
    return Engine::EventSystem::Current().Selected();
}

bool IsLive(const Ref<Engine::Selectable>& element) {
    return element && element->GetNode().IsActive();
}

} // namespace

void ScreenManager::Initialize() {
    ServiceLocator::Instance().Register(*this, true);
    Clean();
    for (const Ref<BaseScreen>& screen : GetNode().GetAllInChildren<BaseScreen>(true)) {
        screen->Initialize(*this, false);
        // If two nodes share a name, the later one takes the entry, though both are initialized.
        // AddScreen does the opposite: it keeps the first and leaves the newcomer alone.
        screensList[screen->GetNode().Name()] = screen;
    }
    ShowDefault(false);
    StartRoutine(DoTick());
}

void ScreenManager::Clean() {
    DropRequests();
    screensList.clear();
}

// Ends the tick and the routines that screens run on this manager, so later requests are no longer
// carried out. The registry stays filled.
void ScreenManager::Retire() {
    StopAllRoutines();
    DropRequests();
    m_current = nullptr;
}

// Forgets the requests without deactivating any screen. m_current is left alone, which is why
// Retire clears it itself.
void ScreenManager::DropRequests() {
    screenToKill = screenToKeepOnTop = screenToShowInTheEnd = nullptr;
    m_backupScreen = m_currentScreen = nullptr;
    m_headWasShown = m_headInterrupted = m_overlayWasShown = false;
    screenQueue.clear();
    m_screenQueue.clear();
    m_overlays.clear();
}

bool ScreenManager::IsScreenAvailable(const std::string& name) const {
    const auto found = screensList.find(name);
    // An entry can outlast its screen, so the reference is tested as well as the name.
    return found != screensList.end() && found->second;
}

void ScreenManager::AddScreen(BaseScreen& screen) {
    if (screensList.try_emplace(screen.GetNode().Name(), screen).second)
        screen.Initialize(*this, false);
}

BaseScreen& ScreenManager::Registered(const std::string& name, std::string_view operation) const {
    if (!IsScreenAvailable(name))
        throw std::out_of_range(
            fmt::format("ScreenManager: {} failed. Screen with name '{}' does not exist.", operation, name));
    return *screensList.at(name);
}

BaseScreen& ScreenManager::Get(const std::string& name) const {
    if (!IsScreenAvailable(name)) {
        Logger::d("Screen Name: {}", name);
        PrintCurrentScreens();
    }
    return Registered(name, "Get");
}

void ScreenManager::PrintCurrentScreens() const {
    std::string message = "All Current Screens: ";
    for (const auto& [name, screen] : screensList)
        message += "\n" + name;
    Logger::d(message);
}

void ScreenManager::Debug(std::string_view text) {
    Logger::d("ScreenManager: <b>{}</b>", text);
}

// Only puts the screen on the stack; the switch itself is made by the tick. Unless forced, a
// request is dropped while another switch is pending or when the screen is already on top.
BaseScreen& ScreenManager::ShowScreen(Ref<BaseScreen> screen, bool force) {
    if (!screen) {
        PrintCurrentScreens();
        throw std::out_of_range("ScreenManager: Show(BaseScreen) failed, screen is Null.");
    }
    if (!force && (screenQueueDirty || Top() == screen))
        return *screen;

    screenQueue.push_back(screen);
    // The highest layer ends up at the back, which is the top. The stable sort keeps equals in
    // order of request, so the newest of a layer lies above its peers: a popup A, an alert B and
    // then a popup C give A, C, B.
    std::ranges::stable_sort(screenQueue, [](const auto& a, const auto& b) { return a && b && a->CompareTo(*b) < 0; });
    // A screen of a lower layer than the current one stays on the stack without a switch, and gets
    // its turn when those above it have gone.
    if (!m_current || screen->layerPriority >= m_current->layerPriority) {
        screenQueueDirty = true;
        if (m_current)
            m_current->OnDeactivated(true, false);
    }
    return *screen;
}

BaseScreen& ScreenManager::ShowScreen(const std::string& name, bool force) {
    return ShowScreen(Registered(name, "Show"), force);
}

Ref<BaseScreen> ScreenManager::ShowCopy(const std::string& name) {
    const Engine::BuildScope wiredBeforeAwake;
    // The screen needs a buildCopy, as calling an empty std::function throws.
    BaseScreen& copy = Registered(name, "Show").buildCopy(GetNode());
    copy.Initialize(*this, true);
    // A copy with ID 7 gets " (7)" after its name. It is not entered in screensList, so it can't
    // be looked up by name; the returned reference is the way to reach it.
    copy.GetNode().SetName(fmt::format("{} ({})", name, copy.ID));
    return ShowScreen(copy, true);
}

void ScreenManager::ShowDefault(bool force) {
    if (defaultScreen)
        ShowScreen(defaultScreen, force);
}

void ScreenManager::Hide() {
    // A screen in the middle of its slide ignores the request, unless a switch is already pending.
    if (m_current && (screenQueueDirty || !m_current->IsTransitioning()))
        MarkCurrentToKill();
}

void ScreenManager::HideAll() {
    // The stack is emptied before any screen is told, so a screen requested from one of their
    // callbacks lands on the new stack and is not swept away. The current screen is left to the
    // tick.
    for (const Ref<BaseScreen>& screen : std::exchange(screenQueue, {})) {
        if (screen && screen != m_current) {
            screen->selectedObject = nullptr;
            screen->OnDeactivated(true, true);
        }
    }
    MarkCurrentToKill();
}

void ScreenManager::HideAllAndShow(Ref<BaseScreen> screen) {
    HideAll();
    screenToShowInTheEnd = screen;
}

void ScreenManager::HideAllAndShow(const std::string& name) {
    HideAllAndShow(Registered(name, "HideAllAndShow"));
}

void ScreenManager::MarkCurrentToKill() {
    screenQueueDirty = true;
    screenToKill = m_current;
    // The tick is up to a tenth of a second away: time enough for a second tap to pay or charge again.
    if (m_current)
        m_current->SetLocked(true);
}

Routine ScreenManager::DoTick() {
    // Each step calls into the popups. A fault in one of them must not end the tick for all the others.
    const auto step = [this](const auto& work) { Engine::Guard("Tick", this, work); };

    for (;; co_await RealSeconds{kTickSeconds}) {
        // Two nulls match as well. After HideAllAndShow with nothing on show, KillCurrent returns
        // at once and the waiting screen still gets its turn.
        if (screenQueueDirty && screenToKill == m_current) {
            step([this] { KillCurrent(); });
            if (screenToShowInTheEnd) {
                screenQueue.push_back(std::exchange(screenToShowInTheEnd, nullptr));
                co_await Seconds{kSecondsAfterHideAll};
            }
        }
        // Follows the kill in the same pass. If the switch has to wait, screenQueueDirty stays set
        // and the next tick tries again.
        if (screenQueueDirty)
            step([this] { SwitchToTop(); });
        step([this] { AdvanceQueue(); });
        if (alwaysOnSelection)
            KeepSelectionAlive();
    }
}

void ScreenManager::KillCurrent() {
    const Ref<BaseScreen> killed = m_current;
    if (!killed)
        return;
    onScreenHide(killed);
    // Cleared before OnDeactivated, which runs the screen's own code. With m_current empty,
    // SwitchToTop doesn't wait for the slide out, and the next screen comes in meanwhile.
    m_current = screenToKill = nullptr;
    // Removes one entry only, so a screen that was forced onto the stack twice is still there once
    // more.
    if (const auto entry = std::ranges::find(screenQueue, killed); entry != screenQueue.end())
        screenQueue.erase(entry);
    BaseScreen::SetSelected(nullptr);
    killed->selectedObject = nullptr;
    if (killed->keepOnTopWhenHiding)
        screenToKeepOnTop = killed;
    killed->OnDeactivated(true, true);
}

// While m_backupScreen is set, m_overlays must not be empty, as its front is read without a test.
// Otherwise the top of the stack is next, or defaultScreen, which may be null, if the stack is
// empty.
Ref<BaseScreen> ScreenManager::NextToShow() const {
    if (!m_backupScreen)
        return screenQueue.empty() ? defaultScreen : Top();
    // What lies below a popup that was set aside stays there until that popup is back on the stack.
    const bool isOverlayStacked = std::ranges::find(screenQueue, m_overlays.front()) != screenQueue.end();
    return isOverlayStacked ? m_overlays.front() : nullptr;
}

void ScreenManager::SwitchToTop() {
    const Ref<BaseScreen> previous = m_current;
    const Ref<BaseScreen> next = NextToShow();
    // Nothing to do if the same screen is still visible or there is none before or after. A
    // current screen that has been hidden passes this test and is activated again.
    if (next == previous && (!next || next->isVisible)) {
        screenQueueDirty = false;
        return;
    }

    // Saved before the wait below, for DoSelect to restore when the screen returns. On a retry the
    // selection is already empty, so the saved one is not overwritten.
    if (previous && Selection()) {
        previous->selectedObject = Selection();
        BaseScreen::SetSelected(nullptr);
    }
    if ((previous && previous->IsTransitioning()) || (next && next->isTransitioningOut))
        return;

    // From here on the screens may make new requests.
    screenQueueDirty = false;
    m_current = next;
    // A copy, because the callbacks below may change screenQueue while the loop walks through it.
    const Screens stack = screenQueue;
    if (next) {
        onScreenShow(next);
        next->OnActivated();
    }
    const bool hide = !next || next->hideCurrent;
    // A previous screen that gives way is hidden or merely covered, as next->hideCurrent says.
    // After a kill there is no previous one, so the screens under the top are hidden instead: with
    // four on the stack the loop runs from index 2 down to 0, and with one or none it doesn't run.
    if (previous && previous != next)
        previous->OnDeactivated(hide, false);
    else if (hide && !m_backupScreen)
        for (int below = static_cast<int>(stack.size()) - 2; below >= 0; --below)
            if (stack[below] != next)
                stack[below]->OnDeactivated(true, false);

    // Activation has just put the new screen in front, so one that is still sliding out is moved
    // back over it.
    if (const Ref<BaseScreen> leaving = std::exchange(screenToKeepOnTop, nullptr);
        leaving && leaving->IsTransitioning())
        leaving->GetNode().SetAsLastSibling();
}

void ScreenManager::KeepSelectionAlive() {
    if (!m_current || m_current->IsTransitioning())
        return;
    // A live selection is remembered. If it is lost, the remembered one returns, provided it
    // belongs to the current screen, and failing that the screen's default is selected.
    if (IsLive(Selection()))
        lastSelection = Selection();
    else if (IsLive(lastSelection) && lastSelection->GetNode().IsInside(m_current->GetNode()))
        BaseScreen::SetSelected(lastSelection);
    else if (IsLive(m_current->defaultSelection))
        BaseScreen::SetSelected(lastSelection = m_current->defaultSelection);
}

} // namespace ScreenMgr
