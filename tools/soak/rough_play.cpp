// The monkey and the bots take turns on one profile, while the world around the game keeps changing.
#include "board/cannon/cannon_ammo.h"
#include "board/turn/board_manager.h"
#include "core/persistence/data_manager.h"
#include "core/persistence/player_pref_consts.h"
#include "core/persistence/player_pref_utils.h"
#include "economy/rewards/rewards.h"
#include "engine/core/time.h"
#include "platform/clock.h"
#include "playtest/commands.h"
#include "playtest/level_controls.h"
#include "soak/belongings.h"
#include "soak/player.h"
#include "soak/runs.h"

namespace Soak {
namespace {

using Engine::RandomGenerator;
using Playtest::BotSkill;

constexpr int kLastLevel = 700;
// By this level every feature has begun.
constexpr int kEarlyLevels = 65;
// The one logged error that `CheckCounters` lets pass. It is compared with the whole line, so the
// same words with anything before or after them still fail the run.
constexpr char kAnswerToFailingAds[] = "Video failed to show";
// A mean: each wait is drawn evenly from 0 to twice this, so 0 to 50 seconds.
constexpr float kSecondsBetweenChanges = 25;

// An entry listed twice is twice as likely, which is how the lists below set their odds. The upper
// bound of `Range` is left out, or the index could run past the end.
template <class T>
T OneOf(RandomGenerator& chance, std::initializer_list<T> choices) {
    return std::data(choices)[chance.Range(0, static_cast<int>(choices.size()))];
}

Playtest::Options ChooseDevice(std::uint64_t seed) {
    // A generator of its own, since the driver's does not exist until these options have been
    // made.
    RandomGenerator chance(seed);
    return {.seed = seed,
            .screenSize = OneOf<Engine::Vec2>(chance, {{720, 1280}, {720, 1600}, {960, 1280}, {450, 800}}),
            .now = OneOf(chance, {"2027-01-04T10:00:00", "2027-12-31T23:55:00", "2040-02-28T23:50:00"}),
            .locale = OneOf(chance, {"en_US", "en_US", "de_DE", "ja_JP", "th_TH", "ru_RU"})};
}

// Turns are taken in `Play`, but the frame timer calls `AfterFrame` in the midst of them; there
// the time is counted, the world changed and the counters checked. The loops end only because
// those frames move `m_seconds` on.
class RoughPlay {
public:
    explicit RoughPlay(std::uint64_t seed) : m_driver(ChooseDevice(seed)) {
        m_driver.SetFrameSeconds(1.0f / OneOf(m_chance, {60.0f, 30.0f, 20.0f, 15.0f, 15.0f, 10.0f, 10.0f}));
        m_driver.SetFrameTimer([this](double) { AfterFrame(); });
        ChooseProfile();
    }

    void Play(double seconds) {
        // The time is looked at only between turns, so the last turn may run past the end.
        while (m_seconds < seconds) {
            if (m_chance.Value() < 0.6f)
                LetMonkeyPlay();
            else
                LetBotPlay();
            if (m_chance.Value() < 0.08f)
                Restart();
        }
        // After all that has happened, a level must still be within reach and playable.
        m_player.FireAShot();
        fmt::print("{:.0f} s, {} shots by the bots, {} places, from level {} to {}\n", m_seconds, m_player.Shots(),
                   m_player.Met().size(), m_firstLevel, DataManager::GetHighestLevel());
    }

private:
    void ChooseProfile() {
        using namespace PlayerPrefConsts;
        using namespace RewardId;
        const int early = m_chance.Range(1, kEarlyLevels);
        const int late = m_chance.Range(kEarlyLevels, kLastLevel);
        // One profile in eight is new, three are early (1 to 64), three late (65 to 699) and one
        // stands at 699. `m_highestLevel` starts here too, so that the first check has something
        // to compare with.
        m_firstLevel = m_highestLevel = OneOf(m_chance, {0, early, early, early, late, late, late, kLastLevel - 1});
        if (m_firstLevel == 0)
            return;
        PlayerPrefUtils::SetInt(SAVE_FIRST_TIME_CLICK_PLAY, 1);
        PlayerPrefUtils::SetInt(SAVE_HIGHEST_LEVEL, m_firstLevel);
        // With the last choice, a gain of 11 no longer fits an int.
        PlayerPrefUtils::SetInt(SAVE_TOTAL_GOLD, OneOf(m_chance, {0, 45, 300, 5000, INT_MAX - 10}));
        PlayerPrefUtils::SetBool(PLAYER_REMOVED_ADS, m_chance.Value() < 0.1f);
        for (const char* booster : {RAINBOW, FIRECRACKER, FIRE, EXTEND_AIM, LIGHTNING, SWAP_3})
            PlayerPrefUtils::SetInt(Rewards::BoosterCounterKey(booster), OneOf(m_chance, {0, 1, 3, 50}));
    }

