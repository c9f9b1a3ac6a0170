/*
 * Reads the remote pack groups into lists by type and finds a pack by type and refId. Parsing
 * appends to the lists and clears nothing. A lookup returns a pointer into them, which a later
 * parse may invalidate.
 */
#include "economy/packs/iap_pack_configures.h"

#include "core/array_extensions.h"
#include "core/logger.h"
#include "core/remote_config/remote_values.h"

using Engine::Json;

void IAPPackConfigures::ParseRemoteData(std::string_view jsonData) {
    Logger::d("IAP Pack Data : {}", jsonData);
    constexpr char kKey[] = "iap_product_config";
    for (const Json& group : RemoteValues::Entries(jsonData, kKey)) {
        const std::string type = group["type"].AsString();
        for (const Json& pack : group["packs"].Items()) {
            // Each pack is read in a step of its own, so a refused one is left out without losing
            // the rest of its group. It is fully built before push_back adds it. The key "tittle"
            // must be spelled as it is in the remote text.
            RemoteValues::KeepUnlessRefused(kKey, pack, [&] {
                configures[type].push_back({.packType = type,
                                            .refId = pack["ref_id"].AsInt(),
                                            .title = pack["tittle"].AsString(),
                                            .banner = pack["banner"].AsString(),
                                            .description = pack["description"].AsString(),
                                            .productId = pack["product_id"].AsString(),
                                            .productType = pack["product_type"].AsString(),
                                            .price = RemoteValues::Price(pack, "money"),
                                            .rewards = RemoteValues::RewardList(pack["items"], kKey),
                                            .bonus = RemoteValues::RewardList(pack["bonus"], kKey)});
            });
        }
    }
}

const IAPPack_Data* IAPPackConfigures::GetPackByRefId(std::string_view packType, int refId) const {
    const auto packs = configures.find(packType);
    // An unknown type and an unknown refId both give null. Using find rather than operator[] also
    // keeps a lookup from adding an empty group.
    return packs == configures.end() ? nullptr : ArrayExtensions::FindBy(packs->second, &IAPPack_Data::refId, refId);
}
