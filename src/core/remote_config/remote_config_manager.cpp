/*
 * Brings the remote texts into the cache and from there into the records. Initialize starts an
 * attempt, and a finished fetch, a failure or the timeout ends it through
 * HandleFinishedFetchingData, which lets one of them pass. Success has already written the fetched
 * texts to the cache, while failure fills the gaps in it with shipped texts. Both then parse the
 * cache on worker threads and set up the dependent managers over several frames on the main
 * thread.
 */
#include "core/remote_config/remote_config_manager.h"

#include "core/logger.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/fetch_report.h"
#include "core/remote_config/remote_records.h"
#include "core/remote_config/remote_texts.h"
#include "core/utils.h"
#include "economy/offers/iap_scripts_manager.h"
#include "economy/triggers/action_trigger_manager.h"
#include "engine/core/dispatcher.h"
#include "events/owed_rewards.h"
#include "platform/remote_config_client.h"
#include "platform/text_file.h"

#include <mutex>

using Platform::GetRemoteConfigClient;

namespace {

constexpr int kWorkerThreads = 2;
constexpr double kAlwaysFresh = 0;

} // namespace

/// The workers fill records of their own, which the main thread takes over when all are done. So the records that the
/// game reads are never touched by another thread.
struct RemoteConfigManager::ParseBatch {
    // Guards the records below, which the tasks of both workers fill.
    std::mutex lock;
    RemoteRecords records;
};

RemoteConfigManager::RemoteConfigManager()
    : m_records(std::make_unique<RemoteRecords>()), m_threadPool(kWorkerThreads) {}

// Defined here because the unique_ptr needs the complete RemoteRecords to delete it, and the
// header only declares that type.
RemoteConfigManager::~RemoteConfigManager() = default;

/// The client calls back on its own thread; this carries the result over to a step on the main one.
template <class Result>
std::function<void(Result)> RemoteConfigManager::OnMainThread(void (RemoteConfigManager::*step)(Result)) {
    // The attempt is captured when the callback is made and compared when the step runs, so
    // callbacks must be made after Initialize has raised the number.
    const auto takeStep = WhileAlive([this, step, attempt = m_attempt](Result result) {
        if (attempt == m_attempt)
            (this->*step)(result);
    });
    return [takeStep](Result result) { Engine::Dispatcher::Post(std::bind_front(takeStep, result)); };
}

void RemoteConfigManager::Initialize() {
    // A timeout or save left from an earlier attempt carries no attempt number and could end the
    // new one, so it has to be stopped. Raising the number below deals with the client's answers
    // and the workers.
    StopAllRoutines();
    ++m_attempt;
    m_hasInitialized = false;
    m_fetchedDataCompleted = false;
    m_hasInternet = Zorvik::Utils::CheckIfHasInternet();

    Platform::RemoteConfigClient::Texts shipped;
    for (const RemoteText& text : RemoteText::All())
        shipped[text.remoteKey] = text.DefaultText();
    GetRemoteConfigClient().SetDefaults(shipped);

    // Asked without internet too. The load then starts from the cache below, and the answer starts
    // no fetch.
    GetRemoteConfigClient().CheckDependencies(OnMainThread(&RemoteConfigManager::DependenciesChecked));
    if (!m_hasInternet)
        HandleFinishedFetchingData(false);
}

void RemoteConfigManager::DependenciesChecked(Platform::DependencyStatus status) {
    if (status != Platform::DependencyStatus::Available) {
        Logger::e("Could not resolve all Sorrel dependencies: {}", Platform::ToString(status));
        HandleFinishedFetchingData(false);
        return;
    }
    Logger::d("Sorrel ready to use");
    if (m_hasInternet) {
        FetchData();
        CheckTimeout();
    }
}

void RemoteConfigManager::FetchData() {
    Logger::d("Fetching data...");
    GetRemoteConfigClient().Fetch(kAlwaysFresh, OnMainThread(&RemoteConfigManager::FetchComplete));
}

void RemoteConfigManager::CheckTimeout() {
    m_timeoutHandler = StartRoutine(DoCheckingTimeout());
}

Routine RemoteConfigManager::DoCheckingTimeout() {
    co_await Seconds{kTimeoutSeconds};
    HandleFinishedFetchingData(false);
}

