// What interrupts play with an offer or a question. None of it touches the machine's state.
#include "board/turn/board_manager.h"

#include "analytics/analytics_helper.h"
#include "balls/obstacles/pumpkin_animation.h"
#include "board/cannon/aim_line.h"
#include "board/cannon/cannon_ammo.h"
#include "board/cannon/cannon_display.h"
#include "board/cannon/cannon_manager.h"
#include "board/flow/game_manager.h"
#include "board/level/level_data.h"
#include "board/settings/booster_configures.h"
#include "board/view/board_spawner.h"
#include "characters/more_balls_bag_controller.h"
#include "core/const.h"
#include "core/persistence/data_manager.h"
#include "core/remote_config/records/buy_booster_configures.h"
#include "core/remote_config/records/out_of_move_rm_configures.h"
#include "core/remote_config/remote_config_manager.h"
#include "core/reply.h"
#include "economy/offers/gui_high_pack_popup.h"
#include "economy/offers/iap_script_const.h"
#include "economy/offers/iap_scripts_manager.h"
#include "economy/packs/iap_pack_configures.h"
#include "economy/triggers/action_trigger_manager.h"
#include "engine/core/log.h"
#include "events/event_prefs_attribute.h"
#include "level_ui/board_gui_manager.h"
#include "ui/global/global_ui_manager.h"
#include "ui/global/pause_menu.h"

