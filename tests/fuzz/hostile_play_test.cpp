// The whole game on saves, remote texts and levels that are well formed but make no sense. With FUZZ_LONG set, as by
// `make fuzz`, every case runs; else a sample.
#include "board/level/board_loader.h"
#include "board/level/level_json_parser.h"
#include "board/level/text_board.h"
#include "board/model/balls_configure.h"
#include "core/persistence/player_pref_consts.h"
#include "core/remote_config/remote_texts.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/mutation.h"
#include "platform/save/save_file.h"
#include "platform/text_file.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/level_controls.h"
#include "support/fixture_path.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <climits>
#include <iostream>
#include <regex>

using Engine::Json;
using Playtest::Driver;
using Zorvik::Board::BoardLoader;

namespace {

// Every event is unlocked by then, and the next level is segmented.
constexpr int kHighestLevel = 99;
// Coarse frames cover the same game time in fewer steps, which matters with a whole game per case.
constexpr float kFrameSeconds = 0.1f;

// Only the variable's presence counts, so even FUZZ_LONG=0 selects the long form.
bool IsLongForm() {
    return std::getenv("FUZZ_LONG") != nullptr;
}

// In a process of its own, so that a crash or a hang names its case and the others still run.
void ExpectSurvival(const std::string& what, const std::function<void()>& play) {
    // Runs in the child process of the death test. The alarm's signal kills a child that hangs,
    // and death by a signal is not an exit with code 0, so a hang fails like a crash.
    const auto playAlone = [&] {
        constexpr unsigned kHangSeconds = 120;
        alarm(kHangSeconds);
        try {
            play();
        } catch (const std::exception& error) {
            // The death test shows the child's error stream when it fails, so the reason reaches
            // the report.
            std::cerr << "Failed: " << error.what() << '\n';
            std::_Exit(1);
        }
        // The child has to exit by itself: a death test whose statement merely returns counts as
        // failed.
        std::_Exit(0);
    };
    EXPECT_EXIT(playAlone(), testing::ExitedWithCode(0), "") << what;
}

// Taps what a player who only wants to play would tap, until the condition holds.
void PressOnUntil(Driver& driver, const std::function<bool()>& condition, std::string_view what) {
    // Makes at most one tap. Names are tried in the order of the list, so a tutorial or a reward
    // is dealt with before "play" or a level. Longer names sort first, which puts level_100 before
    // level_99.
    const auto pressOn = [&] {
        std::vector<Playtest::TapTarget> buttons = driver.Buttons();
        // The highest level comes first.
        std::ranges::sort(buttons, std::greater{},
                          [](const auto& each) { return std::pair(each.name.size(), each.name); });
        // An event's "play" would lead off the main road.
        const char* wayOut = Playtest::TopPopup() == "Popup_LevelSelect" ? "play" : "close";
        for (const char* name : {"tutorial", "next", "claim", "continue", wayOut, "skip", "play", "level_"})
            for (const Playtest::TapTarget& button : buttons)
                if (button.name.starts_with(name))
                    return driver.Tap(button.position);
    };
    driver.RunUntil(
        [&] {
            // Asked before tapping, so that no button is pressed once the goal is reached.
            if (condition())
                return true;
            pressOn();
            // Gives the tapped button three frames of 0.1 seconds to take effect before the
            // buttons are looked at again.
            driver.Wait(0.3);
            return false;
        },
        what);
}

// From the splash over the map into a level, and on through its win into the next.
void PlayOn(Driver& driver) {
    const std::shared_ptr<LevelData> level = TextBoard::ToLevel("r r r r r r r r r r r", BallsConfigure::Shipped());
    level->colorRandomAmount = 1;
    // Replaces level 100, the one after the highest level won, with a board that a single shot
    // wins.
    BoardLoader::SubstituteLevel(kHighestLevel + 1, LevelJsonParser::ToJSON(*level));
    driver.SetFrameSeconds(kFrameSeconds);

    PressOnUntil(driver, Playtest::IsAiming, "a level");
    Playtest::Shoot(driver, 90);
    // Without this pause the next search could end at once on the aiming state from before the
    // shot.
    driver.Wait(1);
    PressOnUntil(driver, Playtest::IsAiming, "another shot");
}

// A player who won a level yesterday.
void MakeSave(const std::filesystem::path& folder) {
    Driver driver({.saveFolder = folder, .now = "2027-01-03T20:00:00"});
    driver.RunScript(fmt::format("set SAVE_HIGHEST_LEVEL {}\nset SAVE_FIRST_TIME_CLICK_PLAY 1\n"
                                 "set SAVE_FIRST_TIME_WIN_LEVEL01_RECEIVE_GIFT 1",
                                 kHighestLevel));
    PlayOn(driver);
    // A save whose win was not counted would make every later case start from the wrong place.
    driver.Run(fmt::format("expect SAVE_HIGHEST_LEVEL {}", kHighestLevel + 1));
}

// Plays a real game once per test to get a sound save, then lays each case's changes over a copy
// of it in a folder of its own.
class LongHostilePlay : public testing::Test {
protected:
    LongHostilePlay() {
        MakeSave(m_scratch.Path() / "sound");
        soundSave = Platform::SaveFile::Peek(m_scratch.Path() / "sound");
        // Winds the save back from 100 to 99, so that each case has to win level 100 again.
        soundSave[PlayerPrefConsts::SAVE_HIGHEST_LEVEL] = kHighestLevel;
        // The events take the level as not counted yet.
        auto& events = std::get<std::string>(soundSave[PlayerPrefConsts::SAVE_ACTIVE_EVENTS]);
        // The events' records have to go back along with the level: "_100_" becomes "_99_". The
        // underscores on both sides keep longer numbers that contain 100 as they are.
        events = std::regex_replace(events, std::regex(fmt::format("_{}_", kHighestLevel + 1)),
                                    fmt::format("_{}_", kHighestLevel));
    }

