/*
 * Builds buttons and popups with the kit in a bare world and checks what a player could press,
 * read and see. Most tests change a control, step a frame where layout or input needs it, and then
 * read sprites, rectangles or the list of pressable buttons.
 */
#include "ui/kit/kit.h"

#include "engine/ui/ui_probe.h"
#include "support/world_test.h"

namespace {

class KitTest : public WorldTest {
protected:
    static std::vector<std::string> PressableButtons() {
        std::vector<std::string> names;
        for (const auto& button : Engine::UiProbe::Buttons())
            names.push_back(button.name);
        return names;
    }

    // The base class is constructed before this member, so the world exists when the canvas is
    // created.
    Node& screen = Kit::SceneCanvas(Node::Create("Canvas"));
};

TEST_F(KitTest, APopupBlocksTheScreenEvenWhileItsButtonsAreOff) {
    Kit::RoundButton(screen, "pause", "ui/icon_pause", {300, 580});
    Node& root = screen.AddChild("Popup");
    const auto frame = Kit::Popup(root, {.title = "Level 12", .flumo = true});
    Kit::PillButton(frame.body, "next", "Next", {0, -216});
    // The glow is added after the button and lies over it, yet next must stay pressable.
    Kit::Glow(frame.body, {0, -216}, 900);
    Step();
    EXPECT_THAT(PressableButtons(), testing::UnorderedElementsAre("close", "next"));

    // With its own buttons off, the popup still has to cover pause, so the list is empty rather
    // than holding pause.
    root.GetInChildren<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_THAT(PressableButtons(), testing::IsEmpty());
}

TEST_F(KitTest, ACrowdedButtonKeepsItsWordsOnItsFace) {
    const Button& button = Kit::PriceButton(screen, "buy", "Weiterspielen", {});
    Text& label = Kit::LabelOf(button);
    Text& price = Kit::PriceOf(button).SetText("1200");
    Step();

    const Rect body = button.GetNode().WorldRect();
    const Rect coin = Kit::IconOf(button).GetNode().WorldRect();
    // From left to right the face holds label, coin and price. The long word has to shrink to fit
    // between the left edge and the coin.
    EXPECT_GT(label.GetNode().WorldRect().min.x, body.min.x);
    EXPECT_LT(label.GetNode().WorldRect().max.x, coin.min.x);
    EXPECT_LT(price.GetNode().WorldRect().max.x, body.max.x);
    EXPECT_FALSE(label.Overflows());
    EXPECT_FALSE(price.Overflows());

    label.SetText("Go");
    price.SetText("90");
    Step();
    // Fitting starts from the full size each time, so a short text gets it back after a long one
    // had shrunk it.
    EXPECT_EQ(price.FittedFontSize(), price.FontSize());
}

TEST_F(KitTest, AButtonIsGreyWhileItIsOffAndComesBackInItsLatestTone) {
    Button& button = Kit::PillButton(screen, "claim", "Claim", {});
    const Image& body = *button.GetNode().Get<Image>();
    button.SetInteractable(false);
    // The tone set while the button is off is remembered but not shown: the sprite stays grey
    // until the button is on again, then turns gold.
    Kit::SetTone(button, Kit::Tone::Gold);
    EXPECT_EQ(body.GetSprite().Name(), "ui/button_grey");
    button.SetInteractable(true);
    EXPECT_EQ(body.GetSprite().Name(), "ui/button_gold");
    EXPECT_EQ(Kit::LabelOf(button).OutlineColor(), Kit::OutlineOf(Kit::Tone::Gold));
}

TEST_F(KitTest, AButtonThatIsNotYetReadyIsFadedInItsToneAndAnswersOnceReady) {
    Button& button = Kit::PillButton(screen, "next", "Next", {});
    int presses = 0;
    button.onClick.Connect(&button, [&presses] { ++presses; });
    Kit::SetReady(button, false);
    Step();
    EXPECT_THAT(PressableButtons(), testing::IsEmpty());
    // Submit goes straight to the button, so this shows that the button itself refuses the press,
    // not just that a pointer can't reach it.
    button.Submit();
    EXPECT_EQ(presses, 0);
    // Unlike a button that is off, one that isn't ready keeps its tone and is only faded.
    EXPECT_EQ(button.GetNode().Get<Image>()->GetSprite().Name(), "ui/button_green");
    EXPECT_LT(button.GetNode().Get<CanvasGroup>()->Alpha(), 1);

    Kit::SetReady(button, true);
    EXPECT_THAT(PressableButtons(), testing::ElementsAre("next"));
    button.Submit();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(button.GetNode().Get<CanvasGroup>()->Alpha(), 1);
}

} // namespace
