// The three local ad networks and the screen that they share. The networks decide what is on show; the game's presenter
// reads that, draws it, and reports what the player does with it.
#pragma once

#include "platform/ads/ad_network.h"
#include "platform/ads/video_ad_network.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Platform {

class Reachability;

enum class AdSupply {
    Fill,
    // Nothing is loaded and every load fails.
    Empty,
    // Ads load, and then fail to show.
    Fail,
};

class Ads {
public:
    explicit Ads(const Reachability& reachability) : m_reachability(reachability) {}

    AdNetwork& Marvo() { return m_marvo; }
    AdNetwork& Fenwa() { return m_fenwa; }
    VideoAdNetwork& Kestro() { return m_kestro; }

    void SetSupply(AdSupply supply) { m_supply = supply; }
    // Delivers the events that are due.
    void Tick(double seconds);

    bool IsBannerShown() const { return !m_banner.expired(); }
    std::optional<AdFormat> FullScreenAd() const;
    // A full-screen ad takes the focus from the game and returns it when it closes.
    bool HoldsFocus() const { return FullScreenAd().has_value(); }

    // The player tapped the full-screen ad or, without one, the banner.
    void Click();
    void CloseFullScreenAd(bool watchedToEnd);

private:
    friend class Ad;
    friend class VideoAdNetwork;

    struct Pending {
        double dueTime;
        std::function<void()> deliver;
    };

    void Schedule(double delay, std::function<void()> deliver);

    const Reachability& m_reachability;
    AdSupply m_supply = AdSupply::Fill;
    double m_time = 0;
    std::vector<Pending> m_pending;
    std::weak_ptr<Ad> m_banner;
    std::weak_ptr<Ad> m_fullScreen;

    AdNetwork m_marvo{*this, true};
    AdNetwork m_fenwa{*this, false};
    VideoAdNetwork m_kestro{*this};
};

Ads& GetAds();

} // namespace Platform
