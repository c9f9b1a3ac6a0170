#pragma once

#include "core/singleton.h"

#include <functional>
#include <string>
#include <string_view>

/// Lets the player take a product. Nothing is charged: the purchase is booked, and then the taker grants its contents.
class InAppManager : public PersistentSingleton<InAppManager> {
public:
    using OnPurchase = std::function<void(bool taken, const std::string& productId)>;

    /// Books the product and calls back from the dispatcher's queue, unless the taker is gone by then. While an earlier
    /// purchase still waits for its callback nothing happens, so a double tap takes the product once.
    void Purchase(const std::string& productId, Engine::Object* taker, OnPurchase onPurchase);

    /// The price label, such as "$5"; empty for a product that is not on the list.
    static std::string GetProductPrice(std::string_view productId);

    /// The price in dollars; 0 for a product that is not on the list.
    static int GetProductMoney(std::string_view productId);

private:
    void PurchaseSuccess(const std::string& productId);

    OnPurchase m_onPurchase;
};
