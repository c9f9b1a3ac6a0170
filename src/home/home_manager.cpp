/*
 * Runs the title scene as a chain of routines. Awake notes whether the run has been here before
 * and creates the services; Initialize then starts either the loading routine or the title
 * routine. Loading pushes the bar forward stage by stage, and the bar's completion signal leads on
 * to the title. From there the play button goes to the map, or into level 1 for a new player.
 */
#include "home/home_manager.h"

#include "ads/ads_manager_all.h"
#include "analytics/analytics_helper.h"
#include "analytics/tallix_manager.h"
#include "core/audio/sound_manager.h"
#include "core/const.h"
#include "core/logger.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/scene_names.h"
#include "core/utils.h"
#include "economy/daily_gift/daily_gift_manager.h"
#include "economy/shop/gui_shop_popup.h"
#include "economy/triggers/action_trigger_manager.h"
#include "engine/core/time.h"
#include "engine/render/atlas.h"
#include "engine/render/cover.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton.h"
#include "events/event_remote_configures.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/social.h"
#include "ui/global/global_ui_manager.h"
#include "ui/global/pause_menu.h"
#include "ui/popups/gui_quit_popup.h"
#include "ui/widgets/progress_bar.h"

using namespace PlayerPrefConsts;
using Zorvik::Analytics::AnalyticsHelper;

namespace {

constexpr int kFrameRate = 30;
constexpr Vec2 kOutOfView{0, 2000};
constexpr Vec2 kLoadingGroupAt{0, -375};
constexpr Vec2 kPlayButtonAt{-7, -359};
constexpr int kFullProgress = 100;
constexpr float kAdsStartSeconds = 0.5f;
constexpr float kPauseMenuDelay = 0.25f;
constexpr int kLowestUserType = 1;
constexpr int kHighestUserType = 4;

// The search is by type, and what is created survives scene changes, so coming back to this scene
// does not make a second one.
template <class Service>
void CreateUnlessPresent() {
    if (!Node::FindComponent<Service>())
        Engine::Templates::Instantiate(Service::kTemplatePath).KeepAcrossScenes();
}

// An empty result is expected: LogEvent takes a missing first date as the first opening.
std::optional<Platform::DateTime> StoredDate(std::string_view key) {
    return Platform::DateTime::Parse(PlayerPrefUtils::GetString(key));
}

} // namespace

void HomeManager::Awake() {
    // Has to be read before the GlobalUIManager is created below, since afterwards its existence
    // no longer tells a first visit from a later one.
    m_fetchedData = GlobalUIManager::InstanceExists();
    CreateUnlessPresent<SoundManager>();
    CreateUnlessPresent<AdsManager_All>();
    CreateUnlessPresent<TallixManager>();
    CreateUnlessPresent<GlobalUIManager>();
    DailyGiftManager::Instance();
}

void HomeManager::OnDestroy() {
    // The pause menu can outlive this scene, so its signal must not keep a handler bound to a
    // destroyed object. Clear drops the other listeners too. The manager may itself be gone by
    // now, hence the checks.
    if (GlobalUIManager::InstanceExists() && GlobalUIManager::Instance().pauseMenu)
        GlobalUIManager::Instance().pauseMenu->onPressedBack.Clear();
}

void HomeManager::Initialize() {
    Engine::Time::SetTargetFrameRate(kFrameRate);
    Platform::GetSocial().Initialize();
    // Comes before the routine starts, because the routine brings back the controls that its stage
    // needs.
    HideControls();
    StartRoutine(m_fetchedData ? DoHandleLoadingComplete() : DoProcessLoading());

    GlobalUIManager& ui = GlobalUIManager::Instance();
    ui.previousScene = GlobalUIManager::AllScenes::HOME;
    ui.pauseMenu->onPressedBack.Connect(this, &HomeManager::HandleOnPressedBack);
}

