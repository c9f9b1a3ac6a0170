/*
 * Drives the debug view's preference editor, its date converter and a few loose components as a
 * user would, through their fields and buttons. The fixture builds the view in the world that its
 * base has booted, and the tests then read the results from the preferences, the fields or the
 * log.
 */
#include "core/debug/debug_view_controller.h"
#include "core/debug/fps_display.h"
#include "core/debug/lirra_character_demo.h"
#include "core/debug/player_prefs_controller.h"
#include "core/debug/speed_test.h"
#include "core/game_services_test.h"
#include "ui/kit/kit.h"
#include "ui/screens/scene_canvases.h"

namespace {

using namespace PlayerPrefConsts;
using Zorvik::DebugView::PlayerPrefs_Item;

class DebugToolsTest : public GameServicesTest {
protected:
    // Answers with the editor's message.
    std::string Edit(const char* key, const char* text) {
        view.Open();
        editor.container->Find(key)->Get<PlayerPrefs_Item>()->Press();
        editor.valueField->SetText(text);
        editor.Save();
        return editor.messageText->GetText();
    }

    DebugViewController& view = DebugViewController::Build(SceneCanvases::Build().safeArea);
    // Bound through the view, so it has to be declared after it: members are initialized in the
    // order of their declaration.
    PlayerPrefsController& editor = *view.m_playerPrefs;
};

TEST_F(DebugToolsTest, TheEditorKeepsEachValuesTypeAndRefusesWhatDoesNotParse) {
    PlayerPrefUtils::SetInt(PREFS_CURRENT_LEVEL, 3);
    PlayerPrefUtils::SetFloat(SAVE_USER_SEGMENTATION, 1);
    PlayerPrefUtils::SetString(SAVE_LAST_TIME_OPEN, "then");

    // Spaces and quotes around a number are dropped, so this stores 12. The refused 1.5 must leave
    // that 12 in place, while a text keeps its space and quotes.
    EXPECT_EQ(Edit(PREFS_CURRENT_LEVEL, " '12' "), "Successfull!");
    EXPECT_NE(Edit(PREFS_CURRENT_LEVEL, "1.5"), "Successfull!");
    Edit(SAVE_USER_SEGMENTATION, "2.5");
    Edit(SAVE_LAST_TIME_OPEN, " '7'");
    EXPECT_EQ(PlayerPrefUtils::GetInt(PREFS_CURRENT_LEVEL), 12);
    EXPECT_EQ(PlayerPrefUtils::GetFloat(SAVE_USER_SEGMENTATION), 2.5f);
    EXPECT_EQ(PlayerPrefUtils::GetString(SAVE_LAST_TIME_OPEN), " '7'");
    // The view was opened four times for three keys, so opening it again must not add the items
    // twice.
    EXPECT_EQ(editor.container->ChildCount(), 3);
}

TEST_F(DebugToolsTest, DatesConvertBothWays) {
    editor.timeInSecondsField->SetText("1799056800");
    editor.ConvertToFormat();
    EXPECT_EQ(editor.timeInFormatField->GetText(), "2027-01-04T10:00:00");
    // Emptied first, so that the number can only come from the conversion back.
    editor.timeInSecondsField->SetText("");
    editor.ConvertToSeconds();
    EXPECT_EQ(editor.timeInSecondsField->GetText(), "1799056800");
    editor.timeInFormatField->SetText("Monday");
    editor.ConvertToSeconds();
    EXPECT_EQ(editor.timeInSecondsField->GetText(), "Wrong Format");
}

TEST_F(DebugToolsTest, TheDropInComponentsRun) {
    const Engine::Log::Capture log(Engine::Log::Level::Debug);
    Node& node = Node::Create("Experiments");
    const auto& skeleton = node.Add<Skeleton>("checkbox");
    const auto& meter = node.Add<FPSDisplay>();
    node.Add<LirraCharacterDemo>();
    node.Add<SpeedTest>();

    std::vector<std::string> clips;
    for (int i = 0; i < 3; ++i) {
        // At 60 frames a second the clip is sampled after 1, 11 and 21 seconds.
        Step(i == 0 ? 60 : 600);
        clips.emplace_back(skeleton.CurrentClip());
    }
    EXPECT_THAT(clips, testing::ElementsAre("checked", "normal", "checked"));
    EXPECT_NEAR(meter.FPS(), 60, 0.1f);
    EXPECT_TRUE(log.Contains("Queue2: "));
}

} // namespace
