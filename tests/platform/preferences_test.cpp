/*
 * Checks that saved progress outlives crashes, damaged files, full disks and folders that cannot
 * be written. Most cases play a short game in a folder of their own, harm its files or kill its
 * process, then open the preferences again and compare values, warnings and log lines. A game that
 * quits stores its changes as its object is destroyed, while a killed one keeps just what it
 * saved, so the cases choose between the two with care. Killed games run in forked children that
 * leave through _Exit, which runs no destructors.
 */
#include "platform/preferences.h"

#include "engine/core/log.h"
#include "platform/analytics.h"
#include "platform/save/save_database.h"
#include "platform/services.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <random>
#include <thread>

using Platform::Preferences;
using namespace testing;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public Test {
protected:
    // A whole run in one statement: the temporary is destroyed at its end, which stores the gold
    // and brings the good copy up to date.
    void SaveGold(int gold) const { Preferences(folder).SetInt("gold", gold); }

    // The folder lies below the temporary one and does not exist yet, so the first game has to
    // make it. The order of these members matters, as each path is built from the one before.
    TempFolder temp;
    const fs::path folder = temp.Path() / "save";
    const fs::path database = folder / "preferences.db";
};

// For a death test: the child's failed expectations become its exit code.
[[noreturn]] void ExitWithVerdict() {
    // Leaving this way also skips the destructor of any preferences still open, so the child ends
    // as a killed game would.
    std::_Exit(Test::HasFailure() ? 1 : 0);
}

// A game that plays and then dies, as in a crash or a power cut, with nothing written at a quit.
void PlayUntilKilled(const fs::path& folder, const std::function<void(Preferences&)>& play = {}) {
    // The child has its own copy of the test's memory, so what it changes reaches the parent
    // through the files alone.
    const pid_t child = fork();
    if (child == 0) {
        Preferences preferences(folder);
        if (play)
            play(preferences);
        // No destructor runs here, so changes that the play did not save are lost. Without a play,
        // the run is a bare start.
        std::_Exit(0);
    }
    // Waiting makes sure that the child has let go of the folder before the test goes on.
    waitpid(child, nullptr, 0);
}

// Other cases count on these numbers, such as the 1234 coins in the table of starts, so change
// them together with ExpectProgress.
void SetProgress(Preferences& preferences) {
    preferences.SetInt("gold", 1234);
    preferences.SetInt("SAVE_HIGHEST_LEVEL", 7);
    preferences.SetInt("booster_amount_rainbow", 5);
    preferences.Save();
}

void ExpectProgress(const Preferences& preferences) {
    EXPECT_EQ(preferences.GetInt("gold"), 1234);
    EXPECT_EQ(preferences.GetInt("SAVE_HIGHEST_LEVEL"), 7);
    EXPECT_EQ(preferences.GetInt("booster_amount_rainbow"), 5);
}

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossRuns) {
    // The length is given because the text holds a null byte: without it the string would end
    // after 27 of its 30 bytes. The quote would break a statement put together from plain text,
    // and the last byte is not valid UTF-8.
    const std::string awkward("'); DROP TABLE preferences;\0 \xff", 30);
    {
        Preferences preferences(folder);
        preferences.SetInt("int", -5);
        // A whole number stored as a real must not come back as an int, just as the digits below
        // must stay text.
        preferences.SetFloat("whole real", 2.0f);
        preferences.SetFloat("real", 0.1f);
        preferences.SetString("digits", "12");
        preferences.SetString(awkward, awkward);
        preferences.SetInt("deleted", 1);
        ASSERT_TRUE(preferences.Save());
        // Deleted after the save, so the end of this block has to store the deletion.
        preferences.DeleteKey("deleted");
    }
    {
        Preferences preferences(folder);
        EXPECT_EQ(preferences.GetInt("int"), -5);
        EXPECT_EQ(preferences.GetFloat("whole real"), 2.0f);
        EXPECT_EQ(preferences.GetFloat("real"), 0.1f);
        EXPECT_EQ(preferences.GetString(awkward), awkward);
        // A value of another kind counts as absent: the text "12" gives the default 7, and the int
        // gives the default text.
        EXPECT_EQ(preferences.GetInt("digits", 7), 7);
        EXPECT_EQ(preferences.GetString("int", "default"), "default");
        EXPECT_FALSE(preferences.HasKey("deleted"));
        preferences.DeleteAll();
    }
    EXPECT_FALSE(Preferences(folder).HasKey("int"));
}

