/*
 * Reads, writes and compares stored preferences as JSON values. Write fits each JSON type to the
 * int, float or string that preferences hold, and Matches allows for the same conversions, so a
 * value given to set can be given to expect unchanged.
 */
#include "platform/preferences.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

namespace Playtest {

using Engine::Json;

namespace {

// A missing key gives JSON null, which is also the value that makes Write delete a key.
Json Read(const std::string& key) {
    const auto value = Platform::GetPreferences().Find(key);
    return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void Write(const std::string& key, const Json& value) {
    Platform::Preferences& preferences = Platform::GetPreferences();
    // The order of tests matters: an integer is also a number, so it must be caught before the
    // float case. Booleans become 1 or 0, and arrays and objects are kept as their JSON text.
    if (value.IsNull())
        preferences.DeleteKey(key);
    else if (value.IsBool())
        preferences.SetInt(key, value.AsBool() ? 1 : 0);
    else if (value.IsInteger())
        preferences.SetInt(key, value.AsInt());
    else if (value.IsNumber())
        preferences.SetFloat(key, value.AsFloat());
    else
        preferences.SetString(key, value.IsString() ? value.AsString() : value.Dump());
    preferences.Save();
}

bool Matches(const Json& stored, const Json& wanted) {
    // Booleans are stored as integers, so true matches a stored 1 but not a 2.
    if (stored.IsNumber() && wanted.IsBool())
        return stored.AsInt() == (wanted.AsBool() ? 1 : 0);
    // Both sides are compared as floats, since 0.1 stored as a float differs from the double 0.1
    // that the parser may give.
    if (stored.IsNumber() && wanted.IsNumber() && !stored.IsInteger())
        return stored.AsFloat() == wanted.AsFloat();
    // The stored text must equal the dump character for character, so the same array with other
    // spacing does not match.
    if (wanted.IsObject() || wanted.IsArray())
        return stored.IsString() && stored.AsString() == wanted.Dump();
    return stored.IsNull() ? wanted.IsNull() : stored == wanted;
}

} // namespace

void AddPreferenceCommands(Driver& driver) {
    driver.AddCommand("set", [](Driver&, Arguments& arguments, Json&) {
        const std::string key = arguments.Word();
        Write(key, Json::Parse(arguments.Rest()));
    });
    driver.AddCommand("get",
                      [](Driver&, Arguments& arguments, Json& answer) { answer.Set("value", Read(arguments.Name())); });
    driver.AddCommand("expect", [](Driver&, Arguments& arguments, Json&) {
        const std::string key = arguments.Word();
        // The rest of the line is parsed as one value, so it may contain spaces.
        const Json wanted = Json::Parse(arguments.Rest());
        if (!Matches(Read(key), wanted))
            throw std::runtime_error(fmt::format("\"{}\" is {}, not {}", key, Read(key).Dump(), wanted.Dump()));
    });
}

} // namespace Playtest
