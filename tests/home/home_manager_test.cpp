/*
 * Drives the home scene from a cold start through its loading to the play button, and checks what
 * it leaves behind: the days since the player was last there, the title animation, the language
 * and the wish to quit. Most checks read static state of DataManager or the scene's component, so
 * the driver has to reach the named button or text first.
 */
#include "home/home_manager.h"

#include "core/persistence/data_manager.h"
#include "core/remote_config/remote_config_manager.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton.h"
#include "playtest/driver.h"
#include "ui/global/global_ui_manager.h"

#include <gmock/gmock.h>

namespace {

TEST(HomeManagerTest, LoadingWorksOutWhoIsBackAndAfterHowLong) {
    // Time asleep is counted in whole days: from 11:00 on the 3rd to 10:00 on the 4th is 23 hours,
    // so 0, while from 09:00 on the 1st it is 3 days and an hour, so 3. The last case has its
    // first opening in another date format and still counts as a first start, with 0 days back.
    struct Case {
        const char* save;
        bool isFirstStart;
        int dayBack, timeSleep, userType;
    };
    // It is 2027-01-04T10:00:00.
    const Case cases[] = {
        {"", true, 0, 0, -1},
        {R"(set save_first_time_open "2027-01-03T04:00:00"
            set save_last_time_open "2027-01-03T11:00:00"
            set user_level 7)",
         false, 1, 0, 4},
        {R"(set save_first_time_open "1/3/2027 4:00 AM"
            set save_last_time_open "2027-01-01T09:00:00"
            set user_level 0)",
         true, 0, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save);
        Playtest::Driver driver;
        driver.RunScript(c.save);
        driver.Run("until button play");
        EXPECT_EQ(DataManager::FirstTimeOpen(), c.isFirstStart);
        EXPECT_EQ(DataManager::DayBack(), c.dayBack);
        EXPECT_EQ(DataManager::TimeSleep(), c.timeSleep);
        EXPECT_EQ(DataManager::UserType(), c.userType);

        // 200000 seconds are 2 days and about 7.5 hours, so both counts rise by whole days, to 2
        // for the sleep.
        driver.RunScript("clock +200000\nrestart\nuntil button play");
        EXPECT_FALSE(DataManager::FirstTimeOpen());
        EXPECT_EQ(DataManager::DayBack(), c.dayBack + 2);
        EXPECT_EQ(DataManager::TimeSleep(), 2);
    }
}

TEST(HomeManagerTest, TheTitleComesWithThePlayButtonAndStays) {
    Playtest::Driver driver;
    driver.Run("until text Loading");
    const Ref<HomeManager> home = Node::FindComponent<HomeManager>();
    EXPECT_FALSE(home->logoAnimation->GetNode().IsActive());

    driver.Run("until button play");
    EXPECT_TRUE(home->logoAnimation->GetNode().IsActive());
    EXPECT_EQ(home->logoAnimation->CurrentClip(), "animation");
    // Waiting past the end of the first clip shows that the second takes over and the title is not
    // hidden again.
    driver.Wait(home->logoAnimation->Duration("animation") + 5);
    EXPECT_TRUE(home->logoAnimation->GetNode().IsActive());
    EXPECT_EQ(home->logoAnimation->CurrentClip(), "animation2");
}

TEST(HomeManagerTest, TheDeviceLanguageIsCutDownToOneOfTheGames) {
    // A region is dropped where the plain language is offered, zh-CN is kept whole, and an empty
    // name falls back to English.
    for (const auto& [device, language] :
         {std::pair{"en-GB", "en"}, {"fr", "fr"}, {"fr-CA", "fr"}, {"pt-BR", "pt"}, {"", "en"}, {"zh-CN", "zh-CN"}})
        EXPECT_EQ(HomeManager::LanguageFor(device), language);
}

TEST(HomeManagerTest, AReturnDuringTheLoadingLeavesTheRemoteRecordsAlone) {
    Playtest::Driver driver;
    driver.RunScript("until scene Home\nfocus off\nwait 0.1\nfocus on\nwait 0.1");
    // Losing and regaining focus this early must not create the manager as a side effect.
    EXPECT_FALSE(RemoteConfigManager::InstanceExists());
    driver.RunScript("until popup ComeBack Popup\ntap continue\nuntil button play");
}

TEST(HomeManagerTest, ALaterVisitSkipsTheLoadingAndOnlyTheSecondButtonQuits) {
    Playtest::Driver driver;
    driver.Run("until button pause");
    GlobalUIManager::Instance().ShowTransitionScreen([] { Engine::Scenes::Load("Home"); });
    driver.RunUntil([&] { return driver.FindButton("play").has_value(); }, "the play button", 2.5);

    for (const std::string button : {"continue", "close", "quit"}) {
        // Checked at the start of each round, so the third check proves that neither continue nor
        // close has asked to quit.
        EXPECT_FALSE(Engine::World::Current().WantsQuit());
        driver.RunScript("until button pause\ntap pause\nwait 0.5\ntap back\nuntil popup Quit Popup\ntap " + button);
        driver.Wait(0.5);
    }
    EXPECT_TRUE(Engine::World::Current().WantsQuit());
}

} // namespace
