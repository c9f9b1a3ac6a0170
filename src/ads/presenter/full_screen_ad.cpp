/*
 * Runs a full-screen ad: it holds the game's time scale at zero, shows a new tip on opening and on
 * each click of the stage, and for a video counts down until the skip button gives way to the
 * close button. Those two buttons merely report to the ads service whether the ad was watched to
 * its end; removing the page and restoring the time scale is left to Dismiss.
 */
#include "ads/presenter/full_screen_ad.h"

#include "ads/presenter/tip_stage.h"
#include "core/audio/sound_manager.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/ads/ads.h"
#include "platform/localization.h"

#include <fmt/format.h>

#include <cmath>

namespace Time = Engine::Time;
using Platform::Translate;

namespace {

constexpr int kTipsPerVideo = 2;
constexpr float kVideoSeconds = kTipsPerVideo * TipStage::kPlaySeconds;

void Close(bool watchedToEnd) {
    SoundManager::Instance().PlayButtonPressed();
    Platform::GetAds().CloseFullScreenAd(watchedToEnd);
}

} // namespace

void FullScreenAd::Awake() {
    HoldGameTime();
    ShowNextTip();
    m_close->onClick.Connect(this, [] { Close(true); });
    m_stageButton->onClick.Connect(this, [this] {
        Platform::GetAds().Click();
        ShowNextTip();
    });
    if (m_isVideo) {
        m_skip->onClick.Connect(this, [] { Close(false); });
        StartRoutine(DoPlayVideo());
    }
}

void FullScreenAd::Update() {
    HoldGameTime();
}

// Every frame, since a scene that loads behind the ad sets the time going again.
void FullScreenAd::HoldGameTime() {
    // A zero is not remembered: the second call would otherwise replace the saved scale with the
    // zero set by the first, and Dismiss would leave the game frozen.
    if (Time::Scale() != 0)
        m_gameTimeScale = Time::Scale();
    Time::SetScale(0);
}

void FullScreenAd::Dismiss() {
    // Catches a scale set since the last Update, so that this newer one is restored.
    HoldGameTime();
    Time::SetScale(m_gameTimeScale);
    GetNode().SetActive(false).Destroy();
}

void FullScreenAd::ShowNextTip() {
    const AdTip& tip = AdTip::Next();
    m_title->SetText(Translate(tip.titleTerm));
    m_text->SetText(Translate(tip.textTerm));
    m_stage->Play(tip);
}

Routine FullScreenAd::DoPlayVideo() {
    m_close->GetNode().SetActive(false);
    int tipsShown = 1;
    for (float played = 0; played < kVideoSeconds; played += Time::RealDelta()) {
        // Awake has shown the first tip, so the count starts at 1 and the second tip is due at 4
        // of the 8 seconds.
        if (played >= static_cast<float>(tipsShown) * TipStage::kPlaySeconds) {
            ShowNextTip();
            ++tipsShown;
        }
        m_progress->SetFillAmount(played / kVideoSeconds);
        m_status->SetText(fmt::format("{} {}", Translate("ad_reward_in"), std::ceil(kVideoSeconds - played)));
        co_await NextFrame{};
    }
    m_progress->SetFillAmount(1);
    m_status->SetText(Translate("ad_reward_earned"));
    m_skip->GetNode().SetActive(false);
    m_close->GetNode().SetActive(true);
}
