// A patient player, by pointer alone: collects what is offered, closes what is for sale, and plays on from wherever the
// game stands.
#pragma once

#include "playtest/bot/bot.h"
#include "playtest/driver.h"

#include <set>

namespace Soak {

class Player {
public:
    explicit Player(Playtest::Driver& driver) : m_driver(driver) {}

    // One look at the screen and at most one gesture, on the way into the next level and through it.
    void Act() { Act(Heading::Onward); }
    // These throw when the player gets nowhere.
    void PlayUntil(const std::function<bool()>& isThere, std::string_view what, double patience = kPatienceSeconds);
    void FireAShot();
    // Ends on the main map, with nothing open and nothing about to open. A running level is played to its end.
    void RestOnMap();
    // Heads for the map until that popup takes input.
    void Await(const std::string& popup);

    int Shots() const { return m_shots; }
    // Every popup and scene that has taken input, and "ad".
    const std::set<std::string>& Met() const { return m_met; }

    Playtest::BotSkill skill = Playtest::BotSkill::Careful;
    bool buysMoves = false;
    // Called with the name of a popup or scene each time it comes to the front.
    std::function<void(const std::string&)> onMeet;

private:
    enum class Heading { Onward, Map };
    static constexpr double kPatienceSeconds = 1800;

    void Pursue(Heading heading, const std::function<bool()>& isThere, std::string_view what, double patience);
    void Act(Heading heading);
    void Meet(const std::string& place);
    void AnswerPopup(const std::string& popup, Heading heading);
    void FindNextLevel();
    void TakeTurn();
    bool TapFirstOf(std::initializer_list<std::string_view> names);
    const Playtest::TapTarget* Find(std::string_view name) const;

    Playtest::Driver& m_driver;
    std::vector<Playtest::TapTarget> m_buttons;
    std::set<std::string> m_met;
    std::string m_place;
    int m_shots = 0;
};

} // namespace Soak
