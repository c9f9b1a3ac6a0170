/*
 * Runs the game a frame at a time and turns lines of text into calls on it. The first word of a
 * line picks a command from a table, and that command reads the words after it, drives the game
 * and fills in a JSON answer. Waiting, pointer input and conditions all advance the game through
 * Step, which also throws what the engine caught during the frame. The tables of commands,
 * conditions and sources belong to the driver and not to the game, so they outlive a restart.
 */
#include "playtest/driver.h"

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/core/worker_pool.h"
#include "engine/input/input.h"
#include "engine/ui/ui_probe.h"
#include "platform/clock.h"
#include "playtest/commands.h"

#include <cstdlib>
#include <ctime>
#include <sstream>

namespace Playtest {

using Engine::Json;
using Engine::Vec2;

namespace {

// Seconds and nanoseconds become one number: 2 s and 500000 ns give 2000.5.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp writes the name it chose over the X's, so the pattern has to be a string of our own,
    // and it holds the real path afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "flumo-playtest-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for the save");
    return pattern;
}

void ThrowCaughtException() {
    if (const std::vector<std::string> caught = Engine::TakeCaughtExceptions(); !caught.empty())
        throw std::runtime_error(caught.front());
}

template <class Table>
const auto& Lookup(const Table& table, const std::string& word, const char* kind) {
    const auto found = table.find(word);
    if (found == table.end())
        throw std::invalid_argument(fmt::format("unknown {} \"{}\"", kind, word));
    return found->second;
}

} // namespace

Driver::Driver(Options options)
    : m_options(std::move(options)), m_ownsSaveFolder(m_options.saveFolder.empty()), m_chance(~m_options.seed) {
    // The time is checked before a folder is made, so a malformed one leaves nothing behind on the
    // disk.
    const auto now = Platform::DateTime::Parse(m_options.now);
    if (!now)
        throw std::invalid_argument("a time is written like 2027-01-04T10:00:00");
    if (m_ownsSaveFolder)
        m_options.saveFolder = MakeTemporaryFolder();
    Launch(*now);

    AddPreferenceCommands(*this);
    AddPointerCommands(*this);
    AddOutsideWorldCommands(*this);
    AddWatchingCommands(*this);
    AddLevelCommands(*this);
    AddMapCommands(*this);
}

Driver::~Driver() {
    // The game has to be gone before its save folder is removed.
    m_game.reset();
    std::error_code ignored;
    if (m_ownsSaveFolder)
        std::filesystem::remove_all(m_options.saveFolder, ignored);
}

void Driver::Launch(Platform::DateTime now) {
    // emplace destroys the running game before it builds the next, so two never share the save
    // folder.
    m_game.emplace(Platform::ServiceOptions{.saveFolder = m_options.saveFolder,
                                            .virtualStart = now,
                                            .locale = m_options.locale,
                                            .remoteUrl = m_options.remoteUrl},
                   Engine::World::Options{m_options.screenSize, m_options.safeInsetTop, m_options.safeInsetBottom,
                                          m_options.seed});
}

void Driver::Restart() {
    // The clock is read before Launch takes the old game down, so the new one goes on from that
    // moment.
    Launch(Platform::GetClock().UtcNow());
}

Json Driver::Run(std::string_view line) {
    Arguments arguments(line);
    // A second Arguments looks for the comment sign, which leaves the first at the start of the
    // line for the command.
    if (arguments.IsEmpty() || Arguments(line).Rest().starts_with('#'))
        return {};
    Json answer = Json::Object().Set("ok", true);
    Lookup(m_commands, arguments.Word(), "command")(*this, arguments, answer);
    ThrowCaughtException();
    // Only the command knows how many words it takes, so leftovers show after it has run; its
    // effects stay although the line fails.
    if (!arguments.IsEmpty())
        throw std::invalid_argument("too many arguments: " + arguments.Rest());
    return answer;
}

Json Driver::RunScript(std::string_view script) {
    std::istringstream lines{std::string(script)};
    Json last;
    for (std::string line; std::getline(lines, line);) {
        try {
            if (Json answer = Run(line); !answer.IsNull())
                last = std::move(answer);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", Arguments(line).Rest(), error.what()));
        }
    }
    return last;
}

