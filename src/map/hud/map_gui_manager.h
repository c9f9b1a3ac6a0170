// What lies over the map: the coins, the icons of the live events, and the way to the level popup and back home.
#pragma once

#include "core/base_behaviour.h"

#include <optional>
#include <string>
#include <string_view>

class GUIEventIcon;
class GUISpecialEventIcon;
namespace ScreenMgr {
class BaseScreen;
}

// The icons' operations are in map_gui_manager_icons.cpp.
class MapGUIManager : public BaseBehaviour {
public:
    // What an icon may take up of its column, countdown included.
    static constexpr Vec2 kIconSlot{124, 132};
    // The coins and the pause button stand in a bar this high along the top; the columns of icons hang below it.
    static constexpr float kTopBarHeight = 112;

    // Empty outside the map.
    static Ref<MapGUIManager> instance();
    static MapGUIManager& Build(Node& safeArea);

    void Awake() override;
    void OnDestroy() override;

    void Initialize();
    // Shows the balance, with a clink when it has risen since the counter last showed it.
    void UpdateGold();
    // Offline it shows the no-connection popup instead.
    void ShowGoldShop();
    // Set the selected level and mode first. A level that does not exist opens nothing.
    void OpenSelectLevelPopup(int level);
    void HandleOnPressedBack();

    void HideAllEventIcons();
    // The times are seconds: UTC since 1970, and a length.
    void ConfigureEventIcon(bool canShow, std::string_view eventName, double startTime, double duration);
    void HideIconEvent(std::string_view eventName) { ConfigureEventIcon(false, eventName, 0, 0); }
    void ConfigureLevelRushEventIcon(bool canShow, double startTime, double duration);
    void ConfigureSaveFlumoEventIcon(bool canShow, double startTime, double duration);
    void ConfigureStreakIcon(bool canShow, double startTime, double duration);
    void ConfigureUnlockLevelEventIcon(bool canShow, double startTime, double duration);
    void ConfigureCollectChestnutEventIcon(bool canShow, double startTime, double duration);
    void ConfigureCollectStarEventIcon(bool canShow, double startTime, double duration);
    void ConfigureSaveSquirrelsEventIcon(bool canShow, double startTime, double duration);
    void ConfigureTreasureHuntEventIcon(bool canShow, double startTime, double duration);
    void ConfigureClimbTreeEventIcon(bool canShow, double startTime, double duration);
    void ConfigureTournamentEventIcon(bool canShow, double startTime, double duration);
    void ConfigurePiggyBankEventIcon(bool canShow);
    void ConfigureMoneyTreeEventIcon(bool canShow);

    // These forward to the global interface and its popup manager.
    Ref<ScreenMgr::BaseScreen> GetCurScreen() const;
    ScreenMgr::BaseScreen& OpenPopupByName(const std::string& name);
    ScreenMgr::BaseScreen& GetScreenByName(const std::string& name) const;
    void HidePopup();
    void HideAll();
    void HideAllAndShow(const std::string& name);
    void HideTargetScreen();
    void HideTransitionScreen(Action onComplete = {});

    Ref<GUIEventIcon> eventStreakIcon, eventSaveIcon, levelRushIcon, unlockLevelIcon, collectChestnutIcon;
    Ref<GUIEventIcon> collectStarsIcon, saveSquirrelsIcon, climbTreeIcon, treasureHuntIcon, tournamentIcon;
    Ref<GUISpecialEventIcon> piggyBankIcon, moneyTreeIcon;
    Ref<Text> goldLabel;

    // Columns that stack their active children downwards: the live events on the right, the offers on the left.
    Ref<Node> eventColumn, offerColumn;
    // The event maps, side by side above the banner at the left.
    Ref<Node> eventMapRow;
    // A point above the banner, at the right edge; the strip of coming events grows leftwards and upwards from it.
    Ref<Node> upComingSlot;

private:
    // What the counter shows; none before its first showing, which is silent.
    std::optional<int> m_shownGold;
};
