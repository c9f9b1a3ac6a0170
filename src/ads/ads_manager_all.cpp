/*
 * Loads ads from the configured networks and shows whichever is ready for a named placement.
 * RequestAdsByPriority starts a routine that asks the adapters in the record's order, and a flag
 * for each ad type keeps a second load of that type from running beside it. ShowAdsByScreen finds
 * the placement's record and passes its first ready network to ShowOn. The adapters report how a
 * rewarded video ended, but that result is only stored; Update raises it as a signal. Initialize
 * comes before the requests, since it sets up the adapters and clears the flags.
 */
#include "ads/ads_manager_all.h"

#include "ads/ads_configures.h"
#include "ads/networks/fenwa_manager.h"
#include "ads/networks/kestro_ads.h"
#include "ads/networks/marvo_manager.h"
#include "ads/presenter/ad_presenter.h"
#include "analytics/analytics_helper.h"
#include "core/const.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"
#include "economy/rewards/rewards.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/scene/templates.h"

using namespace AdsConsts;
namespace Log = Engine::Log;

namespace {

// With one poll a second, a network that gives no answer holds a load for up to 30 seconds in each
// pass. Two such networks and a loopLimit of 2 make that up to 120 seconds.
constexpr int kMaxPolls = 30;
constexpr float kPollSeconds = 1;
constexpr float kInterstitialReloadDelay = 0.5f;

struct Recorded {
    Ref<AdsManager_All> instance;
};

// Shared with the adapters' callbacks, which may come after the load has moved on or ended.
struct LoadProgress {
    // Success ends the whole load. An answer without success ends only the wait for the current
    // network, so a refusal moves on without sitting out the remaining polls.
    bool succeeded = false;
    bool answered = false;
};

const AdsConfigures& Configures() {
    return RemoteConfigManager::Instance().AdsConfigures();
}

int CurrentLevel() {
    return PlayerPrefUtils::GetInt(PlayerPrefConsts::PREFS_CURRENT_LEVEL, 1);
}

// Takes a lookup's result as it is, so null counts as not allowed. Having ads removed blocks
// banners and interstitials, while rewarded videos stay available because the player asks for them
// in return for something.
bool IsAllowed(const RemoteAdsData* data) {
    return data && data->CheckIfCanShowAdsAtLevel(CurrentLevel()) &&
           (data->type == TYPE_REWARDED || !PlayerPrefUtils::GetBool(PlayerPrefConsts::PLAYER_REMOVED_ADS));
}

} // namespace

// The manager and the adapters find each other with Get on their own node, so they all have to sit
// on the root.
void RegisterAdsTemplates() {
    Engine::Templates::Register(AdsManager_All::kTemplatePath, [](Node& root) {
        root.Add<AdsManager_All>();
        root.Add<MarvoManager>();
        root.Add<FenwaManager>();
        root.Add<KestroAds>();
        AdPresenter::Build(root);
    });
}

Ref<AdsManager_All> AdsManager_All::Instance() {
    return Engine::RunState<Recorded>().instance;
}

void AdsManager_All::Awake() {
    if (Instance()) {
        GetNode().SetActive(false).Destroy();
    } else {
        Engine::RunState<Recorded>().instance = this;
        GetNode().KeepAcrossScenes();
    }
    m_marvo = GetNode().Get<MarvoManager>();
    m_kestroAds = GetNode().Get<KestroAds>();
    m_fenwaAds = GetNode().Get<FenwaManager>();
    // IsAllowed turns away banner requests once ads are removed, so what remains to be done here
    // is to take down a banner already on screen.
    Rewards::Signals().onAdsRemoved.Connect(this, &AdsManager_All::HideBanner);
}

void AdsManager_All::Initialize() {
    m_kestroAds->Init();
    m_marvo->Init();
    m_fenwaAds->Init();
    // A flag that is still set would make RequestAdsByPriority ignore the requests below. The
    // banner is not requested here, as ShowBanner loads it on demand.
    m_requestingBanner = m_requestingInterstitial = m_requestingVideoReward = false;
    RequestAdsByPriority(TYPE_INTERSTITIAL);
    RequestAdsByPriority(TYPE_REWARDED);
}