TEST_F(PreferencesTest, SavingWithoutAChangeWritesNothing) {
    Preferences preferences(folder);
    preferences.SetInt("gold", 1);
    preferences.Save();
    // A write could land in the file or in its journal, so both are compared.
    const auto files = [&] {
        return Platform::ReadTextFile(database) + Platform::ReadTextFile(database.string() + "-journal");
    };
    const std::string before = files();

    // Setting the value already held and deleting a key that is not there must both count as no
    // change.
    preferences.SetInt("gold", 1);
    preferences.DeleteKey("absent");

    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(files(), before);
}

TEST_F(PreferencesTest, ASaveOutlivesAKillAndTheLossOfItsJournal) {
    // Three ways to lose a log, applied to whichever one the killed games left behind.
    const std::pair<const char*, std::function<void(const fs::path&)>> losses[] = {
        {"removed", [](const fs::path& log) { fs::remove(log); }},
        {"emptied", [](const fs::path& log) { fs::resize_file(log, 0); }},
        {"cut short", [](const fs::path& log) { fs::resize_file(log, fs::file_size(log) / 2); }},
    };
    for (const auto& [loss, lose] : losses) {
        SCOPED_TRACE(loss);
        const fs::path save = temp.Path() / loss;
        PlayUntilKilled(save, SetProgress);
        // The next start makes the good copy, and is killed too.
        PlayUntilKilled(save);
        // Which log exists depends on the journal mode, so both names are tried and a missing one
        // is passed over.
        for (const char* log : {"preferences.db-journal", "preferences.db-wal"})
            if (fs::exists(save / log))
                lose(save / log);
        // Captured after the loss, so the lines come from the last start alone, which must find
        // nothing to report.
        const Engine::Log::Capture log;

        ExpectProgress(Preferences(save));
        EXPECT_THAT(log.Lines(), IsEmpty());
    }
}

TEST_F(PreferencesTest, TheLogOfAnEarlierVersionIsFoldedIntoTheFile) {
    // That version wrote a log beside the file and folded it in only at a quit.
    PlayUntilKilled(folder, SetProgress);
    // Plays the part of the earlier version: it switches to a write-ahead log, adds 1 to each
    // value and leaves without closing, so the new values stay in the log.
    const pid_t child = fork();
    if (child == 0) {
        sqlite3* earlier = nullptr;
        sqlite3_open(database.c_str(), &earlier);
        sqlite3_exec(earlier, "PRAGMA journal_mode = WAL; UPDATE preferences SET value = value + 1", nullptr, nullptr,
                     nullptr);
        std::_Exit(0);
    }
    waitpid(child, nullptr, 0);
    // Without these files the set-up has failed, and the checks below would prove nothing.
    ASSERT_TRUE(fs::exists(database.string() + "-wal"));
    ASSERT_TRUE(fs::exists(database.string() + "-shm"));

    // This run is killed as well, so the folding has to happen at the start and not at a quit.
    PlayUntilKilled(folder);
    // Its index in shared memory goes with it.
    EXPECT_FALSE(fs::exists(database.string() + "-shm"));
    // With the log gone, 1235 and 6 can come from the file alone.
    fs::remove(database.string() + "-wal");

    const Preferences preferences(folder);
    EXPECT_EQ(preferences.GetInt("gold"), 1235);
    EXPECT_EQ(preferences.GetInt("booster_amount_rainbow"), 6);
}

// What a start of the whole platform found, from a process of its own, so that one that hangs fails its case alone.
struct Start {
    // These values cross a pipe as raw bytes, so the fields must stay plain numbers and flags. The
    // child sends true here, and the parent sets it back to false when the answer is late or
    // incomplete.
    bool isQuick = false;
    int gold = 0;
    // The warning's number, or -1 for none.
    int warning = -1;
    bool canSave = false;
};

