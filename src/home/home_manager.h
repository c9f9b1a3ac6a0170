// The loading screen and the title screen in one. The run's first visit starts the services behind a progress bar;
// later visits go straight to the play button.
#pragma once

#include "core/base_behaviour.h"

class ProgressBar;

class HomeManager : public Engine::Component {
public:
    static HomeManager& Build(Node& safeArea);
    // The language to ask for on a device with that code: "pt-BR" gives "pt".
    static std::string LanguageFor(const std::string& deviceCode);

    void Awake() override;
    void Start() override { Initialize(); }
    void OnDestroy() override;

    void Initialize();
    void ProcessLoading() { StartRoutine(DoProcessLoading()); }
    void GoToMap();
    void PreConfigurePopups();

    Ref<Node> playButton;
    Ref<Node> loadingGroup;
    Ref<ProgressBar> progressBar;
    Ref<Skeleton> charactersAnimation;
    Ref<Skeleton> logoAnimation;
    // The garland that comes with the play button.
    Ref<Skeleton> lineAnimation;

private:
    Routine DoProcessLoading();
    void HandleOnLoadingComplete();
    Routine DoHandleLoadingComplete();
    void HideControls();
    void EnableLoadingGroup();
    void EnablePlayButton();

    static void LogEvent();
    static void LoadUserData();
    static void ConfigureLangures();
    static void StartFirstLevel();
    void HandleOnPressedBack();

    bool m_fetchedData = false;
    bool m_isPlayClicked = false;
};
