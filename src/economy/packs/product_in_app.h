#pragma once

#include <string>

/// The price of one product, from the remote text "product_id".
struct Product_InApp {
    std::string id;
    std::string product_type;
    int money = 0; ///< Whole dollars.
};