void AdsManager_All::Update() {
    // A result is due only when a video was asked for and its outcome is known. The frame test
    // holds back a refusal, so that the caller has time to connect its listener after
    // ShowAdsByScreen returns.
    if (!m_showingVideoReward || m_watchVideoRewardState == WatchVideoRewardState::NONE ||
        Engine::Time::Frame() < m_firstResultFrame)
        return;
    // Cleared first, since a listener may ask for the next video.
    const bool watched = m_watchVideoRewardState == WatchVideoRewardState::SUCCEED;
    m_watchVideoRewardState = WatchVideoRewardState::NONE;
    m_showingVideoReward = false;
    onWatchVideoReward(watched);
}

// The callback is not called when the type is not allowed or when a load of that type is already
// running.
void AdsManager_All::RequestAdsByPriority(const std::string& type, OnLoadedAds onLoadedAds) {
    Log::Debug("Request Ads By Priority: {}", type);
    const RemoteAdsData* data = Configures().GetAdsDataByType(type);
    if (!IsAllowed(data))
        return;
    // The exchange reads the flag and sets it in one step: the first request sees false and goes
    // on, a second sees true and stops. An unknown type has no flag and is not held back here.
    if (bool* requesting = RequestingFlag(type); requesting && std::exchange(*requesting, true)) {
        // Two quick requests, such as two videos skipped one after the other, are ordinary: the running load answers.
        Log::Info("Requesting {}!!!", type == TYPE_BANNER         ? "Banner"
                                      : type == TYPE_INTERSTITIAL ? "Interstitial"
                                                                  : "Video Reward");
        return;
    }
    StartRoutine(DoRequestAdsByPriority(*data, std::move(onLoadedAds)));
}

bool* AdsManager_All::RequestingFlag(const std::string& type) {
    if (type == TYPE_BANNER)
        return &m_requestingBanner;
    if (type == TYPE_INTERSTITIAL)
        return &m_requestingInterstitial;
    return type == TYPE_REWARDED ? &m_requestingVideoReward : nullptr;
}

// Takes the record by value because the routine runs on long after its caller has returned. With
// the networks marvo and fenwa and a loopLimit of 2 it tries marvo, fenwa, marvo, fenwa, and the
// first success ends both loops. A loopLimit of 0 or an empty list goes straight to the answer
// false.
Routine AdsManager_All::DoRequestAdsByPriority(RemoteAdsData data, OnLoadedAds onLoadedAds) {
    const auto load = std::make_shared<LoadProgress>();
    for (int pass = 0; !load->succeeded && pass < data.loopLimit && !data.networkPriority.empty(); ++pass) {
        for (const std::string& network : data.networkPriority) {
            // Must be cleared before the request, since an adapter whose ad is already loaded
            // answers inside the call. Left set from the previous network, it would end this wait
            // at once.
            load->answered = false;
            RequestAds(data.type, network, [load, network, type = data.type](bool loaded) {
                *load = {.succeeded = loaded, .answered = true};
                Log::Debug("Request Ads {} Type {} Succeed? {}", network, type, loaded);
            });
            for (int polls = 1; !load->succeeded && !load->answered && polls <= kMaxPolls; ++polls) {
                // RequestAds has no branch for kestro, which loads by itself and never calls back,
                // so its readiness is asked for on each poll.
                if (network == NETWORK_KESTRO)
                    load->succeeded = IsReadyOn(network, data.type);
                Log::Debug("Wait For Loaded Ads: {} | Type: {} | Succeed: {} | Count: {}", network, data.type,
                           load->succeeded, polls);
                co_await Seconds{kPollSeconds};
            }
            if (load->succeeded)
                break;
        }
    }
    // The type's flag is still set while the callback runs, so a request for the same type made
    // from inside it is turned away.
    Invoke(onLoadedAds, load->succeeded);
    if (bool* requesting = RequestingFlag(data.type))
        *requesting = false;
}