    void LetMonkeyPlay() {
        // A bot would hardly ever leave it on the map, where most of the doors are.
        if (m_chance.Value() < 0.3f && !Playtest::RunningBoard())
            m_player.RestOnMap();
        for (const double end = m_seconds + m_chance.Range(3.0f, 60.0f); m_seconds < end;) {
            m_driver.Run("monkey 0.1");
            if (m_driver.GetGame().WantsQuit())
                Restart();
        }
    }

    // It begins with the proof that a level can be reached and played from wherever the game was left.
    void LetBotPlay() {
        m_player.skill = m_chance.Value() < 0.7f ? BotSkill::Careful : BotSkill::Random;
        m_player.buysMoves = m_chance.Value() < 0.5f;
        m_player.FireAShot();
        // Half the time the monkey takes over just as the level ends.
        const bool stopsAtPopup = m_chance.Value() < 0.5f;
        // The end is set after the first shot, so the way to the level takes nothing from the 5 to
        // 120 seconds.
        for (const double end = m_seconds + m_chance.Range(5.0f, 120.0f); m_seconds < end;) {
            m_player.Act();
            if (stopsAtPopup && !Playtest::TopPopup().empty())
                break;
        }
    }

    void Restart() {
        m_driver.Restart();
        m_driver.Run(OneOf(m_chance, {"network on", "network on", "network off"}));
    }

    void AfterFrame() {
        m_seconds += Engine::Time::RealDelta();
        if (m_seconds >= m_nextCheck) {
            // Counted from now, not from the missed moment, so a long frame is not followed by a
            // burst of checks.
            m_nextCheck = m_seconds + 1;
            CheckCounters();
        }
        if (m_seconds >= m_nextChange)
            ChangeTheWorld();
    }

    void ChangeTheWorld() {
        m_nextChange = m_seconds + m_chance.Range(0.0f, 2 * kSecondsBetweenChanges);
        // While the game is away, the only change is its return.
        if (std::exchange(m_isAway, false)) {
            m_driver.GetGame().SetWindowFocus(true);
            return;
        }
        switch (m_chance.Range(0, 4)) {
        case 0:
            m_driver.Run(OneOf(m_chance, {"network on", "network on", "network off"}));
            break;
        case 1:
            m_driver.Run(OneOf(m_chance, {"ads fill", "ads fill", "ads empty", "ads fail"}));
            break;
        case 2:
            m_isAway = true;
            // Replaces the wait drawn above, so the game is away for about 3 seconds at most. The
            // clock then jumps while it has no focus.
            m_nextChange = m_seconds + m_chance.Range(0.0f, 3.0f);
            m_driver.GetGame().SetWindowFocus(false);
            [[fallthrough]];
        default:
            constexpr double kHour = 3600, kDay = 24 * kHour;
            // Seven jumps go forward and four back, as when a player sets the clock of the device.
            Platform::GetClock().Advance(OneOf(m_chance, {60.0, kHour, 7 * kHour, kDay, kDay, 3 * kDay, 40 * kDay,
                                                          -60.0, -kHour, -kDay, -400 * kDay}));
        }
    }

    void CheckCounters() {
        Belongings counters = CountBelongings();
        if (const Ref<Zorvik::Board::BoardManager> board = Playtest::RunningBoard())
            counters["moves"] = board->Ammo()->BallAmount();
        for (const auto& [name, amount] : counters)
            if (amount < 0)
                throw std::runtime_error(fmt::format("{} is {}", name, amount));
        // The exchange gives the level of the last check and keeps the present one: 12 then 13
        // passes, 13 then 12 throws.
        if (std::exchange(m_highestLevel, DataManager::GetHighestLevel()) > DataManager::GetHighestLevel())
            throw std::runtime_error("a level that was won is locked again");
        for (const std::string& line : m_driver.TakeErrorLines())
            if (line != kAnswerToFailingAds)
                throw std::runtime_error("an error was logged: " + line);
    }

    Playtest::Driver m_driver;
    // Refers into `m_driver`, which must therefore be declared first.
    RandomGenerator& m_chance = m_driver.Chance();
    Player m_player{m_driver};
    int m_firstLevel = 0;
    int m_highestLevel = 0;
    double m_seconds = 0;
    double m_nextCheck = 0;
    double m_nextChange = 0;
    bool m_isAway = false;
};

} // namespace

void RunRoughPlay(std::uint64_t seed, double minutes) {
    RoughPlay(seed).Play(minutes * 60);
}

} // namespace Soak