std::function<bool()> Driver::ReadCondition(Arguments& arguments) {
    return Lookup(m_conditions, arguments.Word(), "condition")(*this, arguments);
}

void Driver::Step() {
    // Background work ends before either clock is read, so waiting for it does not count towards
    // the frame's cost.
    Engine::WorkerPool::WaitUntilAllIdle();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMilliseconds();
    m_game->Frame(m_frameSeconds.value_or(1.0f / static_cast<float>(Engine::Time::TargetFrameRate())), m_draw);
    m_lastFrameCpu = ThreadCpuMilliseconds() - cpuStart;
    if (m_frameTimer)
        m_frameTimer(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    ThrowCaughtException();
}

void Driver::Wait(double seconds) {
    // Rounding in the summed frame times could leave the clock a hair before the end and cost an
    // extra frame; with this, one second at 60 frames a second takes 60 steps and not 61.
    constexpr double kSlack = 1e-4;
    for (const double end = Engine::Time::RealNow() + seconds - kSlack; Engine::Time::RealNow() < end;)
        Step();
}

void Driver::RunUntil(const std::function<bool()>& condition, std::string_view what, double patience) {
    // The condition is tested before the deadline, so one that already holds costs no frame, and
    // one met by the very last frame still counts.
    for (const double end = Engine::Time::RealNow() + patience; !condition(); Step())
        if (Engine::Time::RealNow() >= end)
            throw std::runtime_error(
                fmt::format("gave up waiting for {} after {} s; {}", what, patience, State().Dump()));
}

void Driver::Deliver() {
    // At least one frame runs for each event, which keeps the press and the release of a tap in
    // separate frames.
    do
        Step();
    while (Engine::Input::HasPendingEvents());
}

void Driver::Press(Vec2 position) {
    Engine::Input::FeedPress(m_pointer = position);
    Deliver();
}

void Driver::Move(Vec2 position) {
    Engine::Input::FeedMove(m_pointer = position);
    Deliver();
}

void Driver::Release() {
    Engine::Input::FeedRelease(m_pointer);
    Deliver();
}

void Driver::Tap(Vec2 position) {
    Press(position);
    Release();
}

void Driver::Tap(std::string_view name) {
    const std::optional<TapTarget> button = FindButton(name);
    if (!button)
        throw std::runtime_error(fmt::format("no button \"{}\" takes input; {}", name, State().Dump()));
    Tap(button->position);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    const double start = Engine::Time::RealNow();
    // The fraction stays below 1, hence the last Move to the exact end. With frames of 0.25 s, one
    // to a move, a drag of 1 s passes 0, 0.25, 0.5 and 0.75. Zero seconds skip the loop and its
    // division.
    while (Engine::Time::RealNow() < start + seconds)
        Move(Engine::Lerp(from, to, static_cast<float>((Engine::Time::RealNow() - start) / seconds)));
    Move(to);
    Release();
}

std::vector<TapTarget> Driver::Buttons() const {
    std::vector<TapTarget> targets;
    for (const Engine::UiProbe::ButtonInfo& button : Engine::UiProbe::Buttons())
        targets.push_back({button.name, button.label, button.position});
    for (const auto& source : m_tapSources)
        source(targets);
    return targets;
}

std::optional<TapTarget> Driver::FindButton(std::string_view name) const {
    // Interface buttons come before the tap sources, so they win when names are equal.
    const std::vector<TapTarget> buttons = Buttons();
    const auto found = std::ranges::find(buttons, name, &TapTarget::name);
    return found == buttons.end() ? std::nullopt : std::optional(*found);
}

Json Driver::State() const {
    Json state = Json::Object();
    for (const auto& source : m_stateSources)
        source(state);
    return state;
}

std::vector<std::string> Driver::TakeErrorLines() {
    // The lines are copied out first, since emplace destroys the capture that holds them and
    // starts an empty one.
    std::vector<std::string> lines = m_errors->Lines();
    m_errors.emplace();
    return lines;
}

} // namespace Playtest