void AdsManager_All::RequestAds(const std::string& type, const std::string& network, OnLoadedAds callback) {
    Log::Debug("Request Ads: {} | {}", type, network);
    if (network == NETWORK_MARVO && type == TYPE_BANNER)
        m_marvo->RequestBanner(std::move(callback));
    else if (network == NETWORK_MARVO && type == TYPE_INTERSTITIAL)
        m_marvo->RequestInterstitial(std::move(callback));
    else if (network == NETWORK_MARVO && type == TYPE_REWARDED)
        m_marvo->RequestVideoRewarded(std::move(callback));
    else if (network == NETWORK_FENWA && type == TYPE_BANNER)
        m_fenwaAds->RequestBanner(std::move(callback));
    else if (network == NETWORK_FENWA && type == TYPE_INTERSTITIAL)
        m_fenwaAds->RequestInterstitial(std::move(callback));
}

bool AdsManager_All::IsAdsLoadedByScreen(const std::string& screen) const {
    const RemoteAdsData* data = Configures().GetAdsDataByScreen(screen);
    return IsAllowed(data) && FirstReadyNetwork(*data);
}

// The result points into the record's own list, so it is valid only as long as that record is.
const std::string* AdsManager_All::FirstReadyNetwork(const RemoteAdsData& data) const {
    for (const std::string& network : data.networkPriority) {
        if (IsReadyOn(network, data.type))
            return &network;
    }
    return nullptr;
}

// ShowOn relies on the pairs accepted here: a ready banner that is not marvo's must be fenwa's,
// and a ready video that is not marvo's must be kestro's. A new pair needs a change in both.
bool AdsManager_All::IsReadyOn(const std::string& network, const std::string& type) const {
    const bool marvo = network == NETWORK_MARVO;
    const bool fenwa = network == NETWORK_FENWA;
    const bool kestro = network == NETWORK_KESTRO;
    if (type == TYPE_BANNER)
        return (marvo && m_marvo->IsBannerLoaded()) || (fenwa && m_fenwaAds->IsBannerLoaded());
    if (type == TYPE_INTERSTITIAL)
        return (marvo && m_marvo->IsInterstitialLoaded()) || (fenwa && m_fenwaAds->IsInterstitialAvailable()) ||
               (kestro && m_kestroAds->IsIntertialAvailble());
    if (type == TYPE_REWARDED)
        return (marvo && m_marvo->IsVideoLoaded()) || (kestro && m_kestroAds->IsRewardedAvailble());
    return false;
}

void AdsManager_All::ShowAdsByScreen(const std::string& screen) {
    const RemoteAdsData* data = Configures().GetAdsDataByScreen(screen);
    // Whoever asks for a placement that no record lists may be waiting for a video's result as well.
    const bool mayBeVideo = !data || data->type == TYPE_REWARDED;
    // A second video could only fail, and its failure would cost the player the reward of the one that is playing.
    if (mayBeVideo && m_showingVideoReward && m_watchVideoRewardState != WatchVideoRewardState::SKIP)
        return;
    // This check looks up the same record, so `data` is not null in the branch. A banner or
    // interstitial that is not ready is simply dropped, as no result is awaited for it.
    if (IsAdsLoadedByScreen(screen)) {
        m_currentScreen = screen;
        ShowOn(*FirstReadyNetwork(*data), data->type);
    } else if (mayBeVideo) {
        RefuseRewardedVideo();
    }
}

void AdsManager_All::ShowOn(const std::string& network, const std::string& type) {
    const bool marvo = network == NETWORK_MARVO;
    if (type == TYPE_BANNER) {
        marvo ? m_marvo->ShowBanner() : m_fenwaAds->ShowBanner();
    } else if (type == TYPE_REWARDED) {
        // Comes before the adapter's call, because it resets the state to NONE and would wipe out
        // a result reported while the video is being started.
        HandleShowRewardVideoEvents();
        marvo ? m_marvo->ShowRewardedVideo() : m_kestroAds->ShowRewardedVideo();
    } else {
        HandleShowInterstitialEvents();
        if (network == NETWORK_FENWA)
            m_fenwaAds->ShowInterstitial();
        else
            marvo ? m_marvo->ShowInterstitial() : m_kestroAds->ShowInterstitial();
    }
}

