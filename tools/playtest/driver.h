// Plays the real game without a window, on a virtual clock. docs/playtest.md lists the commands.
#pragma once

#include "app/game.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/json/json.h"
#include "playtest/arguments.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Playtest {

struct Options {
    // Empty: a fresh temporary folder, removed at the end.
    std::filesystem::path saveFolder;
    std::uint64_t seed = 1;
    Engine::Vec2 screenSize{720, 1280};
    float safeInsetTop = 0;
    float safeInsetBottom = 0;
    std::string now = "2027-01-04T10:00:00";
    std::string locale = "en_US";
    std::optional<std::string> remoteUrl;
    // Where `picture` saves; empty: nowhere.
    std::filesystem::path pictureFolder;
};

// Something that takes a tap now. Like every position in this class, it is in the engine's screen pixels, from the
// bottom left; only the commands count from the top.
struct TapTarget {
    std::string name;
    std::string label;
    Engine::Vec2 position;
};

// Whatever fails throws, and so does a frame in which the engine caught an exception.
class Driver {
public:
    // Adds its results to the answer.
    using Command = std::function<void(Driver&, Arguments&, Engine::Json& answer)>;
    // Makes the test for one word of `until` and `check` from the arguments that follow it.
    using Condition = std::function<std::function<bool()>(Driver&, Arguments&)>;

    static constexpr double kPatienceSeconds = 120;

    explicit Driver(Options options = {});
    ~Driver();

    // One command. The answer of a blank line or a comment is null.
    Engine::Json Run(std::string_view line);
    // Many lines; gives the last answer. An error names its line.
    Engine::Json RunScript(std::string_view script);

    // A frame lasts as long as the game's target frame rate makes it.
    void Step();
    // Longer frames, for many plays in little time; the rules do not depend on the frame rate.
    void SetFrameSeconds(float seconds) { m_frameSeconds = seconds; }
    void Wait(double seconds);
    void RunUntil(const std::function<bool()>& condition, std::string_view what, double patience = kPatienceSeconds);

    // Each returns once the game has seen the event.
    void Press(Engine::Vec2 position);
    void Move(Engine::Vec2 position);
    void Release();
    void Tap(Engine::Vec2 position);
    void Tap(std::string_view name);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds);

    std::vector<TapTarget> Buttons() const;
    std::optional<TapTarget> FindButton(std::string_view name) const;
    // Quits in order and starts again on the same save, at the time the clock has reached.
    void Restart();
    // Takes effect at the next restart.
    void SetRemoteUrl(std::string url) { m_options.remoteUrl = std::move(url); }
    const Options& GetOptions() const { return m_options; }
    Game& GetGame() { return *m_game; }
    // For the bot and the monkey, apart from the game's own chance.
    Engine::RandomGenerator& Chance() { return m_chance; }
    // The error lines logged since the last call.
    std::vector<std::string> TakeErrorLines();
    // Called to draw each frame; none by default.
    void SetDraw(std::function<void()> draw) { m_draw = std::move(draw); }

    // Told what each frame has cost on the wall clock, in milliseconds.
    void SetFrameTimer(std::function<void(double)> timer) { m_frameTimer = std::move(timer); }
    // What the last frame cost in CPU time of this thread, which leaves out the time that other programs had its core.
    double LastFrameCpuMilliseconds() const { return m_lastFrameCpu; }

    void AddCommand(std::string name, Command command) { m_commands[std::move(name)] = std::move(command); }
    void AddCondition(std::string name, Condition condition) { m_conditions[std::move(name)] = std::move(condition); }
    std::function<bool()> ReadCondition(Arguments& arguments);
    // For things in the world that take taps; the source appends those that would take one now.
    void AddTapSource(std::function<void(std::vector<TapTarget>&)> source) {
        m_tapSources.push_back(std::move(source));
    }
    // Adds fields to the answer of `state`.
    void AddStateSource(std::function<void(Engine::Json&)> source) { m_stateSources.push_back(std::move(source)); }
    Engine::Json State() const;

private:
    void Launch(Platform::DateTime now);
    void Deliver();

    Options m_options;
    bool m_ownsSaveFolder;
    Engine::RandomGenerator m_chance;
    std::optional<Engine::Log::Capture> m_errors{std::in_place};
    std::optional<Game> m_game;
    std::function<void()> m_draw;
    std::function<void(double)> m_frameTimer;
    double m_lastFrameCpu = 0;
    Engine::Vec2 m_pointer{};
    std::optional<float> m_frameSeconds;

    std::map<std::string, Command, std::less<>> m_commands;
    std::map<std::string, Condition, std::less<>> m_conditions;
    std::vector<std::function<void(std::vector<TapTarget>&)>> m_tapSources;
    std::vector<std::function<void(Engine::Json&)>> m_stateSources;
};

} // namespace Playtest