void RemoteConfigManager::FetchComplete(Platform::FetchOutcome fetchTask) {
    // After the timeout the cached texts are already in use. A late result is neither activated
    // nor cached, so it cannot mix with them.
    if (m_fetchedDataCompleted)
        return;
    // Saving takes a frame for each text. A timeout that fired meanwhile would end the attempt as
    // failed and load a half-written cache.
    m_timeoutHandler.Stop();

    const Platform::FetchInfo info = GetRemoteConfigClient().Info();
    if (!ReportFetch(fetchTask, info)) {
        HandleFinishedFetchingData(false);
        return;
    }
    GetRemoteConfigClient().ActivateFetched();
    Logger::d("Remote data loaded and ready (last fetch time {}).", info.fetchTime.ToString());
    SaveRemoteConfigureData([this] { HandleFinishedFetchingData(true); });
}

void RemoteConfigManager::HandleFinishedFetchingData(bool succeed) {
    // The first caller sets the flag and goes on; later ones find it set and leave. Initialize
    // opens it again.
    if (std::exchange(m_fetchedDataCompleted, true))
        return;
    if (succeed)
        LoadConfigures();
    else
        LoadLocalConfigures([this] { LoadConfigures(); });
}

void RemoteConfigManager::SaveRemoteConfigureData(Action callback) {
    StartRoutine(DoSaveRemoteConfigureData(std::move(callback)));
}

// The callback is taken by value because the routine is still running after its caller has
// returned. It is called after the last text is stored, since LoadConfigures reads the cache.
Routine RemoteConfigManager::DoSaveRemoteConfigureData(Action callback) {
    for (const RemoteText& text : RemoteText::All()) {
        const std::string value = GetRemoteConfigClient().GetValue(text.remoteKey);
        PlayerPrefUtils::SetString(text.cacheKey, value);
        if (text.parser == &RemoteRecords::LoadAdsConfigures)
            Logger::d("Ads Configures: {}", value.empty() ? "NA" : value);
        co_await NextFrame{};
    }
    PlayerPrefUtils::Save();
    co_await NextFrame{};
    callback();
}

void RemoteConfigManager::LoadLocalConfigures(Action onCompleted) {
    StartRoutine(DoLoadLocalConfigures(std::move(onCompleted)));
}

Routine RemoteConfigManager::DoLoadLocalConfigures(Action onCompleted) {
    for (const RemoteText& text : RemoteText::SortedBy(&RemoteText::fillOrder)) {
        // Text from an earlier fetch is preferred; the shipped text fills in just where the cache
        // is empty.
        if (PlayerPrefUtils::GetString(text.cacheKey).empty())
            PlayerPrefUtils::SetString(text.cacheKey, text.DefaultText());
        co_await NextFrame{};
    }
    PlayerPrefUtils::Save();
    co_await NextFrame{};
    onCompleted();
}

void RemoteConfigManager::LoadConfigures() {
    // Shared by the tasks and the completion below, so it lives until the last of them is gone.
    const auto batch = std::make_shared<ParseBatch>();
    std::vector<Engine::WorkerPool::Task> tasks;
    for (const RemoteText& text : RemoteText::SortedBy(&RemoteText::parseOrder)) {
        // A text without a parser is cached and goes no further.
        if (text.parser)
            tasks.push_back(CreateTask(batch, text));
    }
    // Initialize may have run again during the parsing, and stopping routines does not stop these
    // tasks, hence the second check of the attempt. The new records are moved into the existing
    // object, so references from the accessors below stay valid, but pointers to elements inside
    // the old records do not.
    m_threadPool.Run(std::move(tasks), [this, batch, attempt = m_attempt] {
        if (attempt != m_attempt)
            return;
        *m_records = std::move(batch->records);
        StartRoutine(HandleLoadedConfigures());
    });
}

Engine::WorkerPool::Task RemoteConfigManager::CreateTask(std::shared_ptr<ParseBatch> batch, const RemoteText& text) {
    // The cached text is read here, while the task is being made, so that the worker does not
    // touch the prefs. The text's description is copied along with it.
    return [batch = std::move(batch), text, cached = PlayerPrefUtils::GetString(text.cacheKey)] {
        // Held for the whole parse, so parsers take turns on the shared records.
        const std::scoped_lock lock(batch->lock);
        try {
            (batch->records.*text.parser)(cached);
        } catch (const std::exception& error) {
            // A failed text does not stop the others. Whatever its parser had added before the
            // exception stays in the batch.
            Logger::e("Parse Error {} \n {}", text.cacheKey, error.what());
        }
    };
}