// Starts all the services in a child, and gives it five seconds to send back what it found.
Start StartOn(const fs::path& folder) {
    constexpr int kQuickMilliseconds = 5000;
    int answer[2];
    if (pipe(answer) != 0)
        throw std::system_error(errno, std::generic_category());
    const pid_t child = fork();
    if (child == 0) {
        Platform::ServiceOptions options;
        options.saveFolder = folder;
        Platform::Services services(options);
        Platform::Preferences& preferences = Platform::GetPreferences();
        // Taken before the save below, so that it tells what the start itself ran into.
        const std::optional<Platform::SaveWarning> warning = preferences.TakeWarning();
        // The count of visits changes each time, because a save without a change writes nothing
        // and would not show whether the folder takes one.
        preferences.SetInt("visits", preferences.GetInt("visits") + 1);
        Platform::GetAnalytics().LogEvent("visit", {});
        const Start start{true, preferences.GetInt("gold"), warning ? static_cast<int>(*warning) : -1,
                          preferences.Save()};
        std::_Exit(write(answer[1], &start, sizeof start) == sizeof start ? 0 : 1);
    }
    // With the parent's writing end closed, a child that dies without an answer ends the pipe at
    // once, instead of using up the whole wait.
    close(answer[1]);
    Start start;
    pollfd ready{answer[0], POLLIN, 0};
    // A timeout makes poll return 0, and a child that died gives a short read. Both count as not
    // quick.
    if (poll(&ready, 1, kQuickMilliseconds) != 1 || read(answer[0], &start, sizeof start) != sizeof start)
        start.isQuick = false;
    close(answer[0]);
    // A child that hangs would block the wait below for ever. One that has already ended stays
    // until it is waited for, so the signal does no harm.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return start;
}

// Opening a pipe with nobody at its other end can block without limit, which is how a careless
// start would hang. The old file goes first, since mkfifo refuses a path that exists.
void MakePipe(const fs::path& path) {
    fs::remove(path);
    if (mkfifo(path.c_str(), 0600) != 0)
        throw std::system_error(errno, std::generic_category(), path.string());
}

// With a serial ahead of any copy, so that only the table can give it away.
void WriteTable(const fs::path& database, const char* table, const char* rows) {
    // The serial is kept in user_version, and 100 is far above what the few saves before it reach.
    // A start that went by the serial alone would take this table.
    constexpr int kAhead = 100;
    fs::remove(database);
    sqlite3* connection = nullptr;
    sqlite3_open(database.c_str(), &connection);
    const int result =
        sqlite3_exec(connection, fmt::format("{}; {}; PRAGMA user_version = {}", table, rows, kAhead).c_str(), nullptr,
                     nullptr, nullptr);
    sqlite3_close(connection);
    if (result != SQLITE_OK)
        throw std::runtime_error(table);
}

// An open file follows its contents and not its name, so a game that has the save open goes on
// writing to it under the other name.
void SwapFiles(const fs::path& one, const fs::path& other) {
    const fs::path between = one.string() + ".swap";
    fs::rename(one, between);
    fs::rename(other, one);
    fs::rename(between, other);
}