Routine HomeManager::DoProcessLoading() {
    DataManager::SetCurrentScreenName("loading");
    charactersAnimation->GetNode().SetActive(true);
    // Play returns the clip's length, which is waited out below; the idle loop is queued meanwhile
    // and follows on.
    const float entrance = charactersAnimation->Play("animation");
    charactersAnimation->Queue("idle", true);
    co_await Seconds{entrance};

    EnableLoadingGroup();
    progressBar->Configure(kFullProgress);
    // Connected before the first update, as this signal is what leads on from loading to the
    // title.
    progressBar->onComplete.Connect(this, &HomeManager::HandleOnLoadingComplete);
    LogEvent();
    co_await NextFrame{};

    progressBar->UpdateProgress(10);
    RemoteConfigManager::Instance().Initialize();
    // The bar stays at 10 until the configuration is ready; the events are set up from it further
    // down.
    while (!RemoteConfigManager::Instance().HasInitialized())
        co_await NextFrame{};

    progressBar->UpdateProgress(50);
    AdsManager_All::Instance()->Initialize();
    AdsManager_All::Instance()->ShowBanner();
    progressBar->UpdateProgress(70);
    co_await Seconds{kAdsStartSeconds};

    LoadUserData();
    co_await NextFrame{};
    ConfigureLangures();
    co_await NextFrame{};

    progressBar->UpdateProgress(80);
    // A new player goes straight into a level, past the map that would otherwise start the events.
    if (!PlayerPrefUtils::GetBool(SAVE_FIRST_TIME_CLICK_PLAY))
        RemoteConfigManager::Instance().EventConfigures().ConfigureActiveEvents();
    co_await NextFrame{};
    // Filling the bar is the routine's last act: HandleOnLoadingComplete takes over through the
    // bar's signal.
    progressBar->UpdateProgress(kFullProgress);
}

void HomeManager::HandleOnLoadingComplete() {
    // Disconnected first, so that another completion signal cannot start the title routine twice.
    progressBar->onComplete.Disconnect(this);
    StartRoutine(DoHandleLoadingComplete());
}

Routine HomeManager::DoHandleLoadingComplete() {
    // The button works while the logo is still playing, so a tap can arrive during the waits
    // below; m_isPlayClicked is checked after them for that reason.
    EnablePlayButton();
    logoAnimation->GetNode().SetActive(true);
    co_await Seconds{logoAnimation->Play("animation")};
    logoAnimation->Play("animation2", true);
    co_await Seconds{kPauseMenuDelay};

    // A quick player is on their way already, behind a cover that must stay closed.
    if (m_isPlayClicked)
        co_return;
    co_await Engine::UntilCoversMayOpen{};
    GlobalUIManager::Instance().ShowPauseMenu(0);
    GlobalUIManager::Instance().HideTransitionScreen();
    DataManager::SetCurrentScreenName("home");
}

void HomeManager::HideControls() {
    // The button and the loading group are moved away rather than deactivated, so showing them
    // again is a matter of setting their position.
    loadingGroup->SetAnchoredPosition(kOutOfView);
    playButton->SetAnchoredPosition(kOutOfView);
    lineAnimation->GetNode().SetActive(false);
    logoAnimation->GetNode().SetActive(false);
}

void HomeManager::EnableLoadingGroup() {
    playButton->SetAnchoredPosition(kOutOfView);
    loadingGroup->SetAnchoredPosition(kLoadingGroupAt);
}

void HomeManager::EnablePlayButton() {
    lineAnimation->GetNode().SetActive(true);
    playButton->SetAnchoredPosition(kPlayButtonAt);
    loadingGroup->SetAnchoredPosition(kOutOfView);
}

void HomeManager::LogEvent() {
    // One reading serves both stored dates and both differences, so they agree even if midnight
    // passes meanwhile.
    const Platform::DateTime now = Platform::GetClock().LocalNow();
    const auto firstOpen = StoredDate(SAVE_FIRST_TIME_OPEN);
    // Read before the new date is stored below; otherwise the time since the last visit would come
    // out as 0.
    const auto lastOpen = StoredDate(SAVE_LAST_TIME_OPEN);
    // The first date is written once and then kept, while the last date is replaced on each call.
    if (!firstOpen) {
        PlayerPrefUtils::SetString(SAVE_FIRST_TIME_OPEN, now.ToString());
        DataManager::SetFirstTimeOpen(true);
    }
    PlayerPrefUtils::SetString(SAVE_LAST_TIME_OPEN, now.ToString());
    PlayerPrefUtils::Save();

    // Without a first date, now is compared with itself and gives 0. A player who first came 10
    // days ago and last came 3 days ago gets a day back of 10 and a time sleep of 3.
    const int dayBack = now.WholeDaysSince(firstOpen.value_or(now));
    Logger::d("Day Back: {}", dayBack);
    DataManager::SetDayBack(dayBack);
    ActionTriggerManager::Instance().UpdateDayBack(dayBack);
    AnalyticsHelper::SetUserProperty(Const::KEY_DAY_BACK, std::to_string(dayBack));

    const int timeSleep = now.WholeDaysSince(lastOpen.value_or(now));
    Logger::d("Time Sleep: {}", timeSleep);
    DataManager::SetTimeSleep(timeSleep);
    ActionTriggerManager::Instance().UpdateTimeSleep(timeSleep);
    AnalyticsHelper::SetUserProperty(Const::KEY_TIME_SLEEP, std::to_string(timeSleep));

    const std::string osVersion = Zorvik::Utils::GetOSVersion();
    AnalyticsHelper::SetUserProperty(Const::KEY_OS_VERSION, osVersion);
    Logger::d("Operating System Version: {}", osVersion);
}