// Runs once the new records are in place. Events are sorted before they are activated, and rewards
// are paid after that.
Routine RemoteConfigManager::HandleLoadedConfigures() {
    ActionTriggerManager::Instance().Configure();
    m_records->events.ConfigureAndSortAvailableEvents();
    co_await NextFrame{};
    m_records->events.ConfigureActiveEvents();
    // After the pass, which has ended the events whose time ran out. A later load may come while a reward popup
    // holds what it has counted.
    if (m_hasInitialized)
        OwedRewards::PayLapsedMilestones();
    else
        OwedRewards::Pay();
    co_await NextFrame{};
    IAPScriptsManager::Instance().ConfigureAndSortScripts(m_records->scripts);
    co_await NextFrame{};
    // Set last, so HasInitialized turns true after the triggers, events, owed rewards and offers
    // have been dealt with.
    m_hasInitialized = true;
}

void RemoteConfigManager::SaveLocalConfigureFiles(std::filesystem::path assetsFolder) {
    StartRoutine(DoSaveLocalConfigureFiles(std::move(assetsFolder)));
}

Routine RemoteConfigManager::DoSaveLocalConfigureFiles(std::filesystem::path assetsFolder) {
    for (const RemoteText& text : RemoteText::SortedBy(&RemoteText::fillOrder)) {
        // An empty cache entry would wipe the shipped file, so it is skipped.
        if (const std::string cached = PlayerPrefUtils::GetString(text.cacheKey); !cached.empty())
            Platform::WriteTextFile(assetsFolder / text.DefaultPath(), cached);
        co_await NextFrame{};
    }
}

std::vector<Product_InApp>& RemoteConfigManager::RM_listProduct() {
    return m_records->products;
}
AdsConfigures& RemoteConfigManager::AdsConfigures() {
    return m_records->ads;
}
MoreCoinsConfigures& RemoteConfigManager::CoinShopConfigures() {
    return m_records->moreCoins;
}
IAPShopConfigures& RemoteConfigManager::ShopConfigures() {
    return m_records->shop;
}
DailyGiftData& RemoteConfigManager::RM_DailyGiftDataConfigures() {
    return m_records->dailyGift;
}
OutOfMoveRMConfigures& RemoteConfigManager::RM_OOMConfigures() {
    return m_records->outOfMove;
}
MoreMovesConfigures& RemoteConfigManager::RM_MMConfigures() {
    return m_records->moreMoves;
}
RemoveAdsConfigure& RemoteConfigManager::RM_RemoveAdsConfigure() {
    return m_records->removeAds;
}
RewardedVideoConfigures& RemoteConfigManager::RewardedVideoConfigures() {
    return m_records->rewardedVideos;
}
UnlockBoosterConfigures& RemoteConfigManager::UnlockBoosterConfigures() {
    return m_records->unlockBoosters;
}
BuyBoosterConfigures& RemoteConfigManager::RM_BuyBoosterConfigures() {
    return m_records->buyBoosters;
}
ComboRewardConfigures& RemoteConfigManager::RM_ComboRewardConfigures() {
    return m_records->combo;
}
EventRemoteConfigures& RemoteConfigManager::EventConfigures() {
    return m_records->events;
}
UserSegConfigures& RemoteConfigManager::UserSegmentation() {
    return m_records->userSegmentation;
}
PolicyConfigures& RemoteConfigManager::Policy() {
    return m_records->policy;
}
UpdateVersionConfigures& RemoteConfigManager::UpdateVersion() {
    return m_records->updateVersion;
}
IAPPackConfigures& RemoteConfigManager::IAPPacks() {
    return m_records->packs;
}
PiggyBankConfigures& RemoteConfigManager::PiggyBank() {
    return m_records->piggyBank;
}
MoneyTreeConfigures& RemoteConfigManager::MoneyTree() {
    return m_records->moneyTree;
}