    void ExpectToPlayOn(const std::string& what, const Platform::PreferenceValues& changes, const Json& remote = {}) {
        ExpectSurvival(what, [&] {
            const TempFolder folder;
            {
                // The inner block closes the preferences before the driver opens the same folder.
                Platform::Preferences preferences(folder.Path());
                // The changes come second, so they win over the sound value of the same key.
                for (const Platform::PreferenceValues& values : {soundSave, changes})
                    for (const auto& [key, value] : values)
                        preferences.Set(key, value);
            }
            Playtest::Options options{.saveFolder = folder.Path()};
            // Without remote texts the driver gets no address for them and the options stay at
            // their defaults.
            if (!remote.IsNull()) {
                Platform::WriteTextFile(folder.Path() / "remote.json", remote.Dump());
                options.remoteUrl = "file://" + (folder.Path() / "remote.json").string();
            }
            Driver driver(options);
            PlayOn(driver);
        });
    }

    Platform::PreferenceValues soundSave;
    Engine::RandomGenerator chance;

private:
    TempFolder m_scratch;
};

TEST_F(LongHostilePlay, GarbageInAnyPreferenceStillLeadsToALevel) {
    const std::pair<const char*, Platform::PreferenceValue> garbage[] = {
        {"the largest number", INT_MAX}, {"the smallest number", INT_MIN}, {"-1", -1}, {"a real", 1e30f},
        {"junk", "%s{}|:_,-\xff\"["},
    };
    // Keys come from the constants, the sound save and the record seeds, as keys built from an
    // event's name or a level's number need not be among the constants. The set removes
    // duplicates.
    std::set<std::string> keys(PlayerPrefConsts::kAllKeys.begin(), PlayerPrefConsts::kAllKeys.end());
    for (const auto& entry : soundSave)
        keys.insert(entry.first);
    for (const Fuzz::Input& record : Fuzz::MakeRecordTarget()->Seeds())
        keys.insert(record.key);

    // The short form plays three cases for each kind of garbage, 15 in all: the highest level
    // alone, every key, and every key but two.
    for (const auto& [name, value] : garbage) {
        Platform::PreferenceValues all;
        for (const std::string& key : keys) {
            all[key] = value;
            if (IsLongForm() || key == PlayerPrefConsts::SAVE_HIGHEST_LEVEL)
                ExpectToPlayOn(fmt::format("{} in {}", name, key), {{key, value}});
        }
        ExpectToPlayOn(fmt::format("{} in every key", name), all);
        // Erased here, these two keep their values from the sound save, 99 and 1, so the garbage
        // in the rest is met on the map and not on a first run.
        all.erase(PlayerPrefConsts::SAVE_HIGHEST_LEVEL);
        all.erase(PlayerPrefConsts::SAVE_FIRST_TIME_CLICK_PLAY);
        ExpectToPlayOn(fmt::format("{} in every key but those that lead to the map", name), all);
    }
}

TEST_F(LongHostilePlay, ExtremeNumbersInTheStoredRecordsStillLeadToALevel) {
    for (int round = 0; round < (IsLongForm() ? 60 : 4); ++round) {
        Platform::PreferenceValues changes;
        std::string what;
        for (Fuzz::Input record : Fuzz::MakeRecordTarget()->Seeds()) {
            // One number is changed for every 60 characters begun, so 130 characters get three
            // changes and an empty record none. The size is read anew each time because a change
            // can alter it.
            for (std::size_t done = 0; done < record.text.size(); done += 60)
                record.text = Fuzz::MutateNumber(record.text, chance);
            changes[record.key] = record.text;
            what += record.ToFile() + '\n';
        }
        // The damaged record of level 7 also goes to level 99 in even rounds and to level 100, the
        // one about to be played, in odd ones.
        changes[fmt::format("SAVE_LEVEL_{}", kHighestLevel + round % 2)] = changes["SAVE_LEVEL_7"];
        ExpectToPlayOn(what, changes);
    }
}

// The names of a text's members that hold numbers, bare or as a list in quotes.
std::set<std::string> NumericFields(const std::string& text) {
    // Matches a number directly after the colon, a quote or a bracket, as in "a": 5, "a": "5,10"
    // and "a": [5. A list of objects does not match, but the members inside it do.
    const std::regex field(R"re("(\w+)": ?["\[]?-?\d)re");
    return {std::sregex_token_iterator(text.begin(), text.end(), field, 1), {}};
}

std::string WithField(const std::string& text, const std::string& field, int value) {
    // Changes every member of that name, but only the first number of a list: with 0, "5,10"
    // becomes "0,10". The group puts the opening quote or bracket back, and it is written $01
    // because $1 followed by the value's digits could be read as a group of two digits.
    return std::regex_replace(text, std::regex('"' + field + R"(": ?(["\[]?)-?[\d.]+)"),
                              fmt::format(R"("{}": $01{})", field, value));
}

TEST_F(LongHostilePlay, AnExtremeNumberInAnyRemoteFieldStillLeadsToALevel) {
    // Each case sends a single remote text with one field changed, so a failure points to that
    // field.
    for (const RemoteText& remote : RemoteText::All()) {
        const std::string text = remote.DefaultText();
        for (const std::string& field : NumericFields(text))
            for (const int value : {INT_MAX, INT_MIN, 0})
                if (IsLongForm() || chance.Range(0, 25) == 0)
                    ExpectToPlayOn(fmt::format("{} as every {} of {}", value, field, remote.remoteKey), {},
                                   Json::Object().Set(remote.remoteKey, WithField(text, field, value)));
    }
}

TEST_F(LongHostilePlay, DamagedRemoteTextsStillLeadToALevel) {
    for (int round = 0; round < (IsLongForm() ? 60 : 4); ++round) {
        Json texts = Json::Object();
        // Two mutations in a row can damage a text in two places, and the result need not be valid
        // JSON any more.
        for (const RemoteText& remote : RemoteText::All()) {
            // A demand to update is meant to stop the game.
            if (remote.cacheKey != std::string_view(PlayerPrefConsts::RM_UPDATE_VERSION))
                texts.Set(remote.remoteKey, Fuzz::Mutate(Fuzz::Mutate(remote.DefaultText(), chance), chance));
        }
        ExpectToPlayOn(fmt::format("round {}", round), {}, texts);
    }
}

// Such a level may be impossible, so all that is asked is that the game stays up and the player can leave.
void ExpectLevelToDoNoHarm(const std::string& what, const std::string& json) {
    ExpectSurvival(what, [&] {
        Driver driver;
        driver.SetFrameSeconds(kFrameSeconds);
        BoardLoader::SubstituteLevel(20, json);
        driver.RunScript("ads empty\nlevel 20");
        // Settled means that the player can shoot, has left the level or faces a popup such as a
        // win or a loss. The objective popup does not count, because it comes before the first
        // shot and has to be tapped away.
        const auto isSettled = [&] {
            const std::string popup = Playtest::TopPopup();
            return Playtest::IsAiming() || Engine::Scenes::ActiveName() != "GamePlay" ||
                   (!popup.empty() && popup != "Objective Popup");
        };
        for (int shot = 0; shot < 6; ++shot) {
            PressOnUntil(driver, isSettled, "the next turn");
            // Settled without aiming means that the level is over or left, so no shots remain to
            // be made.
            if (!Playtest::IsAiming())
                break;
            Playtest::Shoot(driver, driver.Chance().Range(30.0f, 150.0f));
        }
    });
}

TEST(LongHostileLevels, NeitherCrashNorHangTheGame) {
    std::vector<std::string> levels;
    for (const Fuzz::Input& seed : Fuzz::MakeLevelTarget()->Seeds())
        if (seed.key == "json")
            levels.push_back(seed.text);
    const std::string everyKind = LevelJsonParser::ToJSON(
        *TextBoard::ToLevel(Platform::ReadTextFile(FixturePath("every_kind.board")), BallsConfigure::Shipped()));
    // Four copies make the random pick below land more often on the board with the most to damage.
    levels.insert(levels.end(), 4, everyKind);

    const std::string wonAtOnce = WithField(levels.front(), "queue", INT_MAX);
    ExpectLevelToDoNoHarm("a win with countless moves left", wonAtOnce);

    Engine::RandomGenerator chance;
    // A field's name is changed wherever it occurs in the level, so one case covers all pieces
    // that share it.
    for (const std::string& field : NumericFields(everyKind))
        for (const int value : {INT_MAX, INT_MIN, 0, 1, LevelData::kMaxColumns})
            if (IsLongForm() || chance.Range(0, 10) == 0)
                ExpectLevelToDoNoHarm(fmt::format("{} as every {}", value, field), WithField(everyKind, field, value));

    // Counts only levels that are played, so the loop goes on until 10 of them, or 200 in the long
    // form, have passed the parser.
    for (int played = 0; played < (IsLongForm() ? 200 : 10);) {
        std::string json = chance.Pick(levels);
        for (int changes = chance.Range(1, 6); changes > 0; --changes)
            json = Fuzz::Mutate(json, chance);
        // A level the parser refuses would not reach the board, so it is dropped without using up
        // a turn.
        if (!LevelJsonParser::ParseLevel(json, BallsConfigure::Shipped(), false))
            continue;
        ExpectLevelToDoNoHarm(json, json);
        ++played;
    }
}

} // namespace