// Each case begins with 1234 coins in the save and its good copy, and a start after it must never wait on the folder.
TEST_F(PreferencesTest, EveryStartIsQuickAndKeepsTheNewestProgressThatIsLeft) {
    using enum Platform::SaveWarning;
    // The warnings as the numbers that a Start carries.
    constexpr int kRestored = static_cast<int>(RestoredFromCopy);
    constexpr int kAfresh = static_cast<int>(StartedAfresh);
    constexpr int kCannotSave = static_cast<int>(CannotSave);
    constexpr int kNone = -1;
    const fs::path copy = folder / "preferences.good.db";
    // Each case harms the folder in arrange. The gold and the warning are what the next start must
    // report, and damaged names the file that it must set aside, if any.
    const struct {
        const char* what;
        std::function<void()> arrange;
        int gold;
        int warning;
        // Set aside as ".damaged-1".
        const char* damaged = nullptr;
    } cases[] = {
        {"a pipe as the save", [&] { MakePipe(database); }, 1234, kRestored, "preferences.db"},
        {"a pipe as its journal", [&] { MakePipe(database.string() + "-journal"); }, 1234, kRestored, "preferences.db"},
        {"a pipe as the lock", [&] { MakePipe(folder / "preferences.lock"); }, 1234, kCannotSave},
        {"a pipe as the analytics", [&] { MakePipe(folder / "analytics.jsonl"); }, 1234, kCannotSave},
        {"a damaged save beside a pipe as its copy",
         [&] {
             // Neither file can be used, so the gold falls back to 0. The name checked is that of
             // the copy, to show that it is set aside too.
             Platform::WriteTextFile(database, "damaged");
             MakePipe(copy);
         },
         0, kAfresh, "preferences.good.db"},
        {"a table without its key",
         [&] {
             // The 5 coins tell the sources apart: reading 5 would mean that the bad table was
             // accepted, and 1234 comes from the copy.
             WriteTable(database, "CREATE TABLE preferences (key TEXT, value)",
                        "INSERT INTO preferences VALUES ('gold', 5)");
         },
         1234, kRestored, "preferences.db"},
        {"a value column of text",
         [&] {
             // A column of type TEXT turns the number 5 into the text "5", so the kinds of the
             // values would be lost.
             WriteTable(database, "CREATE TABLE preferences (key TEXT PRIMARY KEY, value TEXT) WITHOUT ROWID",
                        "INSERT INTO preferences VALUES ('gold', 5)");
         },
         1234, kRestored, "preferences.db"},
        // The game goes on saving into the file that it opened, now under the copy's name.
        {"the save and its copy swapped while the game runs, which is then killed",
         [&] {
             PlayUntilKilled(folder, [&](Preferences& preferences) {
                 preferences.SetInt("gold", 1300);
                 preferences.Save();
                 // From here the save's name holds the old copy with 1234 coins, while the 1400 go
                 // into the file under the copy's name. The start has to pick the newer file and
                 // not the usual name.
                 SwapFiles(database, copy);
                 preferences.SetInt("gold", 1400);
                 preferences.Save();
             });
         },
         1400, kRestored, "preferences.db"},
        {"the save and its copy swapped while the game runs, which then quits",
         [&] {
             Preferences preferences(folder);
             preferences.SetInt("gold", 1300);
             preferences.Save();
             SwapFiles(database, copy);
             // Not saved here: the quit at the end of this block has to store it.
             preferences.SetInt("gold", 1400);
         },
         1400, kRestored, "preferences.db"},
        {"an older save put back",
         [&] {
             // The old file holds 1234 coins. The quit in SaveGold then brings the copy to 1300,
             // so the file put back is behind its copy and must give way.
             const fs::path older = temp.Path() / "older.db";
             fs::copy_file(database, older);
             SaveGold(1300);
             fs::copy_file(older, database, fs::copy_options::overwrite_existing);
         },
         1300, kRestored, "preferences.db"},
        {"an empty save put in its place",
         [&] {
             fs::remove(database);
             // Written with a serial of zero and no values, so it is behind the copy and cannot
             // pass for a store that the player emptied.
             Platform::SaveDatabase(database, Platform::SaveDatabase::Mode::Snapshot).Write({}, {}, 0);
         },
         1234, kRestored, "preferences.db"},
        {"a game that empties the store and is killed",
         [&] {
             PlayUntilKilled(folder, [](Preferences& preferences) {
                 preferences.DeleteAll();
                 // One key remains, so the store is not empty, but the gold is gone. Taking 1234
                 // from the copy would undo the player's choice.
                 preferences.SetString("first_open", "2027-01-04");
                 preferences.Save();
             });
         },
         0, kNone},
        // Empty, and not from before the serial, it is the player's own choice.
        {"a game that empties the store, writes nothing more and is killed",
         [&] {
             PlayUntilKilled(folder, [](Preferences& preferences) {
                 preferences.DeleteAll();
                 preferences.Save();
             });
         },
         0, kNone},
    };
    for (const auto& [what, arrange, gold, warning, damaged] : cases) {
        SCOPED_TRACE(what);
        // A clean folder makes the cases independent, and lets the number of a damaged file begin
        // at 1 each time.
        fs::remove_all(folder);
        PlayUntilKilled(folder, SetProgress);
        // The next start takes the good copy.
        PlayUntilKilled(folder);
        arrange();

        const Start start = StartOn(folder);

        EXPECT_TRUE(start.isQuick);
        EXPECT_EQ(start.gold, gold);
        EXPECT_EQ(start.warning, warning);
        EXPECT_EQ(start.canSave, warning != kCannotSave);
        if (damaged) {
            EXPECT_TRUE(fs::exists(folder / (damaged + std::string(".damaged-1"))));
        }
        // The good copy holds what the start took, whatever was in the folder.
        if (warning != kCannotSave && warning != kAfresh) {
            // Read straight from the file, without a start that might repair it first. Where the
            // player emptied the store the key is missing, which counts as 0 like the gold of the
            // start.
            const Platform::PreferenceValues kept =
                Platform::SaveDatabase(copy, Platform::SaveDatabase::Mode::ReadOnly).Read();
            EXPECT_EQ(kept.contains("gold") ? std::get<int>(kept.at("gold")) : 0, gold);
        }
    }
}

