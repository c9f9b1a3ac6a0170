#pragma once

#include "events/event_reward_data.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The contents of one scripted offer.
struct IAPPack_Data {
    std::string packType;
    int refId = 0;
    std::string title;
    std::string banner;
    std::string description;
    std::string productId;
    std::string productType;
    int price = 0; ///< Whole dollars.
    std::vector<EventRewardData> rewards;
    std::vector<EventRewardData> bonus;
};

/// The packs of the remote text "iap_product_config", by pack type.
struct IAPPackConfigures {
    std::map<std::string, std::vector<IAPPack_Data>, std::less<>> configures;

    void ParseRemoteData(std::string_view jsonData);

    /// Null when there is no such pack.
    const IAPPack_Data* GetPackByRefId(std::string_view packType, int refId) const;
    /// The pack that removes the ads wherever no script names one.
    const IAPPack_Data* GetRemoveAdsPack() const { return GetPackByRefId("remove_ad", 1); }
};
