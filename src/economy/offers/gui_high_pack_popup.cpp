/*
 * Shows a pack in a frame chosen by the script that offers it, and keeps that script's name for
 * LogEvent to report.
 */
#include "economy/offers/gui_high_pack_popup.h"

#include "core/const.h"
#include "economy/offers/iap_script_const.h"
#include "economy/packs/in_app_manager.h"
#include "ui/kit/kit.h"

GUIHighPackPopup& GUIHighPackPopup::Build(Node& parent) {
    auto [popup, frame] = Create<GUIHighPackPopup>(parent, Const::POPUP_HIGH_PACK_SALE_OFF, {});
    popup.AddLayout(frame);
    return popup;
}

void GUIHighPackPopup::Configure(const std::string& nameType, const IAPPack_Data& itemData, Action onClosed) {
    m_scriptNameType = nameType;
    // Any other script name leaves the frame with the sprite it has, which may come from an
    // earlier Configure.
    if (nameType == IAPScriptConst::SCRIPT_NAME_OUT_OF_BOOSTERS)
        frameImage->SetSprite("economy/frame_boosters");
    else if (nameType == IAPScriptConst::SCRIPT_NAME_OUT_OF_MOVE)
        frameImage->SetSprite("economy/frame_moves");
    ShowPack(itemData, std::move(onClosed));
    priceText->SetText(InAppManager::GetProductPrice(itemData.productId));
}
