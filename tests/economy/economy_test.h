// A fixture for the shop, the offers and the gifts: the map with their shipped texts, and no event but the savings.
#pragma once

#include "core/const.h"
#include "core/persistence/player_pref_utils.h"
#include "core/remote_config/remote_config_manager.h"
#include "economy/rewards/rewards.h"
#include "events/event_remote_configures.h"
#include "map/map_test.h"
#include "ui/global/global_ui_manager.h"

class EconomyTest : public MapTest {
protected:
    static constexpr int kBankLevel = 9;
    static constexpr int kTreeLevel = 18;

    // Keeps the two savings events of the shipped text and wraps them in the same outer object
    // again. This happens in the constructor, so the text is in place before a test launches the
    // game.
    EconomyTest() {
        const Json shipped = Json::Parse(ReadShipped("remote/EventRemoteConfig.json"));
        Json savings = Json::Array();
        for (const Json& event : shipped["event_config"].Items())
            if (event["name"].AsString() == "piggy_bank" || event["name"].AsString() == "money_tree")
                savings.Add(event);
        Substitute("remote/EventRemoteConfig.json", Json::Object().Set("event_config", savings).Dump());
    }

    // Takes the bare name of a text, without folder or extension, and must be called before the
    // launch that should read it.
    void UseShipped(const std::string& text) {
        Substitute("remote/" + text + ".json", ReadShipped("remote/" + text + ".json"));
    }

    // Closes the popups that are queued.
    void CloseAll() {
        // The count is read again after each click, so a popup that joins the queue meanwhile is
        // closed too. Each one needs a close button.
        while (GlobalUIManager::Instance().PopupManager()->ScreenQueueCount() > 0)
            Play("click close\nwait 1.5");
    }

    void DoubleTap(std::string_view button) {
        Play(fmt::format("until button {}", button));
        // Read once, as the button may be gone after the first tap. No frame is played between the
        // two taps.
        const Vec2 position = driver->FindButton(button)->position;
        driver->Tap(position);
        driver->Tap(position);
    }

    static EventInstance BankEvent() { return RemoteConfigManager::Instance().EventConfigures().GetPiggyBankEvent(); }
    // The bank event must be active, as it is dereferenced unchecked. Saving lets the amount
    // outlive a restart.
    static void FillBank(int coins) {
        BankEvent()->progressPoint = coins;
        RemoteConfigManager::Instance().EventConfigures().SaveActivedEvents();
    }
};
