// Kills the game in the middle of an errand that moves coins or boosters. The save must then be one that the
// undisturbed game wrote, none older than the kill, and must lead to the belongings of the errand done once or not
// begun. Killed between two frames, the game must keep its last save even when its journal is lost or cut short, or
// when the save is swapped with its good copy or an older one put back.
#include "engine/core/log.h"
#include "platform/save/save_file.h"
#include "platform/text_file.h"
#include "soak/belongings.h"
#include "soak/errands.h"
#include "soak/process.h"
#include "soak/runs.h"

#include <csignal>
#include <ctime>

namespace Soak {
namespace {

namespace fs = std::filesystem;
using Platform::PreferenceValues;
using WallClock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 0.05f;

// The opening of the save, a frame, or the quit.
struct Moment {
    std::chrono::nanoseconds length;
    // How many saves the game had written before it.
    std::size_t savesBefore;
    bool isSaving;
};

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to);
}

void KillThisProcessIn(std::chrono::nanoseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const std::lldiv_t split = std::lldiv(delay.count() + 1, std::nano::den);
    const itimerspec when{.it_value = {split.quot, split.rem}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
        throw std::system_error(errno, std::generic_category());
}

class KillTrial {
public:
    KillTrial(const Errand& errand, std::uint64_t seed) : m_errand(errand), m_seed(seed), m_chance(seed) {
        Prepare();
        m_notBegun = Settle();
        Rehearse();
        m_done = Settle();
        if (m_done == m_before)
            throw std::runtime_error(fmt::format("{} changes nothing", errand.name));
    }

    void KillOnce() {
        const std::size_t moment = ChooseMoment();
        const auto delay =
            std::chrono::duration_cast<std::chrono::nanoseconds>(m_moments[moment].length * m_chance.Value());
        const int status = WaitFor(StartProcess([&] {
            Perform([&, next = std::size_t{0}]() mutable {
                if (next++ == moment)
                    KillThisProcessIn(delay);
            });
            pause();
        }));

        const auto fail = [&](const std::string& what) {
            throw std::runtime_error(
                fmt::format("{}, killed in moment {} of {}: {}", m_errand.name, moment, m_moments.size(), what));
        };
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            fail("the game ended by itself");
        const auto possible = std::span(m_saves).subspan(m_moments[moment].savesBefore - 1);
        const bool isWhole = std::ranges::count(possible, ReadSave()) > 0;
        if (const std::string wrong = SettleWrongly(); !wrong.empty())
            fail(wrong);
        if (!isWhole)
            fail("the save is out of date, or holds half of a frame's changes");
    }

    // As a power cut before the journal reached the disk, or a copy of the folder without it.
    void KillAndLoseJournal() {
        const std::size_t moment = KillBetweenFrames();
        const auto fail = [&](const std::string& what) {
            throw std::runtime_error(fmt::format("{}, killed before moment {} of {}, its journal {}: {}", m_errand.name,
                                                 moment, m_moments.size(), m_loss, what));
        };
        LoseJournal();
        if (ReadSave() != m_saves.at(m_moments[moment].savesBefore - 1))
            fail("the save is not the last one that the game wrote");
        if (const std::string wrong = SettleWrongly(); !wrong.empty())
            fail(wrong);
    }

    // As a backup put back, or the save and its good copy swapped by hand: the next start must find the last save
    // that the game wrote, from the copy.
    void KillAndRevert() {
        const std::size_t moment = KillBetweenFrames();
        const bool isSwap = m_chance.Value() < 0.5f;
        const auto fail = [&](const std::string& what) {
            throw std::runtime_error(
                fmt::format("{}, killed before moment {} of {}, {}: {}", m_errand.name, moment, m_moments.size(),
                            isSwap ? "the save swapped with its copy" : "an older save put back", what));
        };
        const fs::path save = m_save / "preferences.db";
        const fs::path copy = m_save / "preferences.good.db";
        if (isSwap) {
            const fs::path between = m_scratch.Path() / "between";
            fs::rename(save, between);
            fs::rename(copy, save);
            fs::rename(between, copy);
        } else {
            // A start takes a copy of the last save; then the one from before the errand comes back.
            StartOnce();
            fs::copy_file(m_prepared / "preferences.db", save, fs::copy_options::overwrite_existing);
        }
        StartOnce();
        if (ReadSave() != m_saves.at(m_moments[moment].savesBefore - 1))
            fail("the game went on from an older save than the last one that it wrote");
        if (const std::string wrong = SettleWrongly(); !wrong.empty())
            fail(wrong);
    }

private:
    Playtest::Options Options(const char* now) const { return {.saveFolder = m_save, .seed = m_seed, .now = now}; }

    void Prepare() {
        {
            Playtest::Driver driver(Options(Errand::kPreparedAt));
            driver.SetFrameSeconds(kFrameSeconds);
            m_errand.Prepare(driver);
            m_before = CountBelongings();
        }
        CopyFolder(m_save, m_prepared);
    }

    // Gives the moment before which it was killed.
    std::size_t KillBetweenFrames() {
        const std::size_t moment = ChooseMoment();
        const int status = WaitFor(StartProcess([&] {
            Perform([&, next = std::size_t{0}]() mutable {
                if (next++ == moment)
                    raise(SIGKILL);
            });
        }));
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            throw std::runtime_error(fmt::format("{}, to be killed before moment {} of {}: the game ended by itself",
                                                 m_errand.name, moment, m_moments.size()));
        return moment;
    }

    // Opens the save and quits. Its only error line may be that the save went back.
    void StartOnce() const {
        const int status = WaitFor(StartProcess([&] {
            const Engine::Log::Capture log;
            { const Platform::Preferences start(m_save); }
            for (const std::string& line : log.Lines())
                if (line.find("went back") == std::string::npos)
                    throw std::runtime_error(line);
        }));
        if (status != 0)
            throw std::runtime_error(fmt::format("{}: the start failed", m_errand.name));
    }

    // The same seed gives the same frames in every process, so a moment can be named by its number.
    void Perform(const std::function<void()>& beforeMoment) const {
        CopyFolder(m_prepared, m_save);
        beforeMoment();
        Playtest::Driver driver(Options(m_errand.now));
        driver.SetFrameSeconds(kFrameSeconds);
        driver.SetFrameTimer([&](double) { beforeMoment(); });
        beforeMoment();
        m_errand.Perform(driver);
    }

    void Rehearse() {
        WallClock::time_point start;
        std::string saved;
        const auto endMoment = [&] {
            const auto length = WallClock::now() - start;
            const bool isSaving =
                std::exchange(saved, Platform::ReadTextFile(m_save / "preferences.db")) != saved || m_moments.empty();
            if (!m_saves.empty())
                m_moments.push_back({length, m_saves.size(), isSaving});
            if (isSaving)
                m_saves.push_back(ReadSave());
            start = WallClock::now();
        };
        Perform(endMoment);
        endMoment();
    }

    // Left to chance alone, hardly a kill would fall into a save or the frame after one.
    std::size_t ChooseMoment() {
        const bool isAimed = m_chance.Value() < 0.7f;
        const auto any = [&] {
            return static_cast<std::size_t>(m_chance.Range(0, static_cast<int>(m_moments.size())));
        };
        std::size_t moment = any();
        while (isAimed && !m_moments[moment].isSaving)
            moment = any();
        return std::min(moment + (m_chance.Value() < 0.25f), m_moments.size() - 1);
    }

    void LoseJournal() {
        const int way = m_chance.Range(0, 3);
        m_loss = "untouched";
        for (const char* name : {"preferences.db-journal", "preferences.db-wal"}) {
            const fs::path journal = m_save / name;
            if (!fs::exists(journal))
                continue;
            const auto size = static_cast<int>(fs::file_size(journal));
            const int left = way == 0 || size == 0 ? 0 : m_chance.Range(0, size);
            m_loss = way == 0 ? "lost" : fmt::format("cut from {} to {} bytes", size, left);
            if (way == 0)
                fs::remove(journal);
            else
                fs::resize_file(journal, static_cast<std::uintmax_t>(left));
        }
    }

    // From a copy, which leaves the recovery of the real one to the game. The copy can be written, so the journal of
    // a save that the kill cut short is played back, as the game does.
    PreferenceValues ReadSave() const {
        const fs::path copy = m_scratch.Path() / "copy";
        CopyFolder(m_save, copy);
        return Platform::SaveDatabase(copy / "preferences.db", Platform::SaveDatabase::Mode::Live).Read();
    }

    // Empty when a new game ends with the belongings of the errand done or never begun.
    std::string SettleWrongly() const {
        const Belongings now = Settle();
        if (now == m_done || now == m_notBegun)
            return {};
        return fmt::format("the player has\n  {}\nand not\n  {}\nor\n  {}", Describe(now), Describe(m_done),
                           Describe(m_notBegun));
    }

    Belongings Settle() const {
        Playtest::Driver driver(Options(m_errand.settledAt ? m_errand.settledAt : m_errand.now));
        driver.SetFrameSeconds(kFrameSeconds);
        m_errand.Settle(driver);
        // A damaged save is an error line.
        driver.Run("check-log");
        return CountBelongings();
    }

    const Errand& m_errand;
    std::uint64_t m_seed;
    Engine::RandomGenerator m_chance;
    ScratchFolder m_scratch;
    fs::path m_prepared = m_scratch.Path() / "prepared";
    fs::path m_save = m_scratch.Path() / "save";

    std::vector<Moment> m_moments;
    std::vector<PreferenceValues> m_saves;
    Belongings m_before, m_notBegun, m_done;
    std::string m_loss = "untouched";
};

// The seed chooses the errand.
void RunTrial(std::uint64_t seed, int kills, void (KillTrial::*kill)(), const char* what) {
    const Errand& errand = Errands()[seed % Errands().size()];
    KillTrial trial(errand, seed);
    for (int i = 0; i < kills; ++i)
        (trial.*kill)();
    fmt::print("{} {} while the player {}\n", kills, what, errand.name);
}

} // namespace

void RunKills(std::uint64_t seed, int kills) {
    RunTrial(seed, kills, &KillTrial::KillOnce, "kills");
}

void RunLostJournals(std::uint64_t seed, int kills) {
    RunTrial(seed, kills, &KillTrial::KillAndLoseJournal, "kills and lost journals");
}

void RunReverts(std::uint64_t seed, int kills) {
    RunTrial(seed, kills, &KillTrial::KillAndRevert, "kills and saves reverted");
}

} // namespace Soak