void HomeManager::LoadUserData() {
    int userType = PlayerPrefUtils::GetInt(SAVE_USER_SEGMENTATION, DataManager::kUnidentifiedUser);
    Logger::d("User Type: {}", userType);
    // The marker for an unidentified user bypasses the clamp, which could turn it into a real
    // type. Any other number is forced into 1 to 4, so 9 becomes 4.
    if (userType != DataManager::kUnidentifiedUser) {
        userType = std::clamp(userType, kLowestUserType, kHighestUserType);
        Logger::d("User Type After Clamp: {}", userType);
    }
    DataManager::SetUserType(userType);
    DataManager::ConfigureLevelTargetDatas();
}

std::string HomeManager::LanguageFor(const std::string& deviceCode) {
    // The first mark found anywhere in the code wins, and its first two letters are the answer.
    // The mark for French has no dash, so both "fr" and "fr-CA" give "fr".
    for (const std::string_view mark : {"en-", "fr", "de-", "it-", "id-", "th-", "ms-", "ja-", "pt-", "es-"})
        if (deviceCode.find(mark) != std::string::npos)
            return std::string(mark.substr(0, 2));
    // A code that matches no mark is passed on whole: "ko-KR" stays "ko-KR", and a bare "de" stays
    // "de".
    return deviceCode.empty() ? "en" : deviceCode;
}

void HomeManager::ConfigureLangures() {
    Platform::Localization& localization = Platform::GetLocalization();
    localization.SetCurrentLanguage(LanguageFor(localization.DeviceLanguage()));
    // The atlas takes the language read back from the localization, not the one asked for, so that
    // pictures and texts use the same one.
    Engine::Atlas::SetLanguage(localization.CurrentLanguage());
    Logger::d("Current Language Code: {}", localization.DeviceLanguage());
    Logger::d("Current Language: {}", localization.CurrentLanguage());
}

void HomeManager::GoToMap() {
    // The exchange reads and sets the flag in one step, so a second tap does nothing. The flag
    // also tells the title routine not to open the cover again.
    if (std::exchange(m_isPlayClicked, true))
        return;
    SoundManager::Instance().PlayButtonPressed();
    // The flag is set by StartFirstLevel, so a player goes straight into the level once and to the
    // map from then on.
    if (PlayerPrefUtils::GetBool(SAVE_FIRST_TIME_CLICK_PLAY))
        GlobalUIManager::Instance().ShowTransitionScreen([] { Engine::Scenes::Load(SceneNames::kMap); });
    else
        StartFirstLevel();
}

void HomeManager::StartFirstLevel() {
    // Stored and saved before the scene changes, so that the choice holds even if the game is
    // closed during the first level.
    PlayerPrefUtils::SetBool(SAVE_FIRST_TIME_CLICK_PLAY, true);
    PlayerPrefUtils::SetInt(PREFS_CURRENT_LEVEL, 1);
    PlayerPrefUtils::Save();
    DataManager::SetSelectedLevel(1);
    DataManager::SetSelectedLevelMode(LevelMode::NORMAL);
    AnalyticsHelper::Send(Const::KEY_START_LEVEL, {AnalyticsHelper::Number("level", 1)}, {AnalyticsHelper::Mode()});

    // The target screen goes up before the load begins, so it is already there while the scenes
    // change.
    GlobalUIManager::Instance().ShowTargetScreen();
    Engine::Scenes::Load(SceneNames::kGamePlay);
}

void HomeManager::HandleOnPressedBack() {
    AnalyticsHelper::Send(Const::KEY_BACK, {{"level", DataManager::GetHighestLevel()}, {"screen", "home"}},
                          {AnalyticsHelper::Mode()});

    // The callback runs after this function has returned, so it holds its own copy of the
    // reference.
    const Ref<ScreenManager> popups = GlobalUIManager::Instance().PopupManager();
    // The answer handler is in place before the popup is added below. BUTTON_2 quits, and any
    // other answer just hides the popup.
    popups->GetScreenByName<GUIQuitPopup>(GUIQuitPopup::kName).Configure([popups](GUIQuitPopup::ActionState answer) {
        if (answer == GUIQuitPopup::ActionState::BUTTON_2)
            Engine::World::Current().Quit();
        else
            popups->Hide();
    });
    popups->AddPopup(GUIQuitPopup::kName);
}

void HomeManager::PreConfigurePopups() {
    // Does nothing while there is no popup manager.
    if (const Ref<ScreenManager> popups = GlobalUIManager::Instance().PopupManager())
        popups->GetScreenByName<GUIShopPopup>(Const::POPUP_IAP_SHOP).Configure({});
}
