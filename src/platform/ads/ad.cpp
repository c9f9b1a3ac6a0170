/*
 * Simulates the life of one ad, from Empty through Loading to Loaded, or back to Empty on failure.
 * Load and Show only queue their outcome in Ads, whose Tick raises it. The queued work holds weak
 * pointers, so nothing is raised for an ad that its owner has let go.
 */
#include "platform/ads/ad.h"

#include "platform/ads/ads.h"
#include "platform/reachability.h"

namespace Platform {

namespace {

constexpr double kLoadSeconds = 0.2;

} // namespace

void Ad::Load() {
    if (m_state == State::Loading)
        return;
    m_state = State::Loading;
    m_ads.Schedule(kLoadSeconds, [weak = weak_from_this()] {
        if (const auto ad = weak.lock())
            ad->FinishLoading();
    });
}

void Ad::FinishLoading() {
    // The first reason that applies is reported. AdSupply::Fail is not among them, since such ads
    // load and fail only in Show.
    const char* failure = !m_hasAccount                         ? "unknown account or ad unit"
                          : !m_ads.m_reachability.IsReachable() ? "no network"
                          : m_ads.m_supply == AdSupply::Empty   ? "no fill"
                                                                : nullptr;
    // Set before the handlers run, so that one of them may call Load again at once.
    m_state = failure ? State::Empty : State::Loaded;
    if (failure && onFailedToLoad)
        onFailedToLoad(failure);
    else if (!failure && onLoaded)
        onLoaded();
}

bool Ad::IsLoaded() const {
    return m_state == State::Loaded && m_ads.m_supply != AdSupply::Empty;
}

void Ad::Show() {
    const bool isBanner = m_format == AdFormat::Banner;
    const bool canShow = IsLoaded() && m_ads.m_supply == AdSupply::Fill && (isBanner || !m_ads.HoldsFocus());
    // Comes after canShow is worked out, because IsLoaded would be false from here on.
    if (!isBanner && m_state == State::Loaded)
        m_state = State::Empty;
    if (canShow)
        (isBanner ? m_ads.m_banner : m_ads.m_fullScreen) = weak_from_this();
    RaiseLater(canShow ? &Ad::onOpened : &Ad::onFailedToShow);
}

void Ad::Hide() {
    if (m_ads.m_banner.lock().get() == this)
        m_ads.m_banner.reset();
}

void Ad::RaiseLater(std::function<void()> Ad::*event) {
    m_ads.Schedule(0, [weak = weak_from_this(), event] {
        // The lock keeps the ad alive through a handler that lets go of it.
        if (const auto ad = weak.lock(); ad && (*ad).*event)
            ((*ad).*event)();
    });
}

} // namespace Platform