// Left without an answer, the caller's listener would be paid by some later video.
void AdsManager_All::RefuseRewardedVideo() {
    // Poses as a video that was skipped, so Update reports false along the usual path.
    m_showingVideoReward = true;
    m_watchVideoRewardState = WatchVideoRewardState::SKIP;
    // A refusal on frame 100 is heard on frame 101 at the earliest, even if Update has yet to run
    // in frame 100.
    m_firstResultFrame = Engine::Time::Frame() + 1;
}

void AdsManager_All::HandleShowInterstitialEvents() {
    Log::Debug("HandleShowInterstitialEvents!!!");
    DataManager::SetCurrentScreenType(ScreenType::SHOW_INTERSTITIAL_ADS);
}

void AdsManager_All::HandleShowRewardVideoEvents() {
    DataManager::SetCurrentScreenType(ScreenType::WATCH_VIDEO);
    m_showingVideoReward = true;
    // Drops a SKIP that Update has not delivered yet, which would otherwise pass for the result of
    // the video now starting.
    m_watchVideoRewardState = WatchVideoRewardState::NONE;
}

// A banner that is loaded shows at once; otherwise it shows when its load succeeds.
// ShowAdsByScreen then checks permission again, so ads removed during the load keep it off the
// screen.
void AdsManager_All::ShowBanner() {
    if (IsAdsLoadedByScreen(SCREEN_BOTTOM)) {
        ShowAdsByScreen(SCREEN_BOTTOM);
        return;
    }
    RequestAdsByPriority(TYPE_BANNER, [this](bool loaded) {
        if (loaded)
            ShowAdsByScreen(SCREEN_BOTTOM);
    });
}

// Both networks are told, since the manager does not record whose banner is up. Marvo's stays
// loaded, while fenwa's is discarded and has to be requested again.
void AdsManager_All::HideBanner() {
    m_marvo->HideBanner();
    m_fenwaAds->HideBanner();
}

// Requests the next video at once, but leaves the reward to Update, which tells the listeners
// outside the adapter's callback.
void AdsManager_All::RewardedVideoCompleted(const std::string& networkName) {
    Log::Debug("Video completed - Offer a reward to the player");
    LogAdsToSorrel(m_currentScreen, networkName);
    RequestAdsByPriority(TYPE_REWARDED);
    m_watchVideoRewardState = WatchVideoRewardState::SUCCEED;
}

void AdsManager_All::RewardedVideoSkipped() {
    Log::Debug("Video Skipped");
    RequestAdsByPriority(TYPE_REWARDED);
    m_watchVideoRewardState = WatchVideoRewardState::SKIP;
}

void AdsManager_All::LogAdsToSorrel(const std::string& screen, const std::string& network) {
    using Zorvik::Analytics::AnalyticsHelper;
    Log::Debug("Log Ads To Sorrel: {}", screen);
    AnalyticsHelper::Send(Const::KEY_WATCHED_VIDEO,
                          {AnalyticsHelper::Number("level", CurrentLevel()), {"screen", screen}, {"network", network}},
                          {AnalyticsHelper::Mode()});
}

void AdsManager_All::HandleOnClosedInterstitial(const std::string& network) {
    Log::Debug("OnClosedInterstitial: {}", network);
    onClosedInterstitial();
    // The reload has to wait until the adapter's close handler is done: Marvo's drops its
    // interstitial after this call, and would drop a new one created here with it.
    StartRoutine(WaitThenRequestInterstitial());
}

Routine AdsManager_All::WaitThenRequestInterstitial() {
    co_await Seconds{kInterstitialReloadDelay};
    RequestAdsByPriority(TYPE_INTERSTITIAL);
}

void AdsManager_All::HandleOnAdsClicked() {
    Log::Debug("On Clicked Ads");
    DataManager::SetCurrentScreenType(ScreenType::CLICK_ADS);
}
