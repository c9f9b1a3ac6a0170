#pragma once

#include "core/singleton.h"
#include "engine/core/worker_pool.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Platform {
enum class DependencyStatus;
enum class FetchOutcome;
} // namespace Platform

// Include the header of each record that you read; remote_records.h lists them all.
class EventRemoteConfigures;
class MoneyTreeConfigures;
class PiggyBankConfigures;
struct AdsConfigures;
struct BuyBoosterConfigures;
struct ComboRewardConfigures;
struct DailyGiftData;
struct IAPPackConfigures;
struct IAPShopConfigures;
struct MoreCoinsConfigures;
struct MoreMovesConfigures;
struct OutOfMoveRMConfigures;
struct PolicyConfigures;
struct Product_InApp;
struct RemoteRecords;
struct RemoteText;
struct RemoveAdsConfigure;
struct RewardedVideoConfigures;
struct UnlockBoosterConfigures;
struct UpdateVersionConfigures;
struct UserSegConfigures;

/// Holds everything that is tuned remotely. Once per run it fetches the texts, caches them, falls back on the cache and
/// the shipped texts when the fetch fails, parses them off the main thread and sets up whatever depends on them.
class RemoteConfigManager : public PersistentSingleton<RemoteConfigManager> {
public:
    static constexpr float kTimeoutSeconds = 10;

    RemoteConfigManager();
    ~RemoteConfigManager() override;

    /// Always comes to an end, whatever the network and the texts are like.
    void Initialize();
    bool HasInitialized() const { return m_hasInitialized; }

    // The records are empty until the manager has initialised.
    std::vector<Product_InApp>& RM_listProduct();
    ::AdsConfigures& AdsConfigures();
    MoreCoinsConfigures& CoinShopConfigures();
    IAPShopConfigures& ShopConfigures();
    DailyGiftData& RM_DailyGiftDataConfigures();
    OutOfMoveRMConfigures& RM_OOMConfigures();
    MoreMovesConfigures& RM_MMConfigures();
    RemoveAdsConfigure& RM_RemoveAdsConfigure();
    ::RewardedVideoConfigures& RewardedVideoConfigures();
    ::UnlockBoosterConfigures& UnlockBoosterConfigures();
    BuyBoosterConfigures& RM_BuyBoosterConfigures();
    ComboRewardConfigures& RM_ComboRewardConfigures();
    EventRemoteConfigures& EventConfigures();
    UserSegConfigures& UserSegmentation();
    PolicyConfigures& Policy();
    UpdateVersionConfigures& UpdateVersion();
    IAPPackConfigures& IAPPacks();
    PiggyBankConfigures& PiggyBank();
    MoneyTreeConfigures& MoneyTree();

    /// A development tool: writes the cached texts over the shipped ones below a project's assets folder.
    void SaveLocalConfigureFiles(std::filesystem::path assetsFolder);

private:
    struct ParseBatch;

    template <class Result>
    std::function<void(Result)> OnMainThread(void (RemoteConfigManager::*step)(Result));

    void DependenciesChecked(Platform::DependencyStatus status);
    void FetchData();
    void CheckTimeout();
    Routine DoCheckingTimeout();
    void FetchComplete(Platform::FetchOutcome fetchTask);
    void HandleFinishedFetchingData(bool succeed);
    void SaveRemoteConfigureData(Action callback);
    Routine DoSaveRemoteConfigureData(Action callback);
    void LoadLocalConfigures(Action onCompleted);
    Routine DoLoadLocalConfigures(Action onCompleted);
    void LoadConfigures();
    static Engine::WorkerPool::Task CreateTask(std::shared_ptr<ParseBatch> batch, const RemoteText& text);
    Routine HandleLoadedConfigures();
    Routine DoSaveLocalConfigureFiles(std::filesystem::path assetsFolder);

    std::unique_ptr<RemoteRecords> m_records;
    RoutineHandle m_timeoutHandler;
    int m_attempt = 0; ///< Counts the calls of `Initialize`, so that an answer to an earlier one is ignored.
    bool m_fetchedDataCompleted = false;
    bool m_hasInternet = true;
    bool m_hasInitialized = false;
    Engine::WorkerPool m_threadPool;
};