// A save from before the serial keeps the rule of those days: the game emptied the copy with the save.
TEST_F(PreferencesTest, AnEmptySaveFromBeforeTheSerialBesideACopyThatHoldsProgressGivesWayToTheCopy) {
    fs::create_directories(folder);
    const fs::path copy = folder / "preferences.good.db";
    // Names each of the values as a key to write, and gives zero as the serial, as in a save from
    // before there was one.
    const auto writeOld = [](const fs::path& path, const Platform::PreferenceValues& values) {
        std::set<std::string> keys;
        for (const auto& entry : values)
            keys.insert(entry.first);
        Platform::SaveDatabase(path, Platform::SaveDatabase::Mode::Snapshot).Write(values, keys, 0);
    };
    // Neither file has a serial to go by, so the contents decide: nothing in the save against 1234
    // coins in the copy.
    writeOld(copy, {{"gold", 1234}});
    writeOld(database, {});
    {
        const Engine::Log::Capture log;
        const Preferences preferences(folder);
        EXPECT_EQ(preferences.GetInt("gold"), 1234);
        EXPECT_TRUE(log.Contains("holds nothing, though its last good copy holds progress"));
    }

    fs::remove(database);
    // A save that holds anything wins, even with 7 coins against 1234, and the start has nothing
    // to report.
    writeOld(database, {{"gold", 7}});
    const Engine::Log::Capture log;
    EXPECT_EQ(Preferences(folder).GetInt("gold"), 7);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(PreferencesTest, AKillDuringSaveLeavesTheOldOrTheNewValues) {
    // Forty texts of just over 3000 bytes make more than 120,000 bytes a save, so that a kill has
    // a good chance to fall in the middle of one.
    constexpr int kKeys = 40;
    const auto textOf = [](int generation) { return std::to_string(generation) + std::string(3000, '.'); };
    // A fixed seed gives the same series of delays in each run, though the moment of the kill
    // still varies with the machine.
    std::mt19937 random(1);
    int previous = 0;

    for (int round = 0; round < 20; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        if (child == 0) {
            Preferences preferences(folder);
            // Saves one generation after another until it is killed, going on from the one that
            // the last round left.
            for (int generation = previous + 1;; ++generation) {
                for (int key = 0; key < kKeys; ++key)
                    preferences.SetString(std::to_string(key), textOf(generation));
                preferences.SetInt("generation", generation);
                // The number is sent after its save has succeeded, so each one that the parent
                // reads must be on disk.
                if (!preferences.Save() || write(saved[1], &generation, sizeof generation) < 0)
                    std::_Exit(1);
            }
        }
        // With this end still open, the reading loop below would never see the end of the pipe.
        close(saved[1]);
        int confirmed = 0;
        // Waits for the first finished save, so there is something to lose, and then lets up to 20
        // milliseconds pass before the kill.
        ASSERT_GT(read(saved[0], &confirmed, sizeof confirmed), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Reads on to the last number that the child sent.
        while (read(saved[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(saved[0]);

        const Preferences preferences(folder);
        previous = preferences.GetInt("generation");
        // A kill between a save and its message leaves one generation more than was confirmed.
        // Less would be a lost save.
        ASSERT_THAT(previous, AnyOf(confirmed, confirmed + 1));
        // Every text must belong to that same generation: a mixture would mean that a save was
        // stored in part.
        for (int key = 0; key < kKeys; ++key)
            ASSERT_EQ(preferences.GetString(std::to_string(key)), textOf(previous));
    }
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyTakesItsPlace) {
    SaveGold(1);
    const std::string sound = Platform::ReadTextFile(database);
    // No database at all, an empty file, one cut off past its middle, and one with its first 4096
    // bytes whole and the rest overwritten. The last keeps its header, so the damage shows further
    // in. It needs a sound file of at least 4096 bytes.
    const std::string damages[] = {"not a database", "", sound.substr(0, sound.size() / 2 + 50),
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x')};
    int number = 0;
    for (const std::string& damage : damages) {
        // A new number each round, from 1 to 4, shows that the copy is from this round and not an
        // earlier one. It is also the number that the damaged file is given.
        SaveGold(++number);
        Platform::WriteTextFile(database, damage);
        const Engine::Log::Capture log;

        EXPECT_EQ(Preferences(folder).GetInt("gold"), number);
        EXPECT_TRUE(log.Contains("damaged"));
        // The damaged bytes are kept exactly as they were.
        EXPECT_EQ(Platform::ReadTextFile(database.string() + ".damaged-" + std::to_string(number)), damage);
    }
}

TEST_F(PreferencesTest, WithBothFilesDamagedTheGameStartsAfreshAndKeepsThem) {
    SaveGold(1);
    Platform::WriteTextFile(database, "damaged");
    Platform::WriteTextFile(folder / "preferences.good.db", "damaged too");

    EXPECT_FALSE(Preferences(folder).HasKey("gold"));
    // The fresh start must also be able to save, and the next start must read it back.
    SaveGold(2);
    EXPECT_EQ(Preferences(folder).GetInt("gold"), 2);
    EXPECT_EQ(Platform::ReadTextFile(folder / "preferences.good.db.damaged-1"), "damaged too");
}

TEST_F(PreferencesTest, ASecondGameIsRefusedWhileTheFirstRuns) {
    {
        // Holds the folder until the end of this block, after which the same folder must open
        // again.
        const Preferences first(folder);
        EXPECT_THROW(Preferences{folder}, Platform::SaveInUseError);
    }
    EXPECT_NO_THROW(Preferences{folder});
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeIsReportedAndPlayGoesOn) {
    // A file in this place makes it impossible to create a folder below it.
    Platform::WriteTextFile(folder, "a file stands where the folder should be");
    const Engine::Log::Capture log;

    Preferences preferences(folder / "below");
    preferences.SetInt("gold", 3);

    EXPECT_FALSE(preferences.Save());
    // The value lives on in memory although the save was refused, and the log tells of the trouble
    // once, not again for the save.
    EXPECT_EQ(preferences.GetInt("gold"), 3);
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("Progress cannot be saved in " + folder.string())));
}

// The database opens no path past a limit of its own, and answers as it would for a folder that cannot be written.
TEST_F(PreferencesTest, AFolderWhosePathIsTooLongIsToldAsSuch) {
    fs::path deep = folder;
    // Each part has 200 characters, so it is the path as a whole and not a single name that is too
    // long.
    while (deep.string().size() < 1250)
        deep /= std::string(200, 'd');
    const Engine::Log::Capture log;

    Preferences preferences(deep);
    preferences.SetInt("gold", 3);

    EXPECT_FALSE(preferences.Save());
    EXPECT_EQ(preferences.GetInt("gold"), 3);
    EXPECT_EQ(preferences.TakeWarning(), Platform::SaveWarning::PathTooLong);
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("the path is longer than")));

    // Near the limit it still opens.
    fs::path near = folder / std::string(200, 'n');
    // Fills the path up to 401 characters, the separator included. The folder must be shorter than
    // 199, or the subtraction would wrap round.
    near /= std::string(400 - near.string().size(), 'n');
    Preferences(near).SetInt("gold", 4);
    EXPECT_EQ(Preferences(near).GetInt("gold"), 4);
}

TEST_F(PreferencesTest, AReadOnlyFolderStillGivesItsProgress) {
    // The last game was killed, so its progress is not in the good copy.
    SaveGold(8);
    const auto playUntilKilled = [&] {
        // Saves 9 and ends without a quit, so the copy still holds the 8 from before. Reading 9
        // later shows that the save itself was read.
        Preferences preferences(folder);
        preferences.SetInt("gold", 9);
        preferences.Save();
        ExitWithVerdict();
    };
    EXPECT_EXIT(playUntilKilled(), ExitedWithCode(0), "");
    const auto play = [&] {
        // Permissions do not bind root.
        constexpr uid_t kNobody = 65534;
        // Changes the user of this child alone, so the parent keeps the rights to clean up
        // afterwards.
        if (geteuid() == 0 && setuid(kNobody) != 0)
            std::abort();
        Preferences preferences(folder);
        EXPECT_EQ(preferences.GetInt("gold"), 9);
        EXPECT_EQ(preferences.TakeWarning(), Platform::SaveWarning::CannotSave);
        preferences.SetInt("gold", 10);
        EXPECT_FALSE(preferences.Save());
        ExitWithVerdict();
    };
    // The other user has to pass through the temporary folder to reach the save.
    fs::permissions(temp.Path(), fs::perms(0755));
    for (const auto& file : fs::directory_iterator(folder))
        fs::permissions(file, fs::perms(0444));
    fs::permissions(folder, fs::perms(0555));

    EXPECT_EXIT(play(), ExitedWithCode(0), "Progress cannot be saved.*Permission denied");
    // Without the right to write, the folder's contents could not be removed after the test.
    fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(PreferencesTest, ChangesThatAFullDiskRefusedAreStoredByTheNextSave) {
    const auto play = [&] {
        Preferences preferences(folder);
        // A write past the size limit raises this signal, which would end the process. Ignored, it
        // lets the write fail with an error, much as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        // One byte leaves no room for a save. The hard limit stays as it was, so that the soft one
        // can be raised again below.
        const rlimit full{1, room.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        preferences.SetInt("gold", 4);
        EXPECT_FALSE(preferences.Save());
        EXPECT_THAT(preferences.Error(), Not(IsEmpty()));
        EXPECT_EQ(preferences.TakeWarning(), Platform::SaveWarning::CannotSave);
        EXPECT_FALSE(preferences.Save());
        // The second failure in a row gives no new warning, so the player is told once.
        EXPECT_EQ(preferences.TakeWarning(), std::nullopt);

        setrlimit(RLIMIT_FSIZE, &room);
        // Nothing is set again before this save, so it has to remember the change that was
        // refused. The child then leaves without a quit, and the 4 can come from this save alone.
        EXPECT_TRUE(preferences.Save());
        ExitWithVerdict();
    };

    EXPECT_EXIT(play(), ExitedWithCode(0), "");
    EXPECT_EQ(Preferences(folder).GetInt("gold"), 4);
}

// Another program may store numbers wider than the game's; they stop at the limits of an int or a float.
TEST_F(PreferencesTest, ANumberTooWideForTheGameIsReadAsTheNearestThatFits) {
    // Makes the file and its table, which the statements below change from outside.
    SaveGold(1);
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &connection), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(connection,
                           "UPDATE preferences SET value = 9223372036854775807 WHERE key = 'gold';"
                           "INSERT INTO preferences VALUES ('debt', -9223372036854775808), ('wide', 4294967295),"
                           "('far', 1e300), ('deep', -1e300)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closed first, so that the game has the file to itself.
    sqlite3_close(connection);

    const Preferences preferences(folder);
    EXPECT_EQ(preferences.GetInt("gold"), INT_MAX);
    EXPECT_EQ(preferences.GetInt("debt"), INT_MIN);
    // Cut to its low 32 bits, 4294967295 would read as -1, so the value has to be limited before
    // it is narrowed.
    EXPECT_EQ(preferences.GetInt("wide"), INT_MAX);
    // A float ends near 3.4e38, so 1e300 must stop there and not become infinity.
    EXPECT_EQ(preferences.GetFloat("far"), std::numeric_limits<float>::max());
    EXPECT_EQ(preferences.GetFloat("deep"), std::numeric_limits<float>::lowest());
}

} // namespace
