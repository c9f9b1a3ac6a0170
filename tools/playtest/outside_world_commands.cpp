/*
 * Gives scripts control over what lies outside the game: time, network, window focus, ad supply,
 * the remote file, and the life of the process itself. Each command reads its arguments and passes
 * them straight to the driver or to a platform service, and what it sets stays in force for the
 * commands that follow.
 */
#include "platform/ads/ads.h"
#include "platform/clock.h"
#include "platform/reachability.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace Playtest {

using Engine::Json;

namespace {

// An unknown word throws before SetSupply is called, so a misspelt command leaves the supply as it
// was.
Platform::AdSupply ReadAdSupply(Arguments& arguments) {
    const std::string word = arguments.Word();
    if (word == "fill")
        return Platform::AdSupply::Fill;
    if (word == "empty")
        return Platform::AdSupply::Empty;
    if (word == "fail")
        return Platform::AdSupply::Fail;
    throw std::invalid_argument("expected fill, empty or fail");
}

} // namespace

void AddOutsideWorldCommands(Driver& driver) {
    driver.AddCommand("wait", [](Driver& d, Arguments& arguments, Json&) { d.Wait(arguments.Number()); });
    driver.AddCommand("clock",
                      [](Driver&, Arguments& arguments, Json&) { Platform::GetClock().Advance(arguments.Number()); });
    driver.AddCommand("network", [](Driver&, Arguments& arguments, Json&) {
        Platform::GetReachability().SetReachable(arguments.Switch());
    });
    driver.AddCommand("focus",
                      [](Driver& d, Arguments& arguments, Json&) { d.GetGame().SetWindowFocus(arguments.Switch()); });
    driver.AddCommand(
        "ads", [](Driver&, Arguments& arguments, Json&) { Platform::GetAds().SetSupply(ReadAdSupply(arguments)); });
    driver.AddCommand("restart", [](Driver& d, Arguments&, Json&) { d.Restart(); });
    driver.AddCommand("remote", [](Driver& d, Arguments& arguments, Json&) {
        // A relative path is resolved against the working directory of this process, since a file
        // URL needs an absolute one.
        d.SetRemoteUrl("file://" + std::filesystem::absolute(arguments.Word()).string());
    });
    driver.AddCommand("kill", [](Driver&, Arguments&, Json& answer) {
        // The answer is printed and flushed here because _Exit never returns to the caller that
        // would otherwise report it. _Exit also runs no destructors or exit handlers, so nothing
        // gets a last chance to save, just as when a system kills the game.
        std::cout << answer.Dump() << '\n' << std::flush;
        std::_Exit(EXIT_SUCCESS);
    });
}

} // namespace Playtest
