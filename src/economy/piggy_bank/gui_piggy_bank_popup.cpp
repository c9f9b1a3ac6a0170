/*
 * Shows what the piggy bank holds and sells its breaking. Open configures the popup and queues it,
 * and Configure derives the bar, the message, the price and the pig's animation from the bank. Buy
 * starts the purchase of the active bank's product, and HandlePurchases passes a taken one on to
 * GUIPiggyBankBreaking, which is where the coins are paid. The announcement popup opens this one
 * as soon as it is shown itself.
 */
#include "economy/piggy_bank/gui_piggy_bank_popup.h"

#include "core/const.h"
#include "core/remote_config/remote_config_manager.h"
#include "economy/packs/in_app_manager.h"
#include "economy/piggy_bank/gui_piggy_bank_breaking.h"
#include "economy/piggy_bank/piggy_bank_display.h"
#include "economy/widgets/economy_kit.h"
#include "engine/skeleton/skeleton.h"
#include "events/event_remote_configures.h"
#include "ui/global/global_ui_manager.h"

#include <fmt/format.h>

namespace {

const PiggyBankConfigures& Bank() {
    return RemoteConfigManager::Instance().PiggyBank();
}

// Names the first trigger level of the configured event, so levels 20 and 40 give "Unlock at level
// 20". Without an event or levels there is nothing to name, and the usual message for an empty
// bank is used.
std::string MessageWithoutBank() {
    const EventRemoteData* event =
        RemoteConfigManager::Instance().EventConfigures().GetFirstEventByEventName(Const::RM_EVENT_NAME_PIGGY_BANK);
    if (!event || event->triggerLevels.empty())
        return PiggyBankDisplay::Message(Bank());
    return fmt::format("Unlock at level {}", event->triggerLevels.front());
}

} // namespace

GUIPiggyBankPopup& GUIPiggyBankPopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIPiggyBankPopup>(parent, Const::POPUP_PIGGY_BANK,
                                                    {.title = Kit::Term("event_name_piggy_bank"), .size = {592, 800}});
    frame.close->onClick.Connect(&popup, &GUIPiggyBankPopup::Close);
    popup.m_pig = EconomyKit::StagedFigure(frame.body, "piggy_bank", {0, 168});

    const Kit::BarParts bar = Kit::Bar(frame.body, {20, -36}, {420, 54}, Kit::Tone::Gold);
    Kit::Icon(frame.body, "ui/coin", {-198, -36}, 80);
    popup.progressImage = bar.fill;
    popup.progressText = bar.text;
    popup.messageText = Kit::Body(frame.body, {}, {0, -148}, {490, 120});

    popup.buyButton = Kit::PillButton(frame.body, "buy", {}, {0, -286});
    popup.buyButton->onClick.Connect(&popup, &GUIPiggyBankPopup::Buy);
    popup.priceText = Kit::LabelOf(*popup.buyButton);
    return popup;
}

void GUIPiggyBankPopup::Open() {
    ScreenManager& manager = *GlobalUIManager::Instance().PopupManager();
    manager.GetScreenByName<GUIPiggyBankPopup>(Const::POPUP_PIGGY_BANK).Configure();
    manager.AddPopup(Const::POPUP_PIGGY_BANK);
}

void GUIPiggyBankPopup::Configure() {
    const PiggyBankConfigures& bank = Bank();
    PiggyBankDisplay::ShowProgress(bank, *progressImage, *progressText);
    // Must follow ShowProgress, which writes "0/0" for a bank that is not open.
    if (!bank.IsOpen())
        progressText->SetText("0");
    messageText->SetText(bank.IsOpen() ? PiggyBankDisplay::Message(bank) : MessageWithoutBank());

    // Content is 0 unless the bank is open, so a positive content also proves that currentData is
    // set and its product can be read below.
    const bool canBuy = bank.Content() > 0;
    buyButton->SetInteractable(canBuy);
    priceText->SetText(canBuy ? InAppManager::GetProductPrice(bank.currentData->productId) : "Collect");
    // The check of canBuy matters with a capacity of 0: there an empty bank counts as full, yet it
    // should idle.
    m_pig->Play(canBuy && bank.IsFull() ? "full" : "idle", true);
}

void GUIPiggyBankPopup::OnShow() {
    GUIBasePopup::OnShow();
    // The bank may have been emptied in the shop while this popup waited its turn.
    Configure();
}

void GUIPiggyBankPopup::Buy() {
    // Asks the bank again at the tap instead of relying on the button's state, because currentData
    // may be read only while a bank is active.
    if (Bank().Content() > 0)
        InAppManager::Instance().Purchase(Bank().currentData->productId, this,
                                          std::bind_front(&GUIPiggyBankPopup::HandlePurchases, this));
}

void GUIPiggyBankPopup::HandlePurchases(bool taken, const std::string& /*productId*/) {
    // A purchase that was not taken leaves the popup open and the bank untouched, so the player
    // can try again.
    if (!taken)
        return;
    HidePopup();
    GUIPiggyBankBreaking::Open(PopupAction::RIGHT_NEXT);
}

GUIPiggyBankAnnouncement& GUIPiggyBankAnnouncement::Build(Node& parent) {
    auto [popup, frame] = Create<GUIPiggyBankAnnouncement>(parent, Const::POPUP_PIGGY_BANK_ANNOUNCEMENT,
                                                           {.title = Kit::Term("piggy_new_title"), .size = {592, 740}});
    EconomyKit::Announcement(frame, "piggy_bank", Kit::Term("piggy_new_message"), [&popup = popup] { popup.Close(); });
    return popup;
}

void GUIPiggyBankAnnouncement::OnShow() {
    GUIBasePopup::OnShow();
    GUIPiggyBankPopup::Open();
}
