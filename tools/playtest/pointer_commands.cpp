/*
 * Turns script words into taps, presses, moves and drags on the driver. Points are read in the
 * order they are written and turned from top-left to bottom-left coordinates on the way in. Named
 * targets go through the driver's list of buttons instead. The monkey command draws its choices
 * from the driver's own random generator and repeats them until its time is up.
 */
#include "engine/core/time.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace Playtest {

using Engine::Json;
using Engine::Vec2;

namespace {

// Scripts measure y from the top and the engine from the bottom: on a screen 1920 high, "100 300"
// becomes (100, 1620).
Vec2 ReadPoint(Arguments& arguments) {
    const double x = arguments.Number();
    return {x, Engine::Screen::Height() - arguments.Number()};
}

// Half of its taps are aimed at buttons, or it would hardly ever get past a popup.
void MonkeyAbout(Driver& driver) {
    Engine::RandomGenerator& chance = driver.Chance();
    const auto anywhere = [&] { return Vec2{chance.Value(), chance.Value()} * Engine::Screen::Size(); };
    const std::vector<TapTarget> buttons = driver.Buttons();
    // Emptiness is tested first, so Pick never gets an empty list.
    const Vec2 point = buttons.empty() || chance.Value() < 0.5f ? anywhere() : chance.Pick(buttons).position;

    // A roll below 60 taps once, 60 to 77 taps twice at the same point, 78 to 97 drags, and the
    // rest take the focus away for a moment.
    const int percent = chance.Range(0, 100);
    if (percent < 60) {
        driver.Tap(point);
    } else if (percent < 78) {
        driver.Tap(point);
        driver.Tap(point);
    } else if (percent < 98) {
        const Vec2 to = anywhere();
        driver.Drag(point, to, chance.Range(0.05f, 0.5f));
    } else {
        driver.GetGame().SetWindowFocus(false);
        driver.Wait(chance.Value());
        // Focus is given back within the same round, so the next one never starts without it.
        driver.GetGame().SetWindowFocus(true);
    }
    driver.Wait(chance.Range(0.0f, 0.5f));
}

} // namespace

void AddPointerCommands(Driver& driver) {
    driver.AddCommand("tap", [](Driver& d, Arguments& arguments, Json&) {
        if (arguments.IsNumberNext())
            d.Tap(ReadPoint(arguments));
        else
            d.Tap(arguments.Name());
    });
    driver.AddCommand("press", [](Driver& d, Arguments& arguments, Json&) { d.Press(ReadPoint(arguments)); });
    driver.AddCommand("move", [](Driver& d, Arguments& arguments, Json&) { d.Move(ReadPoint(arguments)); });
    driver.AddCommand("release", [](Driver& d, Arguments&, Json&) { d.Release(); });
    driver.AddCommand("drag", [](Driver& d, Arguments& arguments, Json&) {
        constexpr double kUsualSeconds = 0.3;
        // The points are read in separate statements because C++ leaves the order of evaluating
        // call arguments open, which could swap the two ends.
        const Vec2 from = ReadPoint(arguments);
        const Vec2 to = ReadPoint(arguments);
        d.Drag(from, to, arguments.IsEmpty() ? kUsualSeconds : arguments.Number());
    });
    driver.AddCommand("click", [](Driver& d, Arguments& arguments, Json&) {
        const std::string name = arguments.Name();
        // Unlike tap, click first lets the game run until the button can be found.
        d.RunUntil([&] { return d.FindButton(name).has_value(); }, "button " + name);
        d.Tap(name);
    });
    driver.AddCommand("monkey", [](Driver& d, Arguments& arguments, Json&) {
        // The end is worked out once and tested between rounds, so the last round may run past it.
        for (const double end = Engine::Time::RealNow() + arguments.Number(); Engine::Time::RealNow() < end;)
            MonkeyAbout(d);
    });
}

} // namespace Playtest
