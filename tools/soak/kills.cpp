// Kills the game in the middle of an errand that moves coins or boosters. The save must then be one that the
// undisturbed game wrote, none older than the kill, and must lead to the belongings of the errand done once or not
// begun.
#include "platform/save/save_file.h"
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
        if (const Belongings now = Settle(); now != m_done && now != m_notBegun)
            fail(fmt::format("the player has\n  {}\nand not\n  {}\nor\n  {}", Describe(now), Describe(m_done),
                             Describe(m_notBegun)));
        if (!isWhole)
            fail("the save is out of date, or holds half of a frame's changes");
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
        std::uintmax_t logSize = 0;
        const auto endMoment = [&] {
            const auto length = WallClock::now() - start;
            std::error_code absent;
            const std::uintmax_t size = fs::file_size(m_save / "preferences.db-wal", absent);
            const bool isSaving = std::exchange(logSize, size) != size || m_moments.empty();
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

    // From a copy, which leaves the recovery of the real one to the game.
    PreferenceValues ReadSave() const {
        CopyFolder(m_save, m_scratch.Path() / "copy");
        return Platform::SaveFile::Peek(m_scratch.Path() / "copy");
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
};

} // namespace

void RunKills(std::uint64_t seed, int kills) {
    const Errand& errand = Errands()[seed % Errands().size()];
    KillTrial trial(errand, seed);
    for (int i = 0; i < kills; ++i)
        trial.KillOnce();
    fmt::print("{} kills while the player {}\n", kills, errand.name);
}

} // namespace Soak
