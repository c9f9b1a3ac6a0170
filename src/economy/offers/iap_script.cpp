/*
 * Finds a script's pack in the remote configuration by name and refId, and tells the two map sales
 * from other scripts by name.
 */
#include "economy/offers/iap_script.h"

#include "core/remote_config/remote_config_manager.h"
#include "economy/offers/iap_script_const.h"
#include "economy/packs/iap_pack_configures.h"

const IAPPack_Data* IAPScript::Pack() const {
    return RemoteConfigManager::Instance().IAPPacks().GetPackByRefId(name, refId);
}

bool IAPScript::IsSaleOff() const {
    return name == IAPScriptConst::SCRIPT_NAME_SALE_OFF_1 || name == IAPScriptConst::SCRIPT_NAME_SALE_OFF_2;
}
