/*
 * Steps the platform's services and the engine's world together, frame by frame. A frame asks for
 * the splash if no scene is active or on its way, ticks the services, settles the focus and then
 * steps the world. The game has focus while the window has it and no ad holds it.
 */
#include "app/game.h"

#include "app/templates.h"
#include "core/persistence/save_batch.h"
#include "engine/scene/scenes.h"
#include "platform/ads/ads.h"
#include "platform/localization.h"
#include "platform/preferences.h"

Game::Game(const Platform::ServiceOptions& services, const Engine::World::Options& world)
    : m_services(services), m_world(world) {
    RegisterTemplates();
    RegisterScenes();
}

Game::~Game() {
    m_services.Stop();
}

void Game::Frame(float seconds, const std::function<void()>& draw) {
    if (Engine::Scenes::ActiveName().empty() && !Engine::Scenes::IsLoadPending())
        Engine::Scenes::Load("Splash");
    m_services.Tick(seconds);
    // The focus also depends on the ads, which do not report a change here, so it is compared anew
    // before each step.
    RefreshFocus();
    SaveBatch batch;
    m_world.Step(seconds, draw);
}

void Game::SetWindowFocus(bool hasFocus) {
    m_windowHasFocus = hasFocus;
    RefreshFocus();
}

std::optional<std::string> Game::TakeSaveWarning() {
    using enum Platform::SaveWarning;
    Platform::Preferences& preferences = Platform::GetPreferences();
    const std::optional<Platform::SaveWarning> warning = preferences.TakeWarning();
    if (!warning)
        return std::nullopt;
    const char* term = warning == CannotSave         ? "save_cannot_be_written"
                       : warning == PathTooLong      ? "save_path_too_long"
                       : warning == RestoredFromCopy ? "save_restored"
                                                     : "save_lost";
    return Platform::Translate(term) + "\n\n" + preferences.Folder().string();
}

void Game::RefreshFocus() {
    const bool hasFocus = m_windowHasFocus && !Platform::GetAds().HoldsFocus();
    // Without this return, a game out of focus would save its preferences on every frame.
    if (hasFocus == m_world.HasFocus())
        return;
    m_world.SetFocus(hasFocus);
    // A phone may end a game in the background without another word.
    if (!hasFocus)
        Platform::GetPreferences().Save();
}
