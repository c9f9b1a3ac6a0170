// An interstitial or a rewarded video: a page of tips that covers the game and holds its time still. A video can be
// skipped while it runs, and closed with its reward once it has ended.
#pragma once

#include "core/base_behaviour.h"

class TipStage;

class FullScreenAd : public BaseBehaviour {
public:
    static FullScreenAd& Build(Node& parent, bool isVideo);

    explicit FullScreenAd(bool isVideo) : m_isVideo(isVideo) {}

    // Gives the game its time back, and goes.
    void Dismiss();

    void Awake() override;
    void Update() override;

private:
    Routine DoPlayVideo();
    void ShowNextTip();
    void HoldGameTime();

    bool m_isVideo;
    float m_gameTimeScale = 0;

    Ref<Text> m_title;
    Ref<Text> m_text;
    Ref<TipStage> m_stage;
    Ref<Button> m_stageButton;
    Ref<Button> m_close;
    // A video's only.
    Ref<Button> m_skip;
    Ref<Image> m_progress;
    Ref<Text> m_status;
};
