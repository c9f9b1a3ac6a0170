#pragma once

#include <string>
#include <vector>

struct CoinRMConfig {
    std::string productId;
    int coinAmount = 0;
};

/// The plain coin packs of the remote text "buy_coins".
struct MoreCoinsConfigures {
    std::vector<CoinRMConfig> configures;
};
