/*
 * Plays the game by repeating one small step: look at the buttons, answer whatever is in front,
 * wait a moment. The public calls differ in the condition that ends the repetition and in the
 * heading, which decides whether the player goes on into levels or closes things to get back to
 * the map. A step works from the buttons read at its start, and whatever takes input is recorded
 * as met before it is answered. Shots are counted from the cannon's own count, so that a caller
 * can wait for a real one.
 */
#include "soak/player.h"

#include "board/cannon/cannon_input.h"
#include "board/cannon/cannon_manager.h"
#include "board/turn/board_manager.h"
#include "core/const.h"
#include "core/persistence/data_manager.h"
#include "core/scene_names.h"
#include "economy/rewards/rewards.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "map/map_controller.h"
#include "platform/ads/ads.h"
#include "playtest/bot/look.h"
#include "playtest/commands.h"
#include "playtest/level_controls.h"
#include "ui/global/global_ui_manager.h"

namespace Soak {

using namespace Playtest;

namespace {

constexpr double kGlanceSeconds = 0.3;
constexpr double kSecondsToFindALevel = 300;
// More than any offer of moves costs.
constexpr int kCoinsToSpare = 300;
constexpr std::string_view kLevelButton = "level_";

// The scene is tested first, so the map controller is asked only while the map is active. The
// queue counts too, since a popup waiting in it would open over a map that looks free.
bool IsMapAtRest() {
    return Engine::Scenes::ActiveName() == SceneNames::kMap && MapController::instance()->CanMoveMap() &&
           !GlobalUIManager::Instance().IsCovered() &&
           GlobalUIManager::Instance().PopupManager()->ScreenQueueCount() == 0;
}

} // namespace

void Player::PlayUntil(const std::function<bool()>& isThere, std::string_view what, double patience) {
    Pursue(Heading::Onward, isThere, what, patience);
}

void Player::FireAShot() {
    // The count is captured now, so earlier shots do not satisfy it.
    PlayUntil([this, before = m_shots] { return m_shots > before; }, "a shot", kSecondsToFindALevel);
}

void Player::RestOnMap() {
    // Asks the driver and not Find, whose buttons date from before the last gesture.
    const auto isAtRest = [this] { return IsMapAtRest() && m_driver.FindButton("shop"); };
    do {
        Pursue(Heading::Map, isAtRest, "the map", kPatienceSeconds);
        // Something may still open just after the map looks free, so it must be at rest again a
        // second later, or the pursuit starts over.
        m_driver.Wait(1);
    } while (!isAtRest());
    // Pursue tests its goal before each step, so it can arrive without any step having met the
    // map.
    Meet(SceneNames::kMap);
}

void Player::Await(const std::string& popup) {
    Pursue(
        Heading::Map, [&] { return PopupTakesInput(popup); }, popup, kSecondsToFindALevel);
    Meet(popup);
}

void Player::Pursue(Heading heading, const std::function<bool()>& isThere, std::string_view what, double patience) {
    // The goal is tested before the time, so reaching it with the last step still counts, and
    // nothing is tapped when it already holds. This also keeps Await from closing the very popup
    // that it waits for.
    for (const double end = Engine::Time::RealNow() + patience; !isThere(); Act(heading))
        if (Engine::Time::RealNow() >= end)
            throw std::runtime_error(
                fmt::format("the player did not get to {} in {} s; {}", what, patience, m_driver.State().Dump()));
}

void Player::Act(Heading heading) {
    m_buttons = m_driver.Buttons();
    // A copy, as acting may change the scene.
    const std::string scene = Engine::Scenes::ActiveName(); // NOLINT(performance-unnecessary-copy-initialization)
    // From front to back: an ad hides popups, and a popup hides the board or map, so only the
    // foremost thing is answered.
    if (Platform::GetAds().HoldsFocus()) {
        Meet("ad");
        TapFirstOf({"close"});
    } else if (const std::string popup = TopPopup(); !popup.empty()) {
        AnswerPopup(popup, heading);
    } else if (Find("credits") && !Find("menu_shadow")) {
        TapFirstOf({"pause"});
    } else if (IsAiming()) {
        Meet(scene);
        TakeTurn();
    } else if (scene == SceneNames::kDungeon) {
        // The place is met only once its button is there. Both headings leave it, so levels here
        // are played only when a caller opens them.
        if (Find("back"))
            Meet(scene);
        TapFirstOf({"back"});
    } else if (!TapFirstOf({"tutorial", "menu_shadow", "claim", "play", "continue", "close"}) && IsMapAtRest()) {
        // Reached only if none of the names in the condition could be tapped, as the condition
        // does the tapping itself.
        Meet(scene);
        if (heading == Heading::Onward)
            FindNextLevel();
    }
    m_driver.Wait(kGlanceSeconds);
}

void Player::Meet(const std::string& place) {
    // The same place seen in many steps is reported once; A, B, A is reported three times.
    if (std::exchange(m_place, place) == place)
        return;
    m_met.insert(place);
    if (onMeet)
        onMeet(place);
}

void Player::AnswerPopup(const std::string& popup, Heading heading) {
    // A popup that does not take input yet gets no tap; the next step looks again.
    if (!PopupTakesInput(popup))
        return;
    Meet(popup);
    // These come before the choices below under either heading. What remains of the popup is
    // answered in a later step.
    if (TapFirstOf({"tutorial", "collect", "open", "shake", "claim", "free"}))
        return;

    const bool offersMoves = popup == Const::POPUP_OUT_OF_MOVE || popup == Const::POPUP_DEATH_BUBBLE;
    const bool leadsAside = popup == Const::POPUP_DAILY_QUEST_EVENT || popup == Const::POPUP_DUNGEON_EVENT;
    // With 299 coins, or without buysMoves, the offer falls through to the general answers, where
    // "buy" comes last and is tapped only if nothing else is there.
    if (offersMoves && buysMoves && Rewards::Coins() >= kCoinsToSpare)
        TapFirstOf({"buy", "close"});
    else if (popup == Const::POPUP_WIN)
        TapFirstOf({"next"});
    else if (popup == Const::POPUP_LOSE)
        TapFirstOf({heading == Heading::Onward ? "replay" : "close", "close"});
    else if (leadsAside || heading == Heading::Map)
        TapFirstOf({"close", "continue", "ok", "play", "buy"});
    else
        TapFirstOf({"continue", "play", "ok", "close", "buy"});
}

// Only open levels take taps, so with none in view the map has been dragged too far up.
void Player::FindNextLevel() {
    // Once every level is won, the last one is played again: with 100 levels, 101 becomes 100.
    const int next = std::min<int>(DataManager::GetHighestLevel() + 1, DataManager::LevelTargetDatas().size());
    if (TapFirstOf({fmt::format("{}{}", kLevelButton, next)}))
        return;
    const bool isAhead =
        std::ranges::any_of(m_buttons, [](const TapTarget& button) { return button.name.starts_with(kLevelButton); });
    const Vec2 middle = Engine::Screen::Size() / 2.0f;
    // Between a tenth and three tenths of the screen's height. The varying length makes it
    // unlikely that a drag back merely undoes the one before.
    const Vec2 stroke{0, middle.y * m_driver.Chance().Range(0.2f, 0.6f)};
    m_driver.Drag(middle, isAhead ? middle - stroke : middle + stroke, kGlanceSeconds);
}

void Player::TakeTurn() {
    using Zorvik::Cannon::CannonInput;
    const std::optional<Plan> plan = skill == BotSkill::Careful ? PlanShot(Look(*RunningBoard())) : std::nullopt;
    // The swap button is looked up afresh each time, and the swaps stop early if it goes away.
    for (int i = 0; plan && i < plan->swaps && m_driver.FindButton("swap"); ++i) {
        m_driver.Tap("swap");
        m_driver.Wait(2 * kGlanceSeconds);
    }
    // The board may have stopped aiming during the waits for the swaps. The turn is then left to a
    // later step.
    if (!IsAiming())
        return;
    const Ref<Zorvik::Cannon::CannonManager> cannon = RunningBoard()->Cannon();
    const int fired = cannon->ShootedBallCount();
    Shoot(m_driver, plan ? plan->angle : m_driver.Chance().Range(CannonInput::kMinAngle, CannonInput::kMaxAngle));
    m_driver.Wait(kGlanceSeconds);
    // The cannon may be gone after the wait, and then the shot is not counted. A shot that the
    // game did not take leaves the count as it was.
    if (cannon && cannon->ShootedBallCount() > fired)
        ++m_shots;
}

// The order of the names is their priority, and at most one is tapped.
bool Player::TapFirstOf(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (const TapTarget* button = Find(name)) {
            m_driver.Tap(button->position);
            return true;
        }
    }
    return false;
}

// The pointer leads into m_buttons and holds only until the next step reads them again.
const TapTarget* Player::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_buttons, name, &TapTarget::name);
    return found == m_buttons.end() ? nullptr : &*found;
}

} // namespace Soak
