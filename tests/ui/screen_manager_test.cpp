/*
 * Checks the order in which the screen manager shows, interrupts, restores and closes popups. The
 * fixture builds a scene with four popups, A to D, and logs each onShow in one string, so a popup
 * that is shown again after an interruption appears twice. Tests drive the manager with a small
 * script language that Play splits into words and Do carries out. Answer presses a close button as
 * a player could, and the press runs through Pay and HidePopup back into the manager, which then
 * brings up what is waiting. Settle must run between presses that are meant to reach different
 * popups.
 */
#include "ui/screens/screen_manager.h"

#include "core/game_services_test.h"
#include "core/text_parsing.h"
#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/ui_probe.h"
#include "ui/kit/kit.h"
#include "ui/screens/gui_base_popup.h"
#include "ui/screens/scene_canvases.h"

#include <random>

namespace {

// Has no guard of its own against a second press.
class PayingPopup : public GUIBasePopup {
public:
    // Both the close button and a second button on the popup's own node lead to Pay, so payments
    // counts each press that gets through, whichever button took it.
    static PayingPopup& Build(Node& parent, std::string name = "Copy") {
        auto [popup, frame] = Create<PayingPopup>(parent, std::move(name), {});
        frame.close->onClick.Connect(&popup, &PayingPopup::Pay);
        popup.GetNode().Add<Button>().onClick.Connect(&popup, &PayingPopup::Pay);
        return popup;
    }

    void Pay() {
        ++payments;
        HidePopup();
    }
    void OnShow() override {
        if (isBroken)
            throw std::runtime_error("broken");
    }
    void OnAnimationOutEnd() override {
        // The action is taken out of the field before it runs, so it runs once even if it queues
        // this same popup again. It comes before the base call, while the exit isn't finished yet.
        Invoke(std::exchange(beforeEnd, nullptr));
        GUIBasePopup::OnAnimationOutEnd();
    }

    int payments = 0;
    bool isBroken = false;
    Action beforeEnd;
};

class ScreenManagerTest : public GameServicesTest {
protected:
    ScreenManagerTest() { BuildScene(); }

    void BuildScene() {
        // The new world comes first, since the nodes below are created in it. Tests call
        // BuildScene again for each case, so no queue or log carries over.
        world.emplace();
        shown.clear();
        const Engine::BuildScope scope;
        Node& popups = SceneCanvases::Build().popups;
        manager = popups.Get<ScreenManager>();
        for (const char* name : {"A", "B", "C", "D"})
            PayingPopup::Build(popups, name).onShow.Connect(manager.Get(), [this, name](auto) { shown += name; });
    }

    PayingPopup& Popup(const std::string& name) { return manager->GetScreenByName<PayingPopup>(name); }
    // 180 frames are three seconds, at the pace at which 20 make a third of a second.
    void Settle() { Step(180); }

    // Presses the close button that a player can reach, if there is one.
    bool Answer() {
        // The probe lists what can be pressed now, so a popup that is covered or sliding out is
        // passed over.
        for (const auto& button : Engine::UiProbe::Buttons()) {
            if (button.name == "close") {
                button.button->Submit();
                return true;
            }
        }
        return false;
    }

    // "A" queues that popup; "A!" forces it, "A^" opens it on top, "A>" makes it the next, "A+" keeps duplicates, and
    // "A=" shows it past the queue. A "@" before any of these waits for the last moment of the current popup's exit.
    // "." lets all settle, "," passes a third of a second, "x" answers, "xx" taps the current popup's close button
    // twice in one frame, "hide" and "all" call Hide and HideAll.
    void Do(const std::string& word) {
        // The whole words are compared first and "@" next, before the last character is looked at.
        // So "@A=" is put off as a whole and later run as "A=", instead of being read as a popup
        // named "@".
        static const std::map<char, PopupAction> kActions{{'!', PopupAction::FORCE},
                                                          {'^', PopupAction::FORCE_WITHOUT_CLOSE_PREV_POPUP},
                                                          {'>', PopupAction::RIGHT_NEXT}};
        if (word == ".")
            Settle();
        else if (word == ",")
            Step(20);
        else if (word == "x")
            EXPECT_TRUE(Answer());
        else if (word == "xx")
            for (int tap = 0; tap < 2; ++tap)
                manager->Current()->cancelSelection.As<Button>()->Submit();
        else if (word == "hide")
            manager->Hide();
        else if (word == "all")
            manager->HideAll();
        else if (word[0] == '@')
            manager->Current().As<PayingPopup>()->beforeEnd = [this, word] { Do(word.substr(1)); };
        else if (word.back() == '=')
            manager->Show(word.substr(0, 1));
        else if (kActions.contains(word.back()))
            manager->AddPopup(word.substr(0, 1), kActions.at(word.back()));
        else
            manager->AddPopup(word.substr(0, 1), PopupAction::NORMAL, word.back() == '+');
    }
    void Play(const std::string& script) {
        for (const std::string& word : TextParsing::Split(script, ' '))
            Do(word);
    }

