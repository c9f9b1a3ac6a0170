/*
 * Keeps the time and the event queue that the ads share, and turns the player's taps and closings
 * into ad events. Time moves only in Tick.
 */
#include "platform/ads/ads.h"

#include "engine/core/guard.h"

#include <utility>

namespace Platform {

void Ads::Tick(double seconds) {
    m_time += seconds;
    // The queue is emptied first, so an event scheduled by a handler waits for the next Tick, even
    // with no delay.
    for (Pending& pending : std::exchange(m_pending, {})) {
        if (pending.dueTime <= m_time)
            Engine::Guard("an ad event", pending.deliver);
        else
            m_pending.push_back(std::move(pending));
    }
}

void Ads::Schedule(double delay, std::function<void()> deliver) {
    m_pending.push_back({m_time + delay, std::move(deliver)});
}

std::optional<AdFormat> Ads::FullScreenAd() const {
    const auto ad = m_fullScreen.lock();
    return ad ? std::optional(ad->Format()) : std::nullopt;
}

void Ads::Click() {
    if (const auto ad = (HoldsFocus() ? m_fullScreen : m_banner).lock())
        ad->RaiseLater(&Ad::onClicked);
}

void Ads::CloseFullScreenAd(bool watchedToEnd) {
    // Forgetting the ad first gives the focus back before onClosed arrives, and makes a second
    // close do nothing.
    const auto ad = std::exchange(m_fullScreen, {}).lock();
    if (!ad)
        return;
    if (watchedToEnd && ad->Format() == AdFormat::RewardedVideo)
        ad->RaiseLater(&Ad::onRewarded);
    ad->RaiseLater(&Ad::onClosed);
}

} // namespace Platform