namespace Zorvik::Board {

namespace {
namespace Log = Engine::Log;

// Whether moves were bought, and how many.
using MovesPurchase = Reply<bool, int>;

// Running out of moves and popping a death ball are priced by the same remote table.
bool HasContinueOffer(int purchases) {
    // The number of past purchases is part of the lookup, so an offer can exist for one purchase
    // and be missing for the next. False makes both callers return before any popup is shown.
    return RemoteConfigManager::Instance().RM_OOMConfigures().GetTurnConfigure(DataManager::SelectedLevelMode(),
                                                                               DataManager::SelectedLevel(), purchases);
}
} // namespace

// Returns no verdict. DoWaitingForNextTurn reads the ball count again afterwards, so a refusal,
// which adds nothing, leads to the loss.
Routine BoardManager::HandleOutOfMove() {
    HandleOutOfMoveScripts();
    // Tested after the scripts, so a sale popup can be queued even when no moves are for sale.
    if (!HasContinueOffer(m_ShownOutOfMoveTime))
        co_return;

    const MovesPurchase purchase;
    // Either popup answers through the same reply, so the code below need not know which was
    // shown.
    if (const EventInstance streak = StreakAtStake())
        m_display->ShowOOMWithStreakPopup(streak, purchase);
    else
        m_display->ShowOutOfMovePopup(m_ShownOutOfMoveTime, purchase);
    co_await purchase;

    if (const auto [isBought, moves] = purchase.All(); isBought) {
        // Only a purchase raises the count. Going from 0 to 1 makes the next lookup ask for offer
        // 1, while a refusal would ask for offer 0 again.
        ++m_ShownOutOfMoveTime;
        // Awaited, because the balls must be in the ammo before the caller counts them.
        co_await ShowBonusMoves(moves);
    }
}

void BoardManager::HandleOutOfMoveScripts() {
    // Runs on every call, before the lookup and whether or not a script is found.
    ActionTriggerManager::Instance().UpdateOutOfMoveTimeCount();
    IAPScriptsManager& scripts = IAPScriptsManager::Instance();
    const std::optional<IAPScript> script = scripts.HandleScriptsByType(IAPScriptConst::SCRIPT_NAME_OUT_OF_MOVE);
    // The trigger list must hold an entry, since front() below is undefined on an empty one.
    if (!script || script->actionTriggers.empty())
        return;
    // A script without a pack leaves here, before it is marked active.
    const IAPPack_Data* pack = script->Pack();
    if (!pack)
        return;

    const ActionTrigger& trigger = script->actionTriggers.front();
    Log::Debug("Active Script: {} | Priority: {} | TAName: {} | TAValue: {} | RefId: {}", script->name,
               script->priority, trigger.key, trigger.value, script->refId);
    scripts.ActiveScript(*script);
    ScreenManager& popups = *GlobalUIManager::Instance().PopupManager();
    // The popup is given its script and pack before it is queued. Nothing waits for it to close,
    // so HandleOutOfMove goes straight on to its own offer.
    popups.GetScreenByName<GUIHighPackPopup>(Const::POPUP_HIGH_PACK_SALE_OFF).Configure(script->name, *pack, {});
    popups.AddPopup(Const::POPUP_HIGH_PACK_SALE_OFF);
}

// The common end of both move purchases. It finishes only when the animation has been shown and
// the balls are added.
Routine BoardManager::ShowBonusMoves(int moves) {
    m_GameManager->EnableTouch(false);
    const Reply<> shown;
    m_display->ShowBonusMoves(moves, shown);
    co_await shown;
    m_GameManager->EnableTouch(true);
    // No co_await separates this from the return of touch, so no frame passes in which the player
    // could act on the old count.
    m_ammo->AddBalls(moves);
}

void BoardManager::ShowMoreMoves() {
    // Once the level is no longer open, the request is dropped without a popup.
    if (IsLevelOpen())
        StartRoutine(DoShowMoreMoves());
}

// Runs as a routine of its own beside the turn. It keeps a separate purchase count and does not
// ask HasContinueOffer first.
Routine BoardManager::DoShowMoreMoves() {
    const MovesPurchase purchase;
    m_display->ShowMoreMovesPopup(m_ShownMoreMovesTime, purchase);
    co_await purchase;

    if (const auto [isBought, moves] = purchase.All(); isBought) {
        ++m_ShownMoreMovesTime;
        co_await ShowBonusMoves(moves);
        // The bag goes only after a purchase, so a refusal leaves it on the board. This branch
        // needs no EnableTouch, as ShowBonusMoves has already turned touch back on.
        m_MoreBallsBag->AnimateDisappear();
    } else {
        // The tutorial about the bag leaves the cannon held.
        m_GameManager->EnableTouch(true);
    }
}

void BoardManager::ChangeAmmoWithAnimation(int amount) {
    // RemoveBalls is given a positive count: -3 becomes RemoveBalls(3), while 0 goes to AddBalls
    // and adds nothing.
    if (amount < 0)
        m_ammo->RemoveBalls(-amount);
    else
        m_ammo->AddBalls(amount);
}

void BoardManager::PopTheDeathBubble(Ref<PumpkinAnimation> animation) {
    // One death ball is enough for the question. Any further one while the flag is set goes
    // straight back to the spawner, without a second animation.
    if (m_HasPoppedDeathBubble) {
        m_spawner->Despawn(animation->GetNode());
        return;
    }
    // DoWaitingForNextTurn reads this flag to decide whether to run WaitingDeathBubble.
    m_HasPoppedDeathBubble = true;
    // Set before the animation starts, so that the callback that clears it cannot come first.
    // WaitingDeathBubble would wait for as long as it stayed true.
    m_AnimatingDeathBubble = true;
    m_display->AnimateDeathBubble(animation, WhileAlive([this] { m_AnimatingDeathBubble = false; }));
}

Routine BoardManager::WaitingDeathBubble() {
    while (m_AnimatingDeathBubble)
        co_await NextFrame{};

    // The loss is assumed before anything is offered. A missing offer and a refusal therefore both
    // leave it set, and only a purchase clears it.
    m_LoseByDeathBubble = true;
    if (!HasContinueOffer(m_ShownDeathBubbleTime))
        co_return;
    const Reply<bool> bought;
    m_display->ShowDeathBubblePopup(m_ShownDeathBubbleTime, bought);
    co_await bought;
    if (bought.Get()) {
        ++m_ShownDeathBubbleTime;
        m_LoseByDeathBubble = false;
    }
}

void BoardManager::ShowQuitPopup() {
    // Quitting is ignored while the board is starting up and after the level has closed.
    if (IsLevelOpen() && m_State != BoardState::StartUp)
        StartRoutine(DoShowQuitPopup());
}

Routine BoardManager::DoShowQuitPopup() {
    const EventInstance streak = StreakAtStake();
    // Any difference from the level's starting amount counts as having played: 29 balls left of 30
    // is true, 30 of 30 is false.
    const bool hasShot = m_ammo->BallAmount() != GetLevelData()->availableBallAmount;
    // The streak warning needs both conditions. Leaving before the first shot brings the plain
    // question instead.
    const bool risksStreak = streak && hasShot;

    // The question takes every press; a give-up keeps the menu's button waiting until the level is lost.
    PauseMenu& pauseMenu = *GlobalUIManager::Instance().pauseMenu;
    pauseMenu.Cover(true);
    bool quits = false;
    if (risksStreak) {
        const Reply<GUIQuitStreakPopup::State> answer;
        m_display->ShowQuitStreakPopup(streak, answer);
        co_await answer;
        quits = answer.Get() == GUIQuitStreakPopup::State::QUIT;
    } else {
        const Reply<GUIQuitIngamePopup::State> answer;
        m_display->ShowQuitInGamePopup(answer);
        co_await answer;
        // This popup reports the wish to leave as CLOSE, where the streak popup says QUIT.
        quits = answer.Get() == GUIQuitIngamePopup::State::CLOSE;
    }
    // The turn goes on behind the question, and may have ended the level by now.
    if (!quits || !IsLevelOpen()) {
        // The menu was covered before the question, so each way out of this routine has to uncover
        // it.
        pauseMenu.Cover(false);
        co_return;
    }

    if (risksStreak) {
        const Reply<GUIStreakPopup::ActionState> closed;
        m_display->ShowStreakPopup(GUIStreakPopup::State::LOSE, closed);
        co_await closed;
    }
    Analytics::AnalyticsHelper::Back("ingame");
    // A turn still under way must neither win the level nor offer moves after this.
    StopAllRoutines();
    // Must come after StopAllRoutines, which would otherwise stop this routine too.
    StartRoutine(HandleLose());
    pauseMenu.Cover(false);
}

void BoardManager::UseBooster(BoosterIndexEnum boosterIndex) {
    // A booster changes what the cannon will shoot, so it is accepted only between shots and not
    // during a reload.
    if (IsWaitingForShot() && m_ammo->State() != Zorvik::Cannon::AmmoState::RELOADING)
        DoUseBooster(boosterIndex);
}

void BoardManager::DoUseBooster(BoosterIndexEnum boosterIndex) {
    BoosterInventory& inventory = Inventory();
    const BallType ballType =
        boosterIndex == BoosterIndexEnum::Rainbow ? BallType::BoosterRainbow : inventory.RandomBoosterType();
    const bool loadsBall = boosterIndex == BoosterIndexEnum::Rainbow || boosterIndex == BoosterIndexEnum::RandomBooster;
    bool canUse = false;
    bool hasRunOut = false;
    // The inventory answers through canUse and hasRunOut. The last argument tells it how many
    // bought balls of this type are already queued, and is 0 for boosters that load no ball.
    inventory.UseBooster(boosterIndex, canUse, hasRunOut, loadsBall ? m_ammo->CountBoughtInQueue(ballType) : 0);
    // The shop opens only if the booster is refused for lack of stock. If canUse is also true, the
    // booster is used as normal.
    if (hasRunOut && !canUse) {
        DoShowBoosterShop(boosterIndex);
        return;
    }

    if (canUse) {
        if (loadsBall)
            m_ammo->UseBooster(ballType);
        else if (boosterIndex == BoosterIndexEnum::ExtendAim)
            m_cannon->Display()->Aim()->UseBoosterLongAim();
        else
            m_ammo->UseSwap3Balls();
    }
    m_display->UpdateBoosters();
}

void BoardManager::DoShowBoosterShop(BoosterIndexEnum boosterIndex) {
    const std::string id = Inventory().GetBoosterIdByIndex(boosterIndex);
    const BoosterField* booster = m_GameManager->GetBoosterConfigures().GetBoosterById(id);
    const BuyBoosterData* prices =
        RemoteConfigManager::Instance().RM_BuyBoosterConfigures().GetConfiguresByBoosterType(id);
    // A booster needs a record, a price entry and at least one price. Otherwise the request is
    // logged and no empty shop appears.
    if (!booster || !prices || prices->prices.empty()) {
        Log::Info("The booster \"{}\" is not for sale", id);
        return;
    }

    std::vector<BoosterItem> offers;
    // Each price row becomes one offer, in table order, so three rows give three choices of
    // amount.
    for (const BuyBoosterPrice& price : prices->prices)
        offers.push_back({booster->id, price.amount, price.price, booster->icon});
    m_display->ShowBoosterShopPopup(boosterIndex, std::move(offers));
}

} // namespace Zorvik::Board
