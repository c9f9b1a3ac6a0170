/*
 * Sends presses, releases, text and keys through the event system and compares the names of
 * clicked buttons with what should have been reached. Positions are offsets from the middle of the
 * canvas, and buttons overlap there on purpose so that hit order decides. Scenes change between
 * press and release, or between two taps, to pin down which state counts at which moment. The
 * final test compares the probe's list of buttons and texts with what taps really reach.
 */
#include "engine/ui/event_system.h"

#include "engine/text/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_probe.h"
#include "ui_test.h"

namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using EventSystemTest = UiTest;

TEST_F(EventSystemTest, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    AddButton(canvas, "left", {-100, 0});
    AddButton(canvas, "right", {100, 0});
    EXPECT_EQ(Tap({-100, 0}), "left");

    clicks.clear();
    Press({-100, 0});
    // Ends over a button that did not get the press, and the next pair starts over empty space;
    // neither makes a click.
    Release({100, 0});
    Press({0, 300});
    Release({100, 0});
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(EventSystemTest, AButtonThatSlidesFromUnderAStillFingerIsClickedUnlessItIsCoveredMeanwhile) {
    AddButton(canvas, "under");
    Node& sliding = AddButton(canvas, "sliding").GetNode();
    Press({});
    sliding.SetAnchoredPosition({-300, 0});
    // The finger has not moved, so the click goes to the button it pressed, although "under" is
    // now beneath it.
    Release({});
    EXPECT_THAT(clicks, ElementsAre("sliding"));

    clicks.clear();
    Press({-300, 0});
    sliding.SetAnchoredPosition({});
    // A fully transparent image still catches the pointer, which takes the click from the button
    // that slid away.
    canvas.AddChild("Cover").Sized(2000, 2000).Add<Image>(Color::Clear());
    Release({-300, 0});
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(EventSystemTest, WhatIsDrawnLastIsHitFirst) {
    Button& first = AddButton(canvas, "first");
    AddButton(canvas, "second");
    EXPECT_EQ(Tap({}), "second");

    first.GetNode().Add<Canvas>(SortingLayer::UI, 1);
    EXPECT_EQ(Tap({}), "first");

    // The sorting layer outranks the order within it: 500 on Default stays below 1 on UI. Once
    // both are on UI, 500 beats 1.
    Canvas& other = Node::Create("Other").Add<Canvas>(SortingLayer::Default, 500);
    AddButton(other.GetNode(), "other");
    EXPECT_EQ(Tap({}), "first");
    other.SetSortingLayer(SortingLayer::UI);
    EXPECT_EQ(Tap({}), "other");
}

TEST_F(EventSystemTest, ACoverBlocksUnlessSomethingLetsThePointerThrough) {
    AddButton(canvas, "below");
    // Each way receives the cover and changes it, its image or its parent so that a tap reaches
    // the button below.
    const std::pair<const char*, std::function<void(Node&)>> ways[] = {
        {"inactive", [](Node& cover) { cover.SetActive(false); }},
        {"disabled image", [](Node& cover) { cover.Get<Image>()->SetEnabled(false); }},
        {"no target", [](Node& cover) { cover.Get<Image>()->SetRaycastTarget(false); }},
        {"group", [](Node& cover) { cover.Parent()->Add<CanvasGroup>().SetBlocksRaycasts(false); }},
        {"collapsed",
         [](Node& cover) {
             // Flattened to no height, the cover has no area left to hit.
             cover.SetLocalScale({1, 0});
         }},
        {"clipped", [](Node& cover) { cover.Parent()->At(0, 200).Add<Clip>(); }},
    };
    for (const auto& [name, letThrough] : ways) {
        // Covers from earlier rounds stay in the scene. They already let the pointer through, so
        // the first tap tests the new one. The parent is small, so that moving it up by 200 with a
        // Clip cuts off the part of the cover over the middle.
        Node& cover = canvas.AddChild("Parent").Sized(50, 50).AddChild("Cover").Sized(900, 900);
        cover.Add<Image>(Color::Clear());
        EXPECT_EQ(Tap({}), "") << name;
        letThrough(cover);
        EXPECT_EQ(Tap({}), "below") << name;
    }
}

TEST_F(EventSystemTest, AButtonThatIsSwitchedOffStillShieldsWhatIsBelow) {
    AddButton(canvas, "below");
    auto& group = canvas.AddChild("Group").Add<CanvasGroup>();
    Button& button = AddButton(group.GetNode(), "above");

    group.SetInteractable(false);
    // An empty result rather than "below": the switched-off button still absorbs the tap.
    EXPECT_EQ(Tap({}), "");
    group.SetInteractable(true);
    Press({});
    // Switching off between press and release is enough to prevent the click.
    button.SetInteractable(false);
    Release({});
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(EventSystemTest, AButtonTakesTouchesOnItsChildrenAndItsEnlargedArea) {
    // The touch area of 88 reaches 44 from the middle, so 43 hits and 46 misses, although the
    // button itself ends at 20. Pressing halves the scale under the finger, and the release at the
    // same spot must still count.
    Button& button = AddButton(canvas, "small", {}, {40, 40}).SetMinTouchSize({88, 88}).SetLook({.pressedScale = 0.5f});
    button.GetNode().AddChild("Badge").At(100, 0).Sized(20, 20).Add<Image>();
    EXPECT_EQ(Tap({43, -43}), "small");
    EXPECT_EQ(Tap({100, 0}), "small");
    EXPECT_EQ(Tap({46, 0}), "");
}

TEST_F(EventSystemTest, ThePressedLookIsAlwaysUndoneButNeverUndoesAnAnimation) {
    Node& node = AddButton(canvas, "button").SetLook({.pressedScale = 0.5f}).GetNode().SetLocalScale(2);
    Press({});
    // The pressed scale multiplies the node's own: 2 * 0.5 = 1.
    EXPECT_THAT(node.LocalScale(), IsNear(1, 1));
    node.SetActive(false);
    // Deactivation undoes the look at once, without waiting for a release.
    EXPECT_THAT(node.LocalScale(), IsNear(2, 2));
    Release({});

    node.SetActive(true);
    Press({});
    // Something else has set the scale during the press. Restoring the remembered 2 on release
    // would overwrite it, so 3 has to stay.
    node.SetLocalScale(3);
    Release({});
    EXPECT_THAT(node.LocalScale(), IsNear(3, 3));
}

TEST_F(EventSystemTest, ThePointerIsOverTheUiOnTheFrameInWhichItsClickHidesTheButton) {
    Button& button = AddButton(canvas, "close");
    // Runs during the release, so the button is hidden and marked for destruction while its click
    // is still being handled.
    button.onClick.Connect(&button, [&] { button.GetNode().SetActive(false).Destroy(); });
    const EventSystem& events = EventSystem::Current();

    Press({0, 300});
    EXPECT_FALSE(events.IsPointerOverUI());
    Release({0, 300});
    Press({});
    EXPECT_TRUE(events.IsPointerOverUI());
    Release({});
    EXPECT_THAT(clicks, ElementsAre("close"));
    // The button is gone, but this frame's click was on the UI. Game code that asks later in the
    // frame must not take it for a tap on the world.
    EXPECT_TRUE(events.IsPointerOverUI());
    Step();
    EXPECT_FALSE(events.IsPointerOverUI());
}

TEST_F(EventSystemTest, AButtonMayBeDestroyedWhileItIsHeld) {
    AddButton(canvas, "below");
    Node& doomed = AddButton(canvas, "doomed").GetNode();
    Press({});
    doomed.Destroy();
    Step();
    Release({});
    // The destroyed button must not linger as the selection and receive the key, nor may the
    // release click "below".
    PressKey(Key::Submit);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(EventSystemTest, KeysReachTheSelectionUnlessItIsCovered) {
    struct CancelCounter : Component, CancelHandler {
        void OnCancel() override { ++count; }
        int count = 0;
    };
    Button& button = AddButton(canvas, "ok");
    const auto& cancels = button.GetNode().Add<CancelCounter>();
    button.Select();

    // The expected numbers are the same in both rounds, because the second round, under the
    // shadow, must add nothing.
    for (const bool covered : {false, true}) {
        if (covered)
            canvas.AddChild("Shadow").Stretch().Add<Image>();
        PressKey(Key::Submit);
        PressKey(Key::Cancel);
        EXPECT_THAT(clicks, ElementsAre("ok"));
        EXPECT_EQ(cancels.count, 1);
    }
}

TEST_F(EventSystemTest, AFieldTakesWholeCharactersWhileItIsSelected) {
    Node& node = canvas.AddChild("Field").Sized(300, 60);
    Text& label = node.Add<Text>();
    auto& field = node.Add<InputField>(label);
    std::vector<std::string> edits;
    field.onEndEdit.Connect(&field, [&](const std::string& text) { edits.push_back(text); });

    // No field is selected yet, so this text is dropped and must not turn up after the tap.
    Input::FeedText("lost");
    Step();
    Tap({});
    Input::FeedText("aéあ");
    Step();
    // Removes the whole last character, which is three bytes in UTF-8; taking one byte would leave
    // broken text.
    PressKey(Key::Backspace);
    PressKey(Key::Submit);
    EXPECT_THAT(edits, ElementsAre("aé"));
    EXPECT_EQ(label.GetText(), "aé");
}

TEST_F(EventSystemTest, TheProbeListsOnlyWhatAPlayerCanPressAndRead) {
    AddButton(canvas, "covered", {0, 300});
    // Drawn over "covered", which thereby drops out of the list, and itself covered in the middle
    // by "play".
    AddButton(canvas, "shadow", {}, {720, 1280});
    AddButton(canvas, "play", {}, {400, 400}).GetNode().AddChild("Label").Add<Text>("<size=40>Play</size>");
    AddButton(canvas, "off", {200, 400}).SetInteractable(false);
    // At 900 the button lies beyond the 640 that the shadow reaches upwards, so neither it nor its
    // text is listed.
    AddButton(canvas, "away", {0, 900}).GetNode().Add<Text>("Away");
    Node& faded = canvas.AddChild("Faded");
    faded.Add<Text>("Faded");
    faded.Add<CanvasGroup>().SetAlpha(0);
    canvas.AddChild("Collapsed").SetLocalScale(0).Add<Text>("Collapsed");

    const auto buttons = UiProbe::Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[1].label, "Play");
    // The probe reports screen positions, and Tap takes offsets from the middle, hence the
    // subtraction. For the shadow the point must lie outside "play", where a tap really reaches
    // it.
    EXPECT_EQ(Tap(buttons[0].position - OnScreen({})), "shadow");
    EXPECT_EQ(Tap(buttons[1].position - OnScreen({})), "play");

    const auto texts = UiProbe::VisibleTexts();
    ASSERT_EQ(texts.size(), 1u);
    // The faded group and the node scaled to 0 show nothing, so one text remains, read without its
    // size tag.
    EXPECT_EQ(texts[0]->PlainText(), "Play");
}

} // namespace
