// A pack of one booster, for sale for coins.
#pragma once

#include <string>

struct BoosterItem {
    std::string id;
    int amount = 0;
    int price = 0;
    // A sprite's name.
    std::string icon;
};
