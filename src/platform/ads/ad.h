// One banner, interstitial or rewarded video of a local ad network. Its events arrive in a later frame than the call
// that causes them, and end when its owner lets go of it, which also takes it off the screen.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Platform {

class Ads;

enum class AdFormat { Banner, Interstitial, RewardedVideo };

class Ad : public std::enable_shared_from_this<Ad> {
public:
    // Made by an AdNetwork.
    Ad(Ads& ads, AdFormat format, bool hasAccount) : m_ads(ads), m_format(format), m_hasAccount(hasAccount) {}

    AdFormat Format() const { return m_format; }
    void Load();
    bool IsLoaded() const;
    // A full-screen ad is used up by this, even when it fails to show.
    void Show();
    // For a banner, which stays loaded.
    void Hide();

    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;
    std::function<void()> onOpened;
    std::function<void()> onFailedToShow;
    std::function<void()> onClicked;
    // A video that was watched to its end raises this just before onClosed.
    std::function<void()> onRewarded;
    std::function<void()> onClosed;

private:
    friend class Ads;

    enum class State { Empty, Loading, Loaded };

    void FinishLoading();
    void RaiseLater(std::function<void()> Ad::*event);

    Ads& m_ads;
    AdFormat m_format;
    bool m_hasAccount;
    State m_state = State::Empty;
};

} // namespace Platform