    Ref<ScreenManager> manager;
    std::string shown;
};

TEST_F(ScreenManagerTest, EveryQueuedPopupIsShownAndAnswered) {
    // shown holds the names in order of onShow, answered in order of presses on the close button.
    // They differ where a popup is interrupted: in "forced", C closes A, is answered first, and A
    // then returns ahead of B, giving ACAB and CAB.
    struct Case {
        const char* what;
        const char* script;
        const char* shown;
        const char* answered;
    };
    // Some rules behind the rows: a normal request for a popup that waits moves it to the back, so
    // "A B C B" gives A, C, B, and one for the popup on show does nothing. A popup opened on top
    // leaves the one below open, which is therefore not logged again when it is uncovered. In "on
    // top twice" the repeated C^ adds nothing and D waits for C, so the answers run C, D, A, B.
    const Case cases[] = {
        {"in order", "A B C", "ABC", "ABC"},
        {"right next", "A B . C>", "ACB", "ACB"},
        {"queued again", "A B C B . A", "ACB", "ACB"},
        {"a duplicate kept", "A A+", "AA", "AA"},
        {"forced", "A B . C!", "ACAB", "CAB"},
        {"forced with nothing to interrupt", "A!", "A", "A"},
        {"forced twice", "A . B! C!", "ACBA", "CBA"},
        {"the same forced twice", "A . B! B!", "ABA", "BA"},
        {"forced while the head slides in", "A , B!", "ABA", "BA"},
        {"forced before the head's first tick", "A B!", "ABA", "BA"},
        {"on top", "A B . C^", "ACB", "CAB"},
        {"on top of a forced one", "A . B! . C^", "ABCA", "CBA"},
        {"on top twice", "A B . C^ C^ . D^", "ACDB", "CDAB"},
        {"on top of nothing", "A . x . B^ C", "ABC", "ABC"},
        {"on top of one that is closing", "A C . x B^", "ABC", "ABC"},
        {"forced while the head is closing", "A C . x B!", "ABC", "ABC"},
        {"queued and forced while one is on top", "A . B^ . C D!", "ABDAC", "BDAC"},
        {"queued while the stack is dirty", "A= . x B", "AB", "AB"},
        {"queued over one that was shown directly", "A= . B", "ABA", "BA"},
        {"queued from the closing one's callback", "A . @B x", "AB", "AB"},
        {"queued again from its own callback", "A . @A x", "AA", "AA"},
        {"a Hide with nothing to hide", "hide A", "A", "A"},
        {"a double tap", "A B . xx", "AB", "AB"},
        {"a double tap on one that was forced", "A . B! . xx", "ABA", "BA"},
        {"a Hide before the first tick", "A hide", "A", "A"},
        {"a Hide during the slide", "A , hide", "A", "A"},
        {"HideAll before the first tick", "A B all", "AB", "AB"},
        {"HideAll during the slide", "A B , all", "AB", "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuildScene();
        // Counts the presses that the button accepts, so in the double tap rows a second tap that
        // got through would add a letter.
        std::string answered;
        for (const char* name : {"A", "B", "C", "D"})
            Popup(name).cancelSelection.As<Button>()->onClick.Connect(manager.Get(), [&, name] { answered += name; });

        Play(c.script);
        do
            Settle();
        while (answered.size() < 10 && Answer());

        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(answered, c.answered);
        // The popups still exist as nodes, so an empty result means that none of them is active.
        EXPECT_EQ(manager->ScreenQueueCount(), 0);
        EXPECT_THAT(manager->GetNode().GetAllInChildren<BaseScreen>(), testing::IsEmpty());
    }
}

TEST_F(ScreenManagerTest, NoOrderOfRequestsJamsTheQueue) {
    const std::string requests[] = {"A",  "B",  "C>", "A+", "A!", "B!",   "C!",
                                    "B^", "C^", "D^", "A=", "D=", "hide", "all"};
    // A fixed seed gives the same requests on each run. Taking remainders of the raw numbers keeps
    // them equal across standard libraries, which a distribution would not promise.
    std::mt19937 chance(1);
    for (int round = 0; round < 100; ++round) {
        BuildScene();
        std::string script;
        for (int i = 0; i < 8; ++i) {
            const std::string& request = requests[chance() % std::size(requests)];
            // About a third of the requests follow the previous one's successor without a frame
            // between them; the others leave 0 to 69 frames, enough to land before, during or
            // after a slide.
            const int frames = chance() % 3 == 0 ? 0 : static_cast<int>(chance() % 70);
            script += request + " (" + std::to_string(frames) + ") ";
            Do(request);
            Step(frames);
        }
        int answers = 0;
        do
            Settle();
        while (++answers < 30 && Answer());
        ASSERT_EQ(manager->ScreenQueueCount(), 0) << script;
        ASSERT_THAT(manager->GetNode().GetAllInChildren<BaseScreen>(), testing::IsEmpty()) << script;
    }
}

TEST_F(ScreenManagerTest, APopupTakesNoPressOnceItIsOnItsWayOut) {
    for (const char* wayOut : {"hide", "all", "B!", "B^", "B="}) {
        SCOPED_TRACE(wayOut);
        BuildScene();
        Play("A .");
        Do(wayOut);
        // The first pass presses before any frame has run, so the popup must refuse from the
        // moment it is told to leave or is covered, not from the next tick.
        for (int frame = 0; frame < 30; ++frame, Step())
            for (const Ref<Button>& button : Popup("A").GetNode().GetAllInChildren<Button>())
                button->Submit();
        EXPECT_EQ(Popup("A").payments, 0);
    }
}

TEST_F(ScreenManagerTest, TheCancelKeyPressesTheCloseButton) {
    Play("A .");
    Engine::Input::FeedKey(Engine::Key::Cancel);
    Settle();
    EXPECT_EQ(Popup("A").payments, 1);
}

TEST_F(ScreenManagerTest, TheStackHonoursPrioritiesAndHideAllAndShowWaits) {
    // A is open with a higher priority, so B waits although it was shown past the queue, and
    // appears once A is answered.
    Popup("B").layerPriority = ScreenManager::LayerPriority::Low;
    Play("A= . B= .");
    EXPECT_EQ(shown, "A");
    Play("x .");
    EXPECT_EQ(shown, "AB");

    manager->HideAllAndShow("C");
    // C must not show within 29 frames and must have shown after 41.
    Step(29);
    EXPECT_EQ(shown, "AB");
    Step(12);
    EXPECT_EQ(shown, "ABC");
}

TEST_F(ScreenManagerTest, ACopyIsDestroyedWhenItCloses) {
    Popup("A").buildCopy = [](Node& parent) -> BaseScreen& { return PayingPopup::Build(parent); };
    const Ref<PayingPopup> copy = manager->ShowPopup<PayingPopup>("A");
    // Build names the copy "Copy", so the manager has renamed it.
    EXPECT_EQ(copy->GetNode().Name(), "A (5)");
    Play(". x .");
    // The reference turns empty when its node is destroyed, while the original A stays registered.
    EXPECT_FALSE(copy);
    EXPECT_TRUE(manager->IsScreenAvailable("A"));
}

TEST_F(ScreenManagerTest, AnUnknownNameThrowsAndChangesNothing) {
    EXPECT_THAT([&] { manager->AddPopup("E"); },
                testing::ThrowsMessage<std::out_of_range>(
                    testing::StrEq("ScreenManager: Show failed. Screen with name 'E' does not exist.")));
    Play("A .");
    // The name has to be checked before anything is hidden: the "x" below still needs A to be
    // open.
    EXPECT_THROW(manager->HideAllAndShow("E"), std::out_of_range);
    Play(". x");
}

TEST_F(ScreenManagerTest, APopupThatThrowsDoesNotStopTheOthers) {
    Popup("A").isBroken = true;
    Play("A B . x .");
    // OnShow throws before A is logged, so only B appears, and the engine holds exactly one caught
    // exception.
    EXPECT_EQ(shown, "B");
    EXPECT_THAT(Engine::TakeCaughtExceptions(), testing::SizeIs(1));
}

TEST_F(ScreenManagerTest, TheFrameRateRisesForTheSlidesAndTheShadowKeepsItsAlpha) {
    std::vector<int> rates;
    // The rates follow the steps: 60 during the slide, 30 with A at rest, 60 after it has closed,
    // and 30 with A open again. The last step also cuts a slide short, so the next one must not
    // take a half-faded shadow as its full alpha.
    for (const char* step : {"A ,", ".", "x .", "A , all . A ."}) {
        Play(step);
        rates.push_back(Engine::Time::TargetFrameRate());
    }
    EXPECT_THAT(rates, testing::ElementsAre(60, 30, 60, 30));
    EXPECT_FLOAT_EQ(Popup("A").GetNode().Get<Image>()->Alpha(), Kit::Palette::kShadow.a);
}

} // namespace
