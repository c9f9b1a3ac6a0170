/*
 * Lets a script wait for, check and report what the player would see. Conditions are read once
 * into functions that look at the live game whenever they are called: until calls one repeatedly
 * while the game runs, and check calls it once. The same helpers for popups, buttons and texts
 * feed the state report, which also goes into the message of a failed check. Buttons and texts
 * come from the engine's current view, so nothing is cached between commands.
 */
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/ui_probe.h"
#include "platform/analytics.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "ui/global/global_ui_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Playtest {

using Engine::Json;

namespace {

// InstanceExists is asked first because scripts may run before the global UI is there. The callers
// take null as "no popup".
Ref<ScreenManager> PopupManager() {
    return GlobalUIManager::InstanceExists() ? GlobalUIManager::Instance().PopupManager() : nullptr;
}

bool IsCovered() {
    return GlobalUIManager::InstanceExists() && GlobalUIManager::Instance().IsCovered();
}

// Top last.
std::vector<std::string> OpenPopups() {
    std::vector<std::string> names;
    const Ref<ScreenManager> manager = PopupManager();
    if (!manager)
        return names;
    // The manager's current screen is left out of this walk and added afterwards, so it comes last
    // wherever it sits in the tree.
    for (const Ref<BaseScreen>& screen : Node::Root().GetAllInChildren<BaseScreen>())
        if (screen->isVisible && screen != manager->Current())
            names.push_back(screen->GetNode().Name());
    if (const Ref<BaseScreen> current = manager->Current(); current && current->isVisible)
        names.push_back(current->GetNode().Name());
    return names;
}

// Prefers the close button, as a player would, and hides the popup through the manager only where
// there is none. The manager must exist, which PopupTakesInput has already shown when
// DismissPopups gets here.
void ClosePopup(Driver& driver) {
    if (driver.FindButton("close"))
        driver.Tap("close");
    else
        PopupManager()->Hide();
}

// Closes popups as they come, until the wanted one takes input or, if none is wanted, no more come.
void DismissPopups(Driver& driver, const std::string& wanted) {
    constexpr double kQuietSeconds = 1.5;
    double lastSeen = Engine::Time::RealNow();
    // This condition also acts: RunUntil calls it again and again, and each call may close one
    // popup.
    const auto isDone = [&] {
        // Any visible popup restarts the quiet time, even one that is still moving and cannot be
        // closed yet. If the last is seen at 10.0 s, an unnamed dismissal ends just after 11.5 s.
        if (const std::string top = TopPopup(); !top.empty()) {
            lastSeen = Engine::Time::RealNow();
            // The wanted popup is tested for before the closing step, or it would be closed as
            // soon as it took input.
            if (PopupTakesInput(top) && top == wanted)
                return true;
            if (PopupTakesInput(top))
                ClosePopup(driver);
        }
        // When a popup is wanted, silence does not end the wait, so a late one is still caught.
        return wanted.empty() && Engine::Time::RealNow() > lastSeen + kQuietSeconds;
    };
    driver.RunUntil(isDone, wanted.empty() ? "the last popup" : wanted);
}

// The name alone is not enough: a scene about to be replaced, or one under a cover, would lose the
// taps that follow.
bool SceneTakesInput(const std::string& name) {
    return Engine::Scenes::ActiveName() == name && !Engine::Scenes::IsLoadPending() && !IsCovered();
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const auto& text : Engine::UiProbe::VisibleTexts())
        texts.push_back(text->PlainText());
    return texts;
}

// The piece may stand anywhere in a text, and case counts. With no visible texts the answer is
// false.
bool AnyContains(const std::vector<std::string>& texts, std::string_view piece) {
    return std::ranges::any_of(texts, [&](const std::string& text) { return text.find(piece) != std::string::npos; });
}

Json ToJson(const std::vector<std::string>& texts) {
    Json array = Json::Array();
    for (const std::string& text : texts)
        array.Add(text);
    return array;
}

// Turns y back to count from the top and rounds to whole pixels, so the reported numbers can be
// given to tap as they are. At a height of 1920, a button at y 1620 is reported at 300.
Json ToJson(const std::vector<TapTarget>& buttons) {
    Json array = Json::Array();
    for (const TapTarget& button : buttons)
        array.Add(Json::Object()
                      .Set("name", button.name)
                      .Set("label", button.label)
                      .Set("x", std::lround(button.position.x))
                      .Set("y", std::lround(Engine::Screen::Height() - button.position.y)));
    return array;
}

// The visit keeps each value's own type, so a number is not reported as a string.
Json ToJson(const std::vector<Platform::AnalyticsEvent>& events) {
    Json array = Json::Array();
    for (const Platform::AnalyticsEvent& event : events) {
        // Pairs, as in the journal: a name may come twice.
        Json parameters = Json::Array();
        for (const auto& [name, value] : event.parameters)
            parameters.Add(Json::Array().Add(name).Add(std::visit([](const auto& held) { return Json(held); }, value)));
        array.Add(Json::Object().Set("name", event.name).Set("params", parameters));
    }
    return array;
}

