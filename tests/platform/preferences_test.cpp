#include "platform/preferences.h"

#include "engine/core/log.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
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
    void SaveGold(int gold) const { Preferences(folder).SetInt("gold", gold); }

    TempFolder temp;
    const fs::path folder = temp.Path() / "save";
    const fs::path database = folder / "preferences.db";
};

// For a death test: the child's failed expectations become its exit code.
[[noreturn]] void ExitWithVerdict() {
    std::_Exit(Test::HasFailure() ? 1 : 0);
}

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossRuns) {
    const std::string awkward("'); DROP TABLE preferences;\0 \xff", 30);
    {
        Preferences preferences(folder);
        preferences.SetInt("int", -5);
        preferences.SetFloat("whole real", 2.0f);
        preferences.SetFloat("real", 0.1f);
        preferences.SetString("digits", "12");
        preferences.SetString(awkward, awkward);
        preferences.SetInt("deleted", 1);
        ASSERT_TRUE(preferences.Save());
        preferences.DeleteKey("deleted");
    }
    {
        Preferences preferences(folder);
        EXPECT_EQ(preferences.GetInt("int"), -5);
        EXPECT_EQ(preferences.GetFloat("whole real"), 2.0f);
        EXPECT_EQ(preferences.GetFloat("real"), 0.1f);
        EXPECT_EQ(preferences.GetString(awkward), awkward);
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
    const std::string log = Platform::ReadTextFile(folder / "preferences.db-wal");

    preferences.SetInt("gold", 1);
    preferences.DeleteKey("absent");

    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(Platform::ReadTextFile(folder / "preferences.db-wal"), log);
}

TEST_F(PreferencesTest, AKillDuringSaveLeavesTheOldOrTheNewValues) {
    constexpr int kKeys = 40;
    const auto textOf = [](int generation) { return std::to_string(generation) + std::string(3000, '.'); };
    std::mt19937 random(1);
    int previous = 0;

    for (int round = 0; round < 20; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        if (child == 0) {
            Preferences preferences(folder);
            for (int generation = previous + 1;; ++generation) {
                for (int key = 0; key < kKeys; ++key)
                    preferences.SetString(std::to_string(key), textOf(generation));
                preferences.SetInt("generation", generation);
                if (!preferences.Save() || write(saved[1], &generation, sizeof generation) < 0)
                    std::_Exit(1);
            }
        }
        close(saved[1]);
        int confirmed = 0;
        ASSERT_GT(read(saved[0], &confirmed, sizeof confirmed), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(saved[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(saved[0]);

        const Preferences preferences(folder);
        previous = preferences.GetInt("generation");
        ASSERT_THAT(previous, AnyOf(confirmed, confirmed + 1));
        for (int key = 0; key < kKeys; ++key)
            ASSERT_EQ(preferences.GetString(std::to_string(key)), textOf(previous));
    }
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastGoodCopyTakesItsPlace) {
    SaveGold(1);
    const std::string sound = Platform::ReadTextFile(database);
    const std::string damages[] = {"not a database", "", sound.substr(0, sound.size() / 2 + 50),
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x')};
    int number = 0;
    for (const std::string& damage : damages) {
        SaveGold(++number);
        Platform::WriteTextFile(database, damage);
        const Engine::Log::Capture log;

        EXPECT_EQ(Preferences(folder).GetInt("gold"), number);
        EXPECT_TRUE(log.Contains("damaged"));
        EXPECT_EQ(Platform::ReadTextFile(database.string() + ".damaged-" + std::to_string(number)), damage);
    }
}

TEST_F(PreferencesTest, WithBothFilesDamagedTheGameStartsAfreshAndKeepsThem) {
    SaveGold(1);
    Platform::WriteTextFile(database, "damaged");
    Platform::WriteTextFile(folder / "preferences.good.db", "damaged too");

    EXPECT_FALSE(Preferences(folder).HasKey("gold"));
    SaveGold(2);
    EXPECT_EQ(Preferences(folder).GetInt("gold"), 2);
    EXPECT_EQ(Platform::ReadTextFile(folder / "preferences.good.db.damaged-1"), "damaged too");
}

TEST_F(PreferencesTest, ASecondGameIsRefusedWhileTheFirstRuns) {
    {
        const Preferences first(folder);
        EXPECT_THROW(Preferences{folder}, Platform::SaveInUseError);
    }
    EXPECT_NO_THROW(Preferences{folder});
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeIsReportedAndPlayGoesOn) {
    Platform::WriteTextFile(folder, "a file stands where the folder should be");
    const Engine::Log::Capture log;

    Preferences preferences(folder / "below");
    preferences.SetInt("gold", 3);

    EXPECT_FALSE(preferences.Save());
    EXPECT_EQ(preferences.GetInt("gold"), 3);
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("Progress cannot be saved in " + folder.string())));
}

TEST_F(PreferencesTest, AReadOnlyFolderStillGivesItsProgress) {
    // The last game was killed, so its progress is only in the log and not in the good copy.
    SaveGold(8);
    const auto playUntilKilled = [&] {
        Preferences preferences(folder);
        preferences.SetInt("gold", 9);
        preferences.Save();
        ExitWithVerdict();
    };
    EXPECT_EXIT(playUntilKilled(), ExitedWithCode(0), "");
    const auto play = [&] {
        // Permissions do not bind root.
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && setuid(kNobody) != 0)
            std::abort();
        Preferences preferences(folder);
        EXPECT_EQ(preferences.GetInt("gold"), 9);
        EXPECT_EQ(preferences.TakeWarning(), Platform::SaveWarning::CannotSave);
        preferences.SetInt("gold", 10);
        EXPECT_FALSE(preferences.Save());
        ExitWithVerdict();
    };
    fs::permissions(temp.Path(), fs::perms(0755));
    for (const auto& file : fs::directory_iterator(folder))
        fs::permissions(file, fs::perms(0444));
    fs::permissions(folder, fs::perms(0555));

    EXPECT_EXIT(play(), ExitedWithCode(0), "Progress cannot be saved.*Permission denied");
    fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(PreferencesTest, ChangesThatAFullDiskRefusedAreStoredByTheNextSave) {
    const auto play = [&] {
        Preferences preferences(folder);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        const rlimit full{1, room.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        preferences.SetInt("gold", 4);
        EXPECT_FALSE(preferences.Save());
        EXPECT_THAT(preferences.Error(), Not(IsEmpty()));
        EXPECT_EQ(preferences.TakeWarning(), Platform::SaveWarning::CannotSave);
        EXPECT_FALSE(preferences.Save());
        EXPECT_EQ(preferences.TakeWarning(), std::nullopt);

        setrlimit(RLIMIT_FSIZE, &room);
        EXPECT_TRUE(preferences.Save());
        ExitWithVerdict();
    };

    EXPECT_EXIT(play(), ExitedWithCode(0), "");
    EXPECT_EQ(Preferences(folder).GetInt("gold"), 4);
}

// Another program may store integers wider than the game's; they stop at the limits of an int.
TEST_F(PreferencesTest, AnIntegerTooWideForTheGameIsReadAsTheNearestThatFits) {
    SaveGold(1);
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &connection), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(connection,
                           "UPDATE preferences SET value = 9223372036854775807 WHERE key = 'gold';"
                           "INSERT INTO preferences VALUES ('debt', -9223372036854775808), ('wide', 4294967295)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);

    const Preferences preferences(folder);
    EXPECT_EQ(preferences.GetInt("gold"), INT_MAX);
    EXPECT_EQ(preferences.GetInt("debt"), INT_MIN);
    EXPECT_EQ(preferences.GetInt("wide"), INT_MAX);
}

} // namespace
