/*
 * Fills the shared pack popup for one script. Open finds the script's pack and hands both to
 * Configure, which stores the script and picks a picture; OnShow then sets the price and the
 * countdown. The stored script also decides whether taking the pack ends it.
 */
#include "economy/offers/gui_special_offer_popup.h"

#include "core/const.h"
#include "economy/offers/iap_script_const.h"
#include "economy/offers/iap_scripts_manager.h"
#include "economy/widgets/economy_kit.h"
#include "events/widgets/event_countdown.h"
#include "ui/global/global_ui_manager.h"

using namespace IAPScriptConst;

GUISpecialOfferPopup& GUISpecialOfferPopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUISpecialOfferPopup>(parent, Const::POPUP_SPECIAL_SALE_OFF, {});
    Node& column = popup.AddLayout(frame);
    popup.priceText->SetColor(EconomyKit::kPriceColor);
    popup.timeGroup = EventCountdown::Build(column, {});
    popup.timeGroup->timeOverText = EconomyKit::kLastSecond;
    // The countdown was added last, at index n - 1 of n children. Moving it to n - 2 puts it just
    // above the buy button, which must stay at the end: with five children it goes from 4 to 3.
    popup.timeGroup->GetNode().SetSiblingIndex(column.ChildCount() - 2);
    return popup;
}

void GUISpecialOfferPopup::Open(const IAPScript& script) {
    const IAPPack_Data* pack = script.Pack();
    if (!pack)
        return;
    ScreenManager& manager = *GlobalUIManager::Instance().PopupManager();
    // Configured before it is queued, so that OnShow finds the script and the pack in place.
    manager.GetScreenByName<GUISpecialOfferPopup>(Const::POPUP_SPECIAL_SALE_OFF).Configure(script, *pack, {});
    manager.AddPopup(Const::POPUP_SPECIAL_SALE_OFF);
}

void GUISpecialOfferPopup::Configure(const IAPScript& script, const IAPPack_Data& itemData, Action onClosed) {
    m_script = script;
    if (script.name == SCRIPT_NAME_OUT_OF_COIN)
        frameImage->SetSprite("economy/frame_coins");
    else if (script.name == SCRIPT_NAME_SALE_OFF_1)
        frameImage->SetSprite("economy/frame_starter");
    else if (script.name == SCRIPT_NAME_SALE_OFF_2)
        frameImage->SetSprite("economy/frame_special");
    ShowPack(itemData, std::move(onClosed));
}

void GUISpecialOfferPopup::OnShow() {
    GUIPackPopup::OnShow();
    priceText->SetText(EconomyKit::DollarPrice(m_itemData.price));
    // A script without a positive duration has no end to count down to.
    if (m_script.duration > 0)
        timeGroup->Run(m_script.startTime, m_script.duration);
    else
        timeGroup->GetNode().SetActive(false);
}

void GUISpecialOfferPopup::OnTaken() {
    // Taking the pack of any other timed script does not end it; that one runs on until its
    // duration is over.
    if (m_script.IsSaleOff())
        IAPScriptsManager::Instance().EndScript(m_script);
}