// Each entry reads its arguments at once and captures them by value, because the returned function
// outlives the argument list and may be called many times.
void AddConditions(Driver& driver) {
    driver.AddCondition("scene", [](Driver&, Arguments& arguments) {
        return [name = arguments.Name()] { return SceneTakesInput(name); };
    });
    driver.AddCondition("popup", [](Driver&, Arguments& arguments) {
        return [name = arguments.Name()] { return PopupTakesInput(name); };
    });
    driver.AddCondition("button", [](Driver& d, Arguments& arguments) {
        return [&d, name = arguments.Name()] { return d.FindButton(name).has_value(); };
    });
    driver.AddCondition("text", [](Driver&, Arguments& arguments) {
        return [piece = arguments.Name()] { return AnyContains(VisibleTexts(), piece); };
    });
    // Reads the condition that follows and turns it round, so "no popup Shop" holds while "popup
    // Shop" does not. That includes the time in which Shop is open but still moving.
    driver.AddCondition("no", [](Driver& d, Arguments& arguments) { return std::not_fn(d.ReadCondition(arguments)); });
}

} // namespace

// An empty name stands for no visible popup, and DismissPopups relies on that.
std::string TopPopup() {
    const Ref<BaseScreen> popup = PopupManager() ? PopupManager()->Current() : nullptr;
    return popup && popup->isVisible ? popup->GetNode().Name() : std::string{};
}

// Only the manager's current popup can pass, and only when it has stopped moving, is not locked
// and has no cover over it. A tap sent earlier could be lost.
bool PopupTakesInput(const std::string& name) {
    const Ref<BaseScreen> popup = PopupManager() ? PopupManager()->Current() : nullptr;
    return popup && popup->GetNode().Name() == name && !popup->IsTransitioning() && !popup->IsLocked() && !IsCovered();
}

void AddWatchingCommands(Driver& driver) {
    AddConditions(driver);
    driver.AddCommand("until", [](Driver& d, Arguments& arguments, Json&) {
        // Rest is taken from a copy, so the words are still there for ReadCondition on the next
        // line.
        const std::string what = Arguments(arguments).Rest();
        d.RunUntil(d.ReadCondition(arguments), what);
    });
    driver.AddCommand("check", [](Driver& d, Arguments& arguments, Json&) {
        const std::string what = Arguments(arguments).Rest();
        // The condition is tested once, with no waiting, and the whole state goes into the error
        // to show what was there instead.
        if (!d.ReadCondition(arguments)())
            throw std::runtime_error(fmt::format("not so: {}; {}", what, d.State().Dump()));
    });
    driver.AddCommand("dismiss", [](Driver& d, Arguments& arguments, Json&) { DismissPopups(d, arguments.Rest()); });
    // No error line since the last check, or exactly that many, each holding the text.
    driver.AddCommand("check-log", [](Driver& d, Arguments& arguments, Json&) {
        // "check-log 2 timeout" needs exactly two error lines, both with "timeout" in them. A
        // third line fails it, and so does one without the word.
        const int expected = arguments.IsEmpty() ? 0 : arguments.Integer();
        // IsEmpty is asked again after the number has been read, so a count may stand without a
        // text.
        const std::string text = arguments.IsEmpty() ? "" : arguments.Name();
        const std::vector<std::string> errors = d.TakeErrorLines();
        const auto isExpected = [&](const std::string& line) { return line.find(text) != std::string::npos; };
        if (std::ssize(errors) != expected || !std::ranges::all_of(errors, isExpected))
            throw std::runtime_error(
                fmt::format("expected {} error lines with \"{}\", not: {}", expected, text, fmt::join(errors, " / ")));
    });

    // The source is called later, whenever State is asked for, so the driver it holds by reference
    // must still exist then.
    driver.AddStateSource([&driver](Json& state) {
        state.Set("scene", Engine::Scenes::ActiveName())
            .Set("popups", ToJson(OpenPopups()))
            .Set("buttons", ToJson(driver.Buttons()))
            .Set("texts", ToJson(VisibleTexts()));
    });
    driver.AddCommand("state", [](Driver& d, Arguments&, Json& answer) {
        for (const auto& [key, value] : d.State().Members())
            answer.Set(key, value);
    });
    driver.AddCommand("events", [](Driver&, Arguments&, Json& answer) {
        answer.Set("events", ToJson(Platform::GetAnalytics().DrainEvents()));
    });
    driver.AddCommand("screenshot", [](Driver& d, Arguments& arguments, Json&) {
        // Before the first scene is active there is nothing to draw, so the game is stepped once.
        if (Engine::Scenes::ActiveName().empty())
            d.Step();
        Engine::Renderer::SaveScreenshot(Engine::Node::Root(), arguments.Name());
    });
    driver.AddCommand("picture", [](Driver& d, Arguments& arguments, Json&) {
        const std::string file = arguments.Word() + ".png";
        // Without a picture folder the command does nothing, so one script serves runs with and
        // without pictures.
        if (const std::filesystem::path& folder = d.GetOptions().pictureFolder; !folder.empty()) {
            std::filesystem::create_directories(folder);
            Engine::Renderer::SaveScreenshot(Engine::Node::Root(), folder / file);
        }
    });
}

} // namespace Playtest
