/*
 * Gives a screen its slide. OnAnimationIn and OnAnimationOut each move popupContent and fade the
 * shadow beside it, and the end of the move calls the matching End, which hands over to
 * BaseScreen. The fade reports nothing and merely lasts as long as the move. Tweens still running
 * are stopped first, so that two never pull at the same content. The frame rate is raised for the
 * slide and settled again in the End methods.
 */
#include "ui/screens/gui_base_popup.h"

#include "core/audio/sound_manager.h"
#include "core/const.h"
#include "core/persistence/data_manager.h"
#include "core/scene_names.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui/screens/cancel_trigger.h"
#include "ui/screens/screen_manager.h"

#include <fmt/format.h>

namespace {

constexpr int kMovingFrameRate = 60;
constexpr int kRestingFrameRate = 30;

} // namespace

void GUIBasePopup::Wire(Node& content, Ref<Button> close) {
    popupContent = content;
    layerPriority = ScreenMgr::LayerPriority::Popup;
    // The keyboard starts on the one button that never costs anything.
    cancelSelection = defaultSelection = close;
    // Has to exist before BaseScreen::Initialize, which hands the cancel action to the triggers it
    // finds. A bare popup is wired with a null close button, so its trigger gets no action.
    GetNode().Add<ScreenMgr::CancelTrigger>();
}

void GUIBasePopup::Initialize(ScreenManager& manager, bool isCopy) {
    // A global popup may come from the last scene in the middle of a slide.
    StopSliding();
    BaseScreen::Initialize(manager, isCopy);
}

void GUIBasePopup::OnAnimationIn() {
    Engine::Time::SetTargetFrameRate(kMovingFrameRate);
    SoundManager::Instance().PlayPopupIn();

    StopSliding();
    popupContent->SetAnchoredPosition(HiddenPosition());
    m_slide = Tween::AnchoredMove(popupContent, configures.endPos, configures.animInTime)
                  .SetEase(configures.animInEase)
                  .OnComplete(this, [this] { OnAnimationInEnd(); });

    // The alpha is read once, before the first fade sets it to 0. Read again at a later opening,
    // it would be the faded value. A popup without an image on its own node goes without a shadow.
    if (!m_backgroundShadow) {
        m_backgroundShadow = GetNode().Get<Image>();
        if (m_backgroundShadow)
            m_normalShadowAlpha = m_backgroundShadow->Alpha();
    }
    if (m_backgroundShadow) {
        m_backgroundShadow->SetAlpha(0);
        m_shadowFade = Tween::Fade(m_backgroundShadow, m_normalShadowAlpha, configures.animInTime);
    }
    SetScreenNameWhenOpeningPopup();
}

void GUIBasePopup::OnAnimationInEnd() {
    BaseScreen::OnAnimationInEnd();
    Engine::Time::SetTargetFrameRate(kRestingFrameRate);
}

void GUIBasePopup::OnAnimationOut() {
    Engine::Time::SetTargetFrameRate(kMovingFrameRate);
    SoundManager::Instance().PlayPopupOut();

    StopSliding();
    m_slide = Tween::AnchoredMove(popupContent, HiddenPosition(), configures.animOutTime)
                  .SetEase(configures.animOutEase)
                  .OnComplete(this, [this] { OnAnimationOutEnd(); });
    if (m_backgroundShadow)
        m_shadowFade = Tween::Fade(m_backgroundShadow, 0, configures.animOutTime);
    SetScreenNameWhenClosePopup();
}

void GUIBasePopup::OnAnimationOutEnd() {
    const bool isHome = Engine::Scenes::ActiveName() == SceneNames::kHome;
    // The lower rate is for the home scene; elsewhere the higher one stays. It is set before the
    // base call, whose callbacks may open another popup, and which may destroy this one.
    Engine::Time::SetTargetFrameRate(isHome ? kRestingFrameRate : kMovingFrameRate);
    BaseScreen::OnAnimationOutEnd();
}

// Goes by the node's name. A popup other than these three leaves the current screen name as it is.
void GUIBasePopup::SetScreenNameWhenOpeningPopup() const {
    const std::string& name = GetNode().Name();
    if (name == Const::POPUP_LEVEL_SELECT)
        DataManager::SetCurrentScreenName("select_level");
    else if (name == Const::POPUP_WIN)
        DataManager::SetCurrentScreenName("complete");
    else if (name == Const::POPUP_LOSE)
        DataManager::SetCurrentScreenName("lose");
}

// Derives the name from the active scene, not from what was set before the popup opened. In the
// gameplay scene with level 12 played last it becomes "ingame_12". A scene not listed here changes
// nothing.
void GUIBasePopup::SetScreenNameWhenClosePopup() {
    const std::string& scene = Engine::Scenes::ActiveName();
    if (scene == SceneNames::kHome)
        DataManager::SetCurrentScreenName("home");
    else if (scene == SceneNames::kMap)
        DataManager::SetCurrentScreenName("map");
    else if (scene == SceneNames::kGamePlay)
        DataManager::SetCurrentScreenName(fmt::format("ingame_{}", DataManager::LastPlayedLevel()));
}

// Names no popup: the manager hides whichever screen is current, and may ignore the request during
// a transition. Without a manager nothing happens.
void GUIBasePopup::HidePopup() const {
    if (screenManager)
        screenManager->Hide();
}

void GUIBasePopup::HideAllPopups() const {
    if (screenManager)
        screenManager->HideAll();
}

// Farther out on a tall screen, whose edge is farther away.
Vec2 GUIBasePopup::HiddenPosition() const {
    // A screen 1.25 times the reference height turns a start of 1200 into 1500. The lower bound of
    // 1 keeps a shorter screen at 1200.
    return configures.startPos * std::max(1.0f, GetNode().Size().y / Canvas::kReferenceSize.y);
}

void GUIBasePopup::StopSliding() const {
    m_slide.Kill();
    m_shadowFade.Kill();
}
